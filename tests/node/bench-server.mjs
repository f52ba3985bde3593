// Latency and memory of the language server on a 2,000-line TSX document with one className a
// line (editor-document.mjs), driven through the LSP client library as an editor drives it: every
// request waits for its answer before the next is sent. TOLV_LSP names the server executable.
//
//   node bench-server.mjs [requests]
//
// Prints one table: time from the start of the process to the initialize result, from didOpen
// to the first diagnostics, completion, hover and keystroke (didChange + completion) p50/p95 in
// ms, and the server's resident memory after the run.
import fs from 'node:fs';

import { editorDocument, elementLines, positionAfter } from './editor-document.mjs';
import { startServer } from './lsp/client.mjs';

const requests = Number(process.argv[2] ?? 300);
const uri = 'file:///w/src/Screen.tsx';
const doc = { uri };
const lines = 2000;

// The element line of kind `kind` (its index in elementLines) for the n-th request, spread over
// the whole document.
const lineOf = (kind, n) => ((n * 7 * elementLines.length) % lines) + kind;

// Where completions are asked: right after the opening quote (every candidate the host allows),
// in a typed utility, after a variant, among the variant prefixes.
const completionPlaces = [
    [0, 'className="'],
    [2, 'className="bg-bl'],
    [2, 'hover:'],
    [1, 'hov'],
];
// Where hovers are asked: inside a class token.
const hoverPlaces = [
    [0, 'bg-sla'],
    [1, 'text-wh'],
    [2, 'rounded-m'],
    [3, 'border-whi'],
];
// What the keystrokes type, one character at a time, at the end of a class string.
const typed = ' bg-sky-500';

// The time `action` takes to give an answer. A null answer means the benchmark asks at a place
// that holds nothing, which would time the wrong thing.
async function timed(action) {
    const start = performance.now();
    const answer = await action();
    const elapsed = performance.now() - start;
    if (answer === null) throw new Error('a request answered null: the benchmark asks at a wrong place');
    return elapsed;
}

function percentiles(samples) {
    const sorted = [...samples].sort((a, b) => a - b);
    const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
    return { p50: at(0.5), p95: at(0.95) };
}

function residentKilobytes(pid) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    return Number(/^VmRSS:\s+(\d+) kB$/m.exec(status)[1]);
}

const start = performance.now();
const server = startServer();
const { connection } = server;
await connection.sendRequest('initialize', {
    processId: null,
    rootUri: 'file:///w',
    capabilities: {},
    initializationOptions: { configs: [{ dir: '/w', json: '{"theme":{"extend":{}}}' }] },
});
const initialize = performance.now() - start;
await connection.sendNotification('initialized', {});

const text = editorDocument(lines);
let published;
const firstDiagnostics = await timed(async () => {
    server.open(uri, text);
    return (published = await server.nextPublish(uri));
});

const ask = (method, [kind, needle], n) =>
    connection.sendRequest(method, { textDocument: doc, position: positionAfter(lineOf(kind, n), needle) });
const completion = completionPlaces.map(() => []);
const hover = [];
for (let n = 0; n < requests; n++) {
    const place = n % completionPlaces.length;
    completion[place].push(await timed(() => ask('textDocument/completion', completionPlaces[place], n)));
    hover.push(await timed(() => ask('textDocument/hover', hoverPlaces[n % hoverPlaces.length], n)));
}

// Each keystroke types one character at the end of the class string of a frame line and asks for
// completions after it; a line is typed into once, so the other lines keep their positions.
const keystroke = [];
let version = 1;
for (let n = 0; keystroke.length < requests; n++) {
    const end = positionAfter(lineOf(0, n), 'rounded-lg');
    for (const [i, character] of [...typed].entries()) {
        const at = { line: end.line, character: end.character + i };
        keystroke.push(
            await timed(() => {
                connection.sendNotification('textDocument/didChange', {
                    textDocument: { uri, version: ++version },
                    contentChanges: [{ range: { start: at, end: at }, text: character }],
                });
                return connection.sendRequest('textDocument/completion', {
                    textDocument: doc,
                    position: { line: at.line, character: at.character + 1 },
                });
            }),
        );
    }
}

const rss = residentKilobytes(server.child.pid);
const exitCode = await server.stop();
if (exitCode !== 0) throw new Error(`the server exited with ${exitCode}: ${server.stderr()}`);

const ms = (value) => `${value.toFixed(2)} ms`;
const spread = (samples) => {
    const { p50, p95 } = percentiles(samples);
    return `p50 ${ms(p50)}, p95 ${ms(p95)} (${samples.length} requests)`;
};
console.log(`document: ${lines} element lines, ${(Buffer.byteLength(text) / 1e3).toFixed(0)} KB`);
console.log('| what | measured | target |\n| --- | --- | --- |');
console.log(`| initialize result (from process start) | ${ms(initialize)} | |`);
console.log(`| didOpen to first diagnostics | ${ms(firstDiagnostics)} (${published.diagnostics.length} diagnostics) | < 50 ms |`);
console.log(`| completion | ${spread(completion.flat())} | p50 < 2 ms, p95 < 5 ms |`);
completionPlaces.forEach(([kind, needle], place) => {
    console.log(`| - after \`${needle}\` in \`${elementLines[kind].split(' ')[0]}\` | ${spread(completion[place])} | |`);
});
console.log(`| hover | ${spread(hover)} | p50 < 2 ms, p95 < 5 ms |`);
console.log(`| keystroke (didChange + completion) | ${spread(keystroke)} | p50 < 2 ms, p95 < 5 ms |`);
console.log(`| server RSS after the run | ${(rss / 1024).toFixed(1)} MB | < 60 MB |`);
