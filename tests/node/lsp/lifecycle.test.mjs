import { test } from "node:test";
import assert from "node:assert/strict";
import { RawNumber, startServer, sleep } from "./client.mjs";

test("initialize answers the capabilities and logs, exit ends with status 0", async () => {
    const server = startServer();
    const early = await server.connection
        .sendRequest("textDocument/hover", { textDocument: { uri: "file:///a.tsx" }, position: { line: 0, character: 0 } })
        .catch((error) => error);
    assert.equal(early.code, -32002);
    assert.equal(early.message, "Server not initialized");
    const result = await server.initialize();
    assert.deepEqual(result, {
        capabilities: {
            positionEncoding: "utf-16",
            textDocumentSync: 2,
            hoverProvider: true,
            completionProvider: { resolveProvider: false, triggerCharacters: ["-", ":", '"', "'", " "] },
            documentHighlightProvider: true,
            codeActionProvider: { codeActionKinds: ["quickfix", "source.sortTolvClasses"] },
            colorProvider: true,
            inlayHintProvider: true,
        },
        serverInfo: { name: "tolv-rbxts-lsp", version: "0.13.0" },
    });
    const unknown = await server.connection.sendRequest("tolv/unknown", {}).catch((error) => error);
    assert.equal(unknown.code, -32601);
    const missing = await server.connection.sendRequest("tolv-vedaz/setConfigs").catch((error) => error);
    assert.equal(missing.code, -32602);
    assert.equal(missing.message, "Missing params field");
    await sleep(50);
    assert.deepEqual(
        server.logs.map((l) => [l.type, l.message]),
        [
            [3, "tolv-rbxts LSP initialized"],
            [3, "tolv-rbxts LSP ready"],
        ],
    );
    await server.connection.sendRequest("shutdown");
    const late = await server.connection
        .sendRequest("textDocument/hover", { textDocument: { uri: "file:///a.tsx" }, position: { line: 0, character: 0 } })
        .catch((error) => error);
    assert.equal(late.code, -32600);
    server.connection.sendNotification("exit");
    // The pipe stays open: the exit watch alone ends serving.
    assert.equal(await server.exited, 0);
    assert.equal(server.stderr(), "tolv-rbxts-lsp: starting stdio LSP server\n");
});

test("closing the input without shutdown ends with status 0", async () => {
    const server = startServer();
    await server.initialize();
    // Let the client library write the initialized notification before the input closes.
    await sleep(50);
    server.child.stdin.end();
    assert.equal(await server.exited, 0);
});

test("malformed frames and bodies are answered and serving goes on", async () => {
    const server = startServer();
    const replies = [];
    server.child.stdout.on("data", (chunk) => replies.push(chunk.toString()));
    const send = (body) => server.child.stdin.write(`Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`);
    send("{not json");
    send("[".repeat(5000) + "]".repeat(5000));
    server.child.stdin.write("X-Length: 2\r\n\r\n{}");
    send('{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}');
    // The answers come in order: once the last is there, so are the others.
    while (!replies.join("").includes('"serverInfo"')) await sleep(10);
    const text = replies.join("");
    assert.match(text, /"code":-32700/);
    assert.match(text, /"code":-32600,"message":"Header without a Content-Length"/);
    assert.match(text, /"serverInfo"/);
    server.child.stdin.end();
    assert.equal(await server.exited, 0);
});

// Without its answer the request would wait for ever: the timeout turns that into a failure.
test("a request holding a number no double can hold is answered by its id; -0 is 0", { timeout: 30000 }, async () => {
    const server = startServer();
    await server.initialize();
    const uri = "file:///w/Numbers.tsx";
    server.open(uri, '<frame className="p-4" />');
    await server.nextPublish(uri);
    const hover = (line, character) =>
        server.connection.sendRequest("textDocument/hover", { textDocument: { uri }, position: { line, character } });
    for (const huge of ["1e400", "-1e400"]) {
        const error = await hover(0, new RawNumber(huge)).catch((e) => e);
        assert.equal(error.code, -32602, huge);
    }
    const atZero = await hover(0, 18);
    assert.ok(atZero);
    assert.deepEqual(await hover(new RawNumber("-0"), 18), atZero);
    assert.equal(await server.stop(), 0);
});

