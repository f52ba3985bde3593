// The transform's outputs checked with the TypeScript compiler: every module of the corpus that
// is TSX source, and the project's Roblox UI modules, must come out of the transform as code
// without a syntax error.
//
//   node transform-differential.mjs <transform-outputs-tool> <ui-modules-dir>
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { corpusFiles } from './corpus.mjs';
import { firstSyntaxError, parseWithTypeScript } from './tree-shape.mjs';

const [tool, uiModules] = process.argv.slice(2);
if (!tool || !uiModules) {
    console.error('usage: node transform-differential.mjs <transform-outputs-tool> <ui-modules-dir>');
    process.exit(2);
}

const sources = corpusFiles().filter((file) => !file.endsWith('.d.ts'));
const ui = fs.readdirSync(uiModules).filter((name) => name.endsWith('.tsx')).map((name) => path.join(uiModules, name));
const files = [...sources, ...ui.sort()];
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolv-transform-'));
try {
    const list = path.join(work, 'files.txt');
    fs.writeFileSync(list, files.join('\n') + '\n');
    const run = spawnSync(tool, [list, work], { encoding: 'utf8', maxBuffer: 256 << 20 });
    if (run.status !== 0) {
        console.error(`transform tool failed (${run.status ?? run.signal}):\n${run.stderr}`);
        process.exit(1);
    }
    const reports = run.stdout.trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
    if (reports.length !== files.length) {
        console.error(`transform tool reported ${reports.length} of ${files.length} files`);
        process.exit(1);
    }
    const failures = [];
    let checked = 0;
    reports.forEach((report, index) => {
        const file = files[index];
        if (report.unchanged) {
            if (ui.includes(file)) failures.push(`${file}: the transform gave the module back unchanged`);
            return;
        }
        const output = fs.readFileSync(path.join(work, report.output), 'utf8');
        const error = firstSyntaxError(parseWithTypeScript('output.tsx', output));
        if (error) failures.push(`${path.relative(process.cwd(), file)}: output at ${error}`);
        checked++;
    });
    console.log(`transform outputs: ${checked} of ${files.length} modules checked, ${failures.length} failures`);
    for (const failure of failures.slice(0, 20)) console.log(`  ${failure}`);
    process.exit(failures.length === 0 ? 0 : 1);
} finally {
    fs.rmSync(work, { recursive: true, force: true });
}
