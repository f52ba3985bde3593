// Speed of our transform through the Node.js add-on beside the peers (see peers.mjs), all in this
// one process so every ratio compares runs made under the same load:
//
// 1. throughput in MB/s (10^6 bytes a second) on the corpus and on the realistic UI modules, on
//    the files that every runner accepts (our transform without an error), each group repeated
//    up to at least 2 MB a timed run;
// 2. the time per module of one realistic UI module at 1×, 4×, 16× and 64× its size, ours beside
//    swc's transformSync;
// 3. the same time for each UI module, with the geometric mean of the ratios;
// 4. the memory a call takes per input byte, on a realistic module of about 10 MB (the scaled
//    module repeated) and on a dense one (one element with an unknown class every 40 bytes).
//
//   node bench-transform.mjs [repetitions] [scaled-module]
//
// A ratio above 1 means ours is faster: the peer's time over ours.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

import { corpusFiles, transformOptions, uiModuleFiles, uiModulesDir } from './corpus.mjs';
import { accepts, bestSeconds, peers, swcTransform } from './peers.mjs';

const require = createRequire(import.meta.url);
const addon = require('../../packages/compiler/node/');
const repetitions = Number(process.argv[2] ?? 5);
const scaledModule = path.resolve(uiModulesDir, process.argv[3] ?? 'character_select.tsx');
const minimumBytes = 2e6;
// A timed round of one module runs it this long at least, so timer resolution does not count.
const minimumRoundSeconds = 0.02;
const scales = [1, 4, 16, 64];
const memoryModuleBytes = 10e6;

const ours = {
    name: 'tolv transform (add-on)',
    run: (file, text) => {
        const result = addon.transform(text, transformOptions(file));
        if (result.diagnostics.some((d) => d.level === 'error')) throw new Error(result.diagnostics[0].message);
        return result;
    },
};
const runners = [ours, swcTransform, ...peers];
const ratio = (ourSeconds, peerSeconds) => `${(peerSeconds / ourSeconds).toFixed(2)}×`;
const read = (file) => ({ file, text: fs.readFileSync(file, 'utf8') });

function throughputTable() {
    const groups = [
        ['corpus', corpusFiles()],
        ['UI modules', uiModuleFiles()],
    ];
    const peerNames = runners.slice(1).map((r) => r.name);
    console.log(`| files | MB | ${runners.map((r) => `${r.name} MB/s`).join(' | ')} | ${peerNames.map((n) => `ours / ${n}`).join(' | ')} |`);
    console.log(`| --- | ---: | ${runners.map(() => '---:').join(' | ')} | ${peerNames.map(() => '---:').join(' | ')} |`);
    for (const [group, paths] of groups) {
        const files = paths.map(read).filter(({ file, text }) => runners.every((r) => accepts(r.run, file, text)));
        const bytes = files.reduce((sum, { text }) => sum + Buffer.byteLength(text), 0);
        const rounds = Math.max(1, Math.ceil(minimumBytes / bytes));
        const timed = Array.from({ length: rounds }, () => files).flat();
        const seconds = runners.map((r) => bestSeconds(r.run, timed, repetitions));
        const rates = seconds.map((s) => ((bytes * rounds) / 1e6 / s).toFixed(1));
        const ratios = seconds.slice(1).map((s) => ratio(seconds[0], s));
        console.log(`| ${group} (${files.length} of ${paths.length}) | ${(bytes / 1e6).toFixed(3)} | ${rates.join(' | ')} | ${ratios.join(' | ')} |`);
    }
}

// The best time of one call of each runner on one module, in seconds. The runners take turns
// round by round, so a busy spell of the machine hits them alike.
function secondsPerCall(contenders, file, text) {
    const calls = contenders.map((r) => {
        const start = process.hrtime.bigint();
        let count = 0;
        do {
            r.run(file, text);
            count++;
        } while (Number(process.hrtime.bigint() - start) / 1e9 < minimumRoundSeconds);
        return count;
    });
    const best = contenders.map(() => Infinity);
    for (let round = 0; round < repetitions; round++) {
        contenders.forEach((r, i) => {
            const start = process.hrtime.bigint();
            for (let c = 0; c < calls[i]; c++) r.run(file, text);
            best[i] = Math.min(best[i], Number(process.hrtime.bigint() - start) / 1e9 / calls[i]);
        });
    }
    return best;
}

