// Throughput of our transform through the Node.js add-on beside the peers (see peers.mjs), on
// the corpus and on the realistic UI modules: only the files that every one of them accepts (our
// transform without an error), so all run over the same bytes. Each group is repeated up to at
// least 2 MB a timed run, so small files are measured as well as large ones.
//
//   node bench-transform.mjs [repetitions]
//
// Prints one table in MB/s (10^6 bytes a second), with the ratios of ours to each peer.
import fs from 'node:fs';
import { createRequire } from 'node:module';

import { corpusFiles, transformOptions, uiModuleFiles } from './corpus.mjs';
import { accepts, bestSeconds, peers } from './peers.mjs';

const require = createRequire(import.meta.url);
const addon = require('../../packages/compiler/node/');
const repetitions = Number(process.argv[2] ?? 5);
const minimumBytes = 2e6;

const ours = {
    name: 'tolv transform (add-on)',
    run: (file, text) => {
        const result = addon.transform(text, transformOptions(file));
        if (result.diagnostics.some((d) => d.level === 'error')) throw new Error(result.diagnostics[0].message);
        return result;
    },
};
const runners = [ours, ...peers];

const groups = [
    ['corpus', corpusFiles()],
    ['UI modules', uiModuleFiles()],
];
const rows = [];
for (const [group, paths] of groups) {
    const files = paths
        .map((file) => ({ file, text: fs.readFileSync(file, 'utf8') }))
        .filter(({ file, text }) => runners.every((runner) => accepts(runner.run, file, text)));
    const bytes = files.reduce((sum, { text }) => sum + Buffer.byteLength(text), 0);
    const rounds = Math.max(1, Math.ceil(minimumBytes / bytes));
    const timed = Array.from({ length: rounds }, () => files).flat();
    const rates = runners.map((runner) => (bytes * rounds) / 1e6 / bestSeconds(runner.run, timed, repetitions));
    rows.push({ group, files: files.length, of: paths.length, bytes, rates });
}

const ratio = (a, b) => `${(a / b).toFixed(1)}×`;
console.log(`| files | MB | ${runners.map((r) => `${r.name} MB/s`).join(' | ')} | ours / swc | ours / esbuild |`);
console.log(`| --- | ---: | ${runners.map(() => '---:').join(' | ')} | ---: | ---: |`);
for (const { group, files, of, bytes, rates } of rows) {
    const [tolv, swc, esbuild] = rates;
    const cells = [`${group} (${files} of ${of})`, (bytes / 1e6).toFixed(3), ...rates.map((r) => r.toFixed(1))];
    console.log(`| ${cells.join(' | ')} | ${ratio(tolv, swc)} | ${ratio(tolv, esbuild)} |`);
}
