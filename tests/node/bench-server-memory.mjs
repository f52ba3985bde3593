// Peak resident memory of the language server on a 4 MB TSX document that is one line long,
// driven through the LSP client library: didOpen with its diagnostics, then inlay hints over the
// whole document, document colours and the highlights of a class used everywhere. Then, on a
// second server, the peak while a client that reads nothing asks for 40 inlay-hint answers of a
// 1 MB document, about 750 MB in all, and whether every answer arrives once it reads. TOLV_LSP
// names the server executable.
//
//   node bench-server-memory.mjs [megabytes]
//
// Prints one table row per answer (its size and the time it took) and the server's peak RSS.
import fs from 'node:fs';

import { elementLines } from './editor-document.mjs';
import { startServer } from './lsp/client.mjs';

const megabytes = Number(process.argv[2] ?? 4);
const uri = 'file:///w/src/Wide.tsx';
const textDocument = { uri };

function oneLineDocument(bytes) {
    const elements = [];
    let size = 0;
    for (let i = 0; size < bytes; i++) {
        const line = elementLines[i % elementLines.length];
        elements.push(line);
        size += line.length + 1;
    }
    return `export const wide = <>${elements.join(' ')}</>;`;
}

function peakKilobytes(pid) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    return Number(/^VmHWM:\s+(\d+) kB$/m.exec(status)[1]);
}

const server = startServer();
await server.initialize({ inlayHints: true }, { rootUri: 'file:///w' });
const text = oneLineDocument(megabytes * 1024 * 1024);
const rows = [];
async function measure(what, action) {
    const start = performance.now();
    const answer = await action();
    const ms = performance.now() - start;
    const items = Array.isArray(answer) ? answer : answer.diagnostics;
    rows.push(`| ${what} | ${items.length} | ${(JSON.stringify(answer).length / 1e6).toFixed(1)} MB | ${(ms / 1000).toFixed(2)} s |`);
}

await measure('didOpen to diagnostics', () => {
    server.open(uri, text);
    return server.nextPublish(uri);
});
const whole = { start: { line: 0, character: 0 }, end: { line: 1, character: 0 } };
await measure('inlay hints', () => server.connection.sendRequest('textDocument/inlayHint', { textDocument, range: whole }));
await measure('document colours', () => server.connection.sendRequest('textDocument/documentColor', { textDocument }));
const p4 = text.indexOf('p-4');
await measure('highlights of p-4', () =>
    server.connection.sendRequest('textDocument/documentHighlight', { textDocument, position: { line: 0, character: p4 } }),
);
const peak = peakKilobytes(server.child.pid);
const exitCode = await server.stop();
if (exitCode !== 0) throw new Error(`the server exited with ${exitCode}: ${server.stderr()}`);

console.log(`document: one line of ${(Buffer.byteLength(text) / 1024 / 1024).toFixed(1)} MB`);
console.log('| answer | items | size | time |\n| --- | --- | --- | --- |');
for (const row of rows) console.log(row);
const target = megabytes === 4 ? ' (target < 150 MB)' : '';
console.log(`\nserver peak RSS: ${(peak / 1024).toFixed(0)} MB${target}`);

// A client that stops reading: the server must hold back rather than queue every answer.
async function unreadAnswers(requests) {
    const backlog = startServer();
    await backlog.initialize({ inlayHints: true });
    const wideUri = 'file:///w/src/Backlog.tsx';
    backlog.open(wideUri, oneLineDocument(1024 * 1024));
    await backlog.nextPublish(wideUri);
    backlog.child.stdout.pause();
    const answers = Array.from({ length: requests }, () =>
        backlog.connection.sendRequest('textDocument/inlayHint', { textDocument: { uri: wideUri }, range: whole }),
    );
    // Past the time the server takes to compute every answer, had it no bound.
    await new Promise((resolve) => setTimeout(resolve, 30000));
    const unreadPeak = peakKilobytes(backlog.child.pid);
    backlog.child.stdout.resume();
    const hints = await Promise.all(answers);
    const complete = hints.every((h) => h.length === hints[0].length);
    const code = await backlog.stop();
    if (code !== 0) throw new Error(`the server exited with ${code}: ${backlog.stderr()}`);
    console.log(
        `\n${requests} inlay-hint answers to a client that read nothing for 30 s: server peak RSS ` +
            `${(unreadPeak / 1024).toFixed(0)} MB (target <= 256 MB); ` +
            `${complete ? 'every answer arrived whole' : 'ANSWERS MISSING'} once it read`,
    );
}
await unreadAnswers(40);
