// Throughput of the peer parsers on the corpus, for comparison with our own front end (see
// peers.mjs). Measured on the files that every peer accepts; that list is written to <list-file>
// so the native benchmark runs over exactly the same bytes.
//
//   node bench-peers.mjs <list-file> [repetitions]
//
// Prints one JSON line per peer: { name, files, bytes, seconds, megabytesPerSecond }.
import fs from 'node:fs';

import { corpusFiles } from './corpus.mjs';
import { accepts, bestSeconds, peers } from './peers.mjs';

const [listFile, repetitionsArg] = process.argv.slice(2);
if (!listFile) {
    console.error('usage: node bench-peers.mjs <list-file> [repetitions]');
    process.exit(2);
}
const repetitions = Number(repetitionsArg ?? 5);

const accepted = corpusFiles()
    .map((file) => ({ file, text: fs.readFileSync(file, 'utf8') }))
    .filter(({ file, text }) => peers.every((peer) => accepts(peer.run, file, text)));
fs.writeFileSync(listFile, accepted.map(({ file }) => file).join('\n') + '\n');
const bytes = accepted.reduce((sum, { text }) => sum + Buffer.byteLength(text), 0);

for (const peer of peers) {
    const seconds = bestSeconds(peer.run, accepted, repetitions);
    const result = { name: peer.name, files: accepted.length, bytes, seconds, megabytesPerSecond: bytes / 1e6 / seconds };
    console.log(JSON.stringify(result));
}
