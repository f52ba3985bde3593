// Throughput of the peer parsers on the corpus, for comparison with our own front end:
// @swc/core (parseSync + printSync) and esbuild (transformSync, loader tsx, jsx preserved).
// Measured on the files that every peer accepts; that list is written to <list-file> so the
// native benchmark runs over exactly the same bytes.
//
//   node bench-peers.mjs <list-file> [repetitions]
//
// Prints one JSON line per peer: { name, files, bytes, seconds, megabytesPerSecond }.
import swc from '@swc/core';
import esbuild from 'esbuild';
import fs from 'node:fs';

import { corpusFiles, isJsxFile } from './corpus.mjs';

const [listFile, repetitionsArg] = process.argv.slice(2);
if (!listFile) {
    console.error('usage: node bench-peers.mjs <list-file> [repetitions]');
    process.exit(2);
}
const repetitions = Number(repetitionsArg ?? 5);

const peers = [
    {
        name: 'swc parseSync+printSync',
        run: (file, text) =>
            swc.printSync(
                swc.parseSync(text, {
                    syntax: 'typescript',
                    tsx: isJsxFile(file),
                    decorators: true,
                    dts: file.endsWith('.d.ts'),
                }),
            ),
    },
    {
        name: 'esbuild transformSync',
        run: (_file, text) => esbuild.transformSync(text, { loader: 'tsx', jsx: 'preserve' }),
    },
];

const accepted = corpusFiles()
    .map((file) => ({ file, text: fs.readFileSync(file, 'utf8') }))
    .filter(({ file, text }) =>
        peers.every((peer) => {
            try {
                peer.run(file, text);
                return true;
            } catch {
                return false;
            }
        }),
    );
fs.writeFileSync(listFile, accepted.map(({ file }) => file).join('\n') + '\n');
const bytes = accepted.reduce((sum, { text }) => sum + Buffer.byteLength(text), 0);

for (const peer of peers) {
    let best = Infinity;
    for (let i = 0; i < repetitions; i++) {
        const start = process.hrtime.bigint();
        for (const { file, text } of accepted) peer.run(file, text);
        best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
    }
    const result = { name: peer.name, files: accepted.length, bytes, seconds: best, megabytesPerSecond: bytes / 1e6 / best };
    console.log(JSON.stringify(result));
}