// The client stops reading while the server has a publication of megabytes to write: the exit
// notification must still end the process. It would otherwise wait for ever, which the timeout
// turns into a failure.
test("exit ends the process while a client that reads nothing holds a large publication up", { timeout: 60000 }, async () => {
    const server = startServer();
    await server.initialize();
    server.child.stdout.pause();
    const tokens = Array.from({ length: 20000 }, (_, i) => `hovr${i}:p-2`);
    server.open("file:///w/Large.tsx", `<frame className="${tokens.join(" ")}" />`);
    await server.connection.sendNotification("exit");
    assert.equal(await server.exited, 0);
    server.connection.dispose();
    server.child.stdout.destroy();
});

// Framings that the server's reader follows: the watch of the input for `exit`, which ends the
// process while the main loop waits for a client that has stopped reading, must follow them too.
const framings = [
    { name: "two blank lines before each message", before: "\r\n\r\n", header: (n) => `Content-Length: ${n}` },
    { name: "one blank line before each message", before: "\r\n", header: (n) => `Content-Length: ${n}` },
    {
        name: "a lower-case name and a Content-Type",
        before: "",
        header: (n) => `content-length: ${n}\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8`,
    },
    { name: "blank lines and an upper-case name", before: "\r\n\r\n\r\n", header: (n) => `CONTENT-LENGTH : ${n}` },
];
for (const { name, before, header } of framings) {
    test(`exit ends the process that waits for a client reading nothing, after ${name}`, { timeout: 60000 }, async () => {
        const server = startServer();
        await server.initialize();
        server.child.stdout.pause();
        const write = (method, params) => {
            const body = JSON.stringify({ jsonrpc: "2.0", method, params });
            server.child.stdin.write(`${before}${header(Buffer.byteLength(body))}\r\n\r\n${body}`);
        };
        // About 80 MB of diagnostics, past what the server writes ahead of a client's reading.
        const text = `<frame className="${Array.from({ length: 20000 }, (_, i) => `hovr${i}:p-2`).join(" ")}" />`;
        for (let i = 0; i < 16; i++) {
            write("textDocument/didOpen", { textDocument: { uri: `file:///w/F${i}.tsx`, languageId: "typescriptreact", version: 1, text } });
        }
        write("exit");
        const stillRunning = new Promise((resolve) => setTimeout(resolve, 30000, "still running 30 s after exit").unref());
        const ended = await Promise.race([server.exited, stillRunning]);
        assert.equal(ended, 0);
        server.connection.dispose();
        server.child.stdout.destroy();
    });
}

// The client must recognise its own id in an answer and its own URI in the diagnostics.
test("ids and URIs holding a lone surrogate are echoed as the client wrote them", { timeout: 60000 }, async () => {
    const server = startServer();
    await server.initialize();
    const uri = "file:///w/a\ud800b.tsx";
    server.open(uri, '<frame className="hovr:p-2" />');
    const published = await server.nextPublish(uri);
    assert.equal(published.diagnostics[0].data.token, "hovr:p-2");

    const raw = [];
    server.child.stdout.on("data", (chunk) => raw.push(chunk));
    const body = '{"jsonrpc":"2.0","id":"x\\udc00","method":"textDocument/hover","params":' +
        '{"textDocument":{"uri":"file:///w/a\\ud800b.tsx"},"position":{"line":0,"character":19}}}';
    server.child.stdin.write(`Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`);
    const answer = () => Buffer.concat(raw).toString().match(/\{"jsonrpc":"2.0","id":"x[^"]*","result".*/)?.[0];
    while (!answer()) await sleep(10);
    assert.ok(answer().startsWith('{"jsonrpc":"2.0","id":"x\\udc00","result":{'), answer());
    assert.match(answer(), /Padding/);
    assert.equal(await server.stop(), 0);
});
