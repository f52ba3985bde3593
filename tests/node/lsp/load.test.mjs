// Large documents and clients that read slowly, or not at all: no document holds back another's
// diagnostics, exit ends the process at once, and every answer arrives once the client reads.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startServer, sleep } from "./client.mjs";

// One line of `bytes` of classes, a fifth of them with diagnostics: slow to analyse, and large
// in every answer that goes over its tokens.
function denseDocument(bytes) {
    const classes = ["bg-red-500", "p-4", "hovr:p-2", "text-white", "rounded-md", "bg-blue-600/50", "px-3", "nope-1", "gap-2", "w-full"];
    const tokens = [];
    for (let size = 0, i = 0; size < bytes; i++) {
        tokens.push(classes[i % classes.length]);
        size += tokens.at(-1).length + 1;
    }
    return `export const a = <frame className="${tokens.join(" ")}" />;`;
}

const whole = { start: { line: 0, character: 0 }, end: { line: 1, character: 0 } };
const bigUri = "file:///w/Big.tsx";

// A server with inlay hints on and a dense document of `bytes` open, whose client has stopped
// reading; `inlayHints(count)` asks for that many answers over the whole document.
async function readingStopped(bytes) {
    const server = startServer();
    await server.initialize({ inlayHints: true });
    server.open(bigUri, denseDocument(bytes));
    await server.nextPublish(bigUri);
    server.child.stdout.pause();
    const inlayHints = (count) =>
        Array.from({ length: count }, () =>
            server.connection.sendRequest("textDocument/inlayHint", { textDocument: { uri: bigUri }, range: whole }),
        );
    return { server, inlayHints };
}
const atStart = { start: { line: 0, character: 0 }, end: { line: 0, character: 0 } };

test("a slow document's diagnostics hold back no other document's", { timeout: 240000 }, async () => {
    const server = startServer();
    await server.initialize();
    const small = "file:///w/Small.tsx";
    server.open(bigUri, denseDocument(1 << 20));
    server.open(small, "const a = 1;");
    await server.nextPublish(bigUri);
    await server.nextPublish(small);
    server.connection.sendNotification("textDocument/didChange", {
        textDocument: { uri: bigUri, version: 2 },
        contentChanges: [{ range: atStart, text: " " }],
    });
    await sleep(50);
    server.connection.sendNotification("textDocument/didChange", {
        textDocument: { uri: small, version: 2 },
        contentChanges: [{ text: 'const a = <frame className="yy:p-2" />;' }],
    });
    const smallSecond = await server.nextPublish(small, (p) => p.version === 2);
    await server.nextPublish(bigUri, (p) => p.version === 2);
    assert.deepEqual(
        server.published.filter((p) => p.version === 2).map((p) => p.uri),
        [small, bigUri],
    );
    assert.equal(smallSecond.diagnostics[0].data.token, "yy:p-2");
    assert.equal(await server.stop(), 0);
});

// Before, the answers queued for a client that read slowly kept the process alive for minutes.
test("exit ends the process at once while a slow reader has answers queued", { timeout: 120000 }, async () => {
    const { server, inlayHints } = await readingStopped(1 << 20);
    // The client library takes every byte it is given: feed it 64 KB every 100 ms.
    server.child.stdout.removeAllListeners("data");
    let read = 0;
    const reading = setInterval(() => {
        const chunk = server.child.stdout.read(65536) ?? server.child.stdout.read();
        if (chunk) read += chunk.length;
    }, 100);
    for (const answer of inlayHints(4)) answer.catch(() => {});
    while (read < 256 * 1024) await sleep(50);
    const sent = performance.now();
    server.connection.sendNotification("exit");
    assert.equal(await server.exited, 0);
    clearInterval(reading);
    const took = performance.now() - sent;
    // It ends within milliseconds; the bound leaves room for a loaded machine.
    assert.ok(took < 5000, `the process ended ${took.toFixed(0)} ms after exit`);
    server.connection.dispose();
    server.child.stdout.destroy();
});

test("a client that reads nothing for a while gets every answer once it reads", { timeout: 240000 }, async () => {
    const { server, inlayHints } = await readingStopped(512 * 1024);
    // About 75 MB of answers: past what the server holds for a client before it waits.
    const answers = inlayHints(8);
    const hover = server.connection.sendRequest("textDocument/hover", {
        textDocument: { uri: bigUri },
        position: { line: 0, character: 40 },
    });
    await sleep(3000);
    server.child.stdout.resume();
    const hints = await Promise.all(answers);
    assert.ok(hints[0].length > 10000, `${hints[0].length} hints`);
    for (const answer of hints) assert.deepEqual(answer, hints[0]);
    assert.ok(await hover);
    assert.equal(await server.stop(), 0);
});

test("a client that closes its input and reads nothing lets the server end", { timeout: 240000 }, async () => {
    const { server, inlayHints } = await readingStopped(512 * 1024);
    for (const answer of inlayHints(8)) answer.catch(() => {});
    await sleep(100);
    server.child.stdin.end();
    assert.equal(await server.exited, 0);
    server.connection.dispose();
    server.child.stdout.destroy();
});
