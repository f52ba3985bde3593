// The README's transcript of the server's own protocol, sent to the server as it stands: each
// message the README shows the server sending comes back as shown.
import { after, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";

import { serverPath } from "./client.mjs";

const readme = fs.readFileSync(new URL("../../../README.md", import.meta.url), "utf8");

// The transcript: the text block whose every line is a message after an arrow, `-->` for what the
// client sends and `<--` for what the server does.
function transcript() {
    for (const [, block] of readme.matchAll(/^```text\n([\s\S]*?)^```$/gm)) {
        const lines = block.trimEnd().split("\n");
        if (lines.every((line) => /^(-->|<--) \{/.test(line))) {
            return lines.map((line) => ({ sent: line.startsWith("-->"), text: line.slice(4) }));
        }
    }
    return [];
}

// The server on pipes: `send` writes a message's text as it is, with its header; `answer` waits
// for the response of an id.
function startRawServer() {
    const child = spawn(serverPath, [], { stdio: ["pipe", "pipe", "ignore"] });
    // A failed check must not leave the runner waiting on the server.
    after(() => child.kill());
    const received = [];
    const waiters = [];
    let input = Buffer.alloc(0);
    child.stdout.on("data", (chunk) => {
        input = Buffer.concat([input, chunk]);
        for (;;) {
            const headerEnd = input.indexOf("\r\n\r\n");
            if (headerEnd < 0) return;
            const length = Number(/Content-Length: *(\d+)/i.exec(input.subarray(0, headerEnd).toString())[1]);
            if (input.length < headerEnd + 4 + length) return;
            received.push(JSON.parse(input.subarray(headerEnd + 4, headerEnd + 4 + length).toString("utf8")));
            input = input.subarray(headerEnd + 4 + length);
            for (const waiter of waiters.splice(0)) waiter();
        }
    });
    const exited = new Promise((resolve) => child.on("exit", resolve));
    return {
        received,
        exited,
        send(text) {
            child.stdin.write(`Content-Length: ${Buffer.byteLength(text)}\r\n\r\n${text}`);
        },
        answer(id) {
            return new Promise((resolve) => {
                const check = () => {
                    const found = received.find((message) => message.id === id && !("method" in message));
                    if (found) resolve(found);
                    else waiters.push(check);
                };
                check();
            });
        },
    };
}

test("the README's protocol transcript is what the server does", async () => {
    const lines = transcript();
    assert.ok(lines.some((line) => line.sent) && lines.some((line) => !line.sent), "README.md has no transcript");
    const server = startRawServer();
    for (const { sent, text } of lines.filter((line) => line.sent)) {
        server.send(text);
        const { id } = JSON.parse(text);
        if (id !== undefined) await server.answer(id);
    }
    for (const { text } of lines.filter((line) => !line.sent)) {
        const shown = JSON.parse(text);
        const actual = "id" in shown ? await server.answer(shown.id) : server.received.find((m) => m.method === shown.method);
        assert.deepEqual(actual, shown);
    }
    server.send(JSON.stringify({ jsonrpc: "2.0", id: "shutdown", method: "shutdown" }));
    await server.answer("shutdown");
    server.send(JSON.stringify({ jsonrpc: "2.0", method: "exit" }));
    assert.equal(await server.exited, 0);
});
