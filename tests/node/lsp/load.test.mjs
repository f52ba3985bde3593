// Large documents and clients that read slowly, or not at all: no document holds back another's
// diagnostics, exit ends the process at once, and every answer arrives once the client reads.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startServer, sleep } from "./client.mjs";

// `bytes` of classes, a fifth of them with diagnostics: slow to analyse, and large in every
// answer that goes over its tokens.
function denseClasses(bytes) {
    const classes = ["bg-red-500", "p-4", "hovr:p-2", "text-white", "rounded-md", "bg-blue-600/50", "px-3", "nope-1", "gap-2", "w-full"];
    const tokens = [];
    for (let size = 0, i = 0; size < bytes; i++) {
        tokens.push(classes[i % classes.length]);
        size += tokens.at(-1).length + 1;
    }
    return tokens.join(" ");
}
const denseDocument = (bytes) => `export const a = <frame className="${denseClasses(bytes)}" />;`;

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
    // One write: the big document's run falls due first, and the small one's must not wait for
    // it, however slow the machine.
    await server.burst([
        ["textDocument/didChange", { textDocument: { uri: bigUri, version: 2 }, contentChanges: [{ range: atStart, text: " " }] }],
        ["textDocument/didChange", { textDocument: { uri: small, version: 2 }, contentChanges: [{ text: 'const a = <frame className="yy:p-2" />;' }] }],
    ]);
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

// The workers take a document's delayed runs in no particular order: changes that fall due
// together while a run of their document is in progress are handed to it in any order. Each round
// changes every document four times at once; then each document's last publication must be of its
// final text.
test("after interleaved edits across many documents, each one's last publication is of its final text", { timeout: 240000 }, async () => {
    const server = startServer();
    await server.initialize();
    const classes = denseClasses(16 * 1024);
    const documents = Array.from({ length: 40 }, (_, i) => ({ uri: `file:///w/Doc${i}.tsx`, version: 1 }));
    const text = (d) => `export const a = <frame className="mark${d.version}:p-2 ${classes}" />;`;
    await server.burst(documents.map((d) => ["textDocument/didOpen", { textDocument: { uri: d.uri, languageId: "typescriptreact", version: 1, text: text(d) } }]));
    const change = (d) => {
        d.version++;
        return ["textDocument/didChange", { textDocument: { uri: d.uri, version: d.version }, contentChanges: [{ text: text(d) }] }];
    };
    for (let round = 0; round < 15; round++) {
        await server.burst(documents.flatMap((d) => [change(d), change(d), change(d), change(d)]));
        const isFinal = (d) => (p) => p.uri === d.uri && p.version === d.version;
        const missing = new Promise((resolve) => setTimeout(resolve, 30000).unref()).then(() =>
            documents.filter((d) => !server.published.some(isFinal(d))).map((d) => `${d.uri} ${d.version}`),
        );
        const arrived = Promise.all(documents.map((d) => server.nextPublish(d.uri, isFinal(d)))).then(() => []);
        assert.deepEqual(await Promise.race([arrived, missing]), [], `round ${round}: final texts never published`);
        // An answer to a request made now comes after every publication already made.
        await server.connection.sendRequest("textDocument/hover", { textDocument: { uri: documents[0].uri }, position: { line: 0, character: 40 } });
        for (const d of documents) {
            const last = server.published.filter((p) => p.uri === d.uri).at(-1);
            assert.equal(last.version, d.version, d.uri);
            assert.equal(last.diagnostics.find((x) => x.data?.token?.startsWith("mark"))?.data.token, `mark${d.version}:p-2`);
        }
    }
    assert.equal(await server.stop(), 0);
});
