// Starts the language server and talks to it with a real LSP client library.
import { spawn } from "node:child_process";
import { after } from "node:test";
import {
    createProtocolConnection,
    StreamMessageReader,
    StreamMessageWriter,
} from "vscode-languageserver-protocol/node.js";

export const serverPath = process.env.TOLV_LSP;
if (!serverPath) {
    throw new Error("TOLV_LSP must name the tolv-rbxts-lsp executable");
}

// A number written into a message as it is, such as 1e400 or -0, which JSON.stringify cannot
// write: the client library then sends exactly this text.
export class RawNumber {
    constructor(text) {
        this.text = text;
    }
    toJSON() {
        return rawNumberMark + this.text;
    }
}
const rawNumberMark = "\u0000raw-number:";
const rawNumberPattern = /"\\u0000raw-number:([^"]*)"/g;
const encoder = {
    name: "application/json",
    encode: (message, options) =>
        Promise.resolve(Buffer.from(JSON.stringify(message).replace(rawNumberPattern, "$1"), options.charset)),
};

// A test that fails before stopping its server must not leave the runner waiting on it.
const started = [];
after(() => {
    for (const child of started) child.kill();
});

export function startServer() {
    const child = spawn(serverPath, [], { stdio: ["pipe", "pipe", "pipe"] });
    started.push(child);
    let stderr = "";
    child.stderr.on("data", (chunk) => (stderr += chunk));
    const exited = new Promise((resolve) => child.on("exit", (code) => resolve(code)));
    const reader = new StreamMessageReader(child.stdout);
    // Its timer for a message left half read would keep the test process alive for ever after a
    // test that stops reading, and nothing here listens for that notice.
    reader.partialMessageTimeout = 0;
    const connection = createProtocolConnection(
        reader,
        new StreamMessageWriter(child.stdin, { contentTypeEncoder: encoder }),
    );
    const published = [];
    const waiters = [];
    connection.onNotification("textDocument/publishDiagnostics", (params) => {
        published.push(params);
        for (const waiter of waiters.splice(0)) waiter();
    });
    const logs = [];
    connection.onNotification("window/logMessage", (params) => logs.push(params));
    const shown = [];
    connection.onNotification("window/showMessage", (params) => shown.push(params));
    connection.listen();
    return {
        child,
        connection,
        published,
        logs,
        shown,
        exited,
        stderr: () => stderr,
        // Resolves with the next publication for `uri` that satisfies `accept`.
        nextPublish(uri, accept = () => true) {
            return new Promise((resolve) => {
                const check = () => {
                    const found = published.find((p) => p.uri === uri && accept(p));
                    if (found) resolve(found);
                    else waiters.push(check);
                };
                check();
            });
        },
        async initialize(initializationOptions = undefined, rest = {}) {
            const result = await connection.sendRequest("initialize", {
                processId: null,
                rootUri: null,
                capabilities: {},
                initializationOptions,
                ...rest,
            });
            await connection.sendNotification("initialized", {});
            return result;
        },
        // Writes the notifications in one write, as one burst that the server reads together
        // however loaded the machine is. Call it while the client library is writing nothing.
        burst(notifications) {
            const frames = notifications.map(([method, params]) => {
                const body = JSON.stringify({ jsonrpc: "2.0", method, params });
                return `Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`;
            });
            return new Promise((resolve, reject) =>
                child.stdin.write(frames.join(""), (error) => (error ? reject(error) : resolve())),
            );
        },
        open(uri, text, version = 1) {
            connection.sendNotification("textDocument/didOpen", {
                textDocument: { uri, languageId: "typescriptreact", version, text },
            });
        },
        async stop() {
            await connection.sendRequest("shutdown");
            connection.sendNotification("exit");
            const code = await exited;
            connection.dispose();
            return code;
        },
    };
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The protocol position of a UTF-16 offset into `text` (JS strings count UTF-16 units).
export function positionAt(text, offset) {
    const before = text.slice(0, offset);
    const line = before.split(/\r\n|\r|\n/).length - 1;
    const lineStart = Math.max(before.lastIndexOf("\n"), before.lastIndexOf("\r")) + 1;
    return { line, character: offset - lineStart };
}
