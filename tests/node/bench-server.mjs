// The language server's latencies as an editor meets them, on a 2,000-line TSX document with one
// className per line, driven through the same LSP client library as the end-to-end tests.
//
//   TOLV_LSP=<server> node bench-server.mjs [requests]
//
// Prints one table: initialize, didOpen to the first diagnostics, completion, hover and
// didChange+completion (p50 and p95 over [requests] rounds, 200 by default), and the RSS.
import fs from "node:fs";
import { performance } from "node:perf_hooks";

import { startServer, positionAt } from "./lsp/client.mjs";

const rounds = Number(process.argv[2] ?? 200);
const elements = [
    ["frame", "p-4 bg-red-500 rounded-md"],
    ["frame", "w-full h-10 bg-blue-600/50 hover:bg-blue-500"],
    ["textlabel", "text-white text-lg font-bold px-2"],
];
const lines = ['import React from "@rbxts/react";', "export function Big() {", "    return (", "        <frame>"];
for (let i = 0; lines.length < 1996; i++) {
    const [tag, classNames] = elements[i % elements.length];
    lines.push(`            <${tag} className="${classNames} gap-${i % 8}" />`);
}
lines.push("        </frame>", "    );", "}", "");
const text = lines.join("\n");
const uri = "file:///bench/Big.tsx";

const percentile = (samples, p) => {
    const sorted = [...samples].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const timed = async (call) => {
    const start = performance.now();
    await call();
    return performance.now() - start;
};

const server = startServer();
const initialize = await timed(() => server.initialize());
let opened;
const firstDiagnostics = await timed(async () => {
    const published = server.nextPublish(uri);
    server.open(uri, text);
    opened = await published;
});

// Cursors at the start of a class string on lines spread over the document: the empty prefix,
// which offers the whole catalogue (some 4,000 items on a frame).
const cursors = [];
for (let line = 4; line < 1996; line += Math.floor(1992 / rounds) || 1) {
    const column = lines[line].indexOf('className="') + 'className="'.length;
    cursors.push({ line, character: column });
}
const completion = [];
const hover = [];
const keystroke = [];
let items = 0;
let version = 1;
for (const position of cursors.slice(0, rounds)) {
    completion.push(
        await timed(async () => {
            const list = await server.connection.sendRequest("textDocument/completion", { textDocument: { uri }, position });
            items = Math.max(items, list?.items.length ?? 0);
        }),
    );
    hover.push(await timed(() => server.connection.sendRequest("textDocument/hover", { textDocument: { uri }, position })));
    keystroke.push(
        await timed(async () => {
            const at = { line: position.line, character: position.character };
            server.connection.sendNotification("textDocument/didChange", {
                textDocument: { uri, version: ++version },
                contentChanges: [{ range: { start: at, end: at }, text: version % 2 ? "x" : "" }],
            });
            await server.connection.sendRequest("textDocument/completion", { textDocument: { uri }, position });
        }),
    );
}
const status = fs.readFileSync(`/proc/${server.child.pid}/status`, "utf8");
const rss = Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
await server.stop();

const ms = (value) => `${value.toFixed(2)} ms`;
console.log(`document: ${lines.length} lines, ${(Buffer.byteLength(text) / 1024).toFixed(0)} KiB, ${opened.diagnostics.length} diagnostics; largest completion list ${items} items; ${completion.length} rounds`);
console.log("| what | p50 | p95 |\n| --- | ---: | ---: |");
console.log(`| initialize | ${ms(initialize)} | |`);
console.log(`| didOpen to first diagnostics | ${ms(firstDiagnostics)} | |`);
for (const [name, samples] of [["completion", completion], ["hover", hover], ["didChange+completion", keystroke]]) {
    console.log(`| ${name} | ${ms(percentile(samples, 50))} | ${ms(percentile(samples, 95))} |`);
}
console.log(`| server RSS after the run | ${rss.toFixed(1)} MB | |`);