// The module `times` times over: its imports once, then each copy of the rest with the names it
// declares at the top level suffixed, so that no name is declared twice.
function repeatedModule(text, times) {
    const lines = text.split('\n');
    const firstBody = lines.findIndex((line) => line.trim() !== '' && !line.startsWith('import '));
    const imports = lines.slice(0, firstBody).join('\n');
    const body = lines.slice(firstBody).join('\n');
    const declared = /^(?:export\s+)?(?:default\s+)?(?:function|const|let|var|class|interface|type|enum)\s+([A-Za-z_$][\w$]*)/gm;
    const names = [...body.matchAll(declared)].map((match) => match[1]);
    const pattern = new RegExp(`\\b(${names.join('|')})\\b`, 'g');
    const copies = Array.from({ length: times }, (_, copy) => (copy === 0 ? body : body.replace(pattern, `$1_${copy}`)));
    return [imports, ...copies].join('\n');
}

const microseconds = (seconds) => (seconds * 1e6).toFixed(0);

function scaledTable() {
    const { file, text } = read(scaledModule);
    console.log(`\n${path.basename(file)} repeated: time per module`);
    console.log(`| size | KB | ours µs | ${swcTransform.name} µs | ours / ${swcTransform.name} |`);
    console.log('| ---: | ---: | ---: | ---: | ---: |');
    for (const times of scales) {
        const module = repeatedModule(text, times);
        const [tolv, swc] = secondsPerCall([ours, swcTransform], file, module);
        const kilobytes = (Buffer.byteLength(module) / 1e3).toFixed(1);
        console.log(`| ${times}× | ${kilobytes} | ${microseconds(tolv)} | ${microseconds(swc)} | ${ratio(tolv, swc)} |`);
    }
}

function moduleTable() {
    console.log(`\nEach UI module: time per module`);
    console.log(`| module | KB | ours µs | ${swcTransform.name} µs | ours / ${swcTransform.name} |`);
    console.log('| --- | ---: | ---: | ---: | ---: |');
    let logSum = 0;
    const files = uiModuleFiles().map(read);
    for (const { file, text } of files) {
        const [tolv, swc] = secondsPerCall([ours, swcTransform], file, text);
        logSum += Math.log(swc / tolv);
        const kilobytes = (Buffer.byteLength(text) / 1e3).toFixed(1);
        console.log(`| ${path.basename(file)} | ${kilobytes} | ${microseconds(tolv)} | ${microseconds(swc)} | ${ratio(tolv, swc)} |`);
    }
    console.log(`| geometric mean (${files.length} modules) | | | | ${Math.exp(logSum / files.length).toFixed(2)}× |`);
}

// One element a line, 40 bytes each, every one with a class of its own that nothing resolves.
function denseModule(bytes) {
    const lines = ['export const Dense = () => (\n    <>\n'];
    let size = lines[0].length;
    for (let n = 0; size < bytes; n++) {
        const line = `        <frame className="zz-${n.toString(36).padStart(6, '0')}" />\n`;
        lines.push(line);
        size += line.length;
    }
    lines.push('    </>\n);\n');
    return lines.join('');
}

// The peak resident memory that one transform of `file` adds to a fresh process, in bytes.
const measureMemory = `
const fs = require('node:fs');
const addon = require(process.argv[1]);
const text = fs.readFileSync(process.argv[2], 'utf8');
const before = process.memoryUsage().rss;
const result = addon.transform(text, { configJson: '{"theme":{"extend":{}}}' });
const peak = process.resourceUsage().maxRSS * 1024;
console.log(JSON.stringify({ added: peak - before, code: result.code.length, diagnostics: result.diagnostics.length }));
`;

function memoryTable() {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolv-memory-'));
    try {
        const realistic = read(scaledModule).text;
        const modules = [
            [`${path.basename(scaledModule)} repeated`, repeatedModule(realistic, Math.round(memoryModuleBytes / realistic.length))],
            ['dense unknown classes', denseModule(memoryModuleBytes)],
        ];
        console.log('\nMemory of one call (peak resident memory it adds to a fresh process)');
        console.log('| module | MB | output MB | diagnostics | added MB | bytes per input byte |');
        console.log('| --- | ---: | ---: | ---: | ---: | ---: |');
        for (const [name, text] of modules) {
            const file = path.join(work, 'module.tsx');
            fs.writeFileSync(file, text);
            const run = spawnSync(process.execPath, ['-e', measureMemory, require.resolve('../../packages/compiler/node/'), file], {
                encoding: 'utf8',
            });
            if (run.status !== 0) throw new Error(`memory run failed: ${run.stderr}`);
            const { added, code, diagnostics } = JSON.parse(run.stdout);
            const bytes = Buffer.byteLength(text);
            console.log(`| ${name} | ${(bytes / 1e6).toFixed(1)} | ${(code / 1e6).toFixed(1)} | ${diagnostics} | ${(added / 1e6).toFixed(0)} | ${(added / bytes).toFixed(0)} |`);
        }
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
}

throughputTable();
scaledTable();
moduleTable();
memoryTable();
