// Differential test of the TSX front end against the TypeScript compiler, over the corpus.
// For every file: our parser accepts it; our printed output parses with TypeScript without a
// syntax error and has the same tree shape as the source; and printing is idempotent.
//
//   node differential.mjs <roundtrip-tool> [--verbose]
//
// The tool (built from packages/compiler/tools) prints every file once and reports, one JSON line
// per file, where our own side failed: parse, print, reparse of the printed text, idempotence.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { corpusFiles } from './corpus.mjs';
import { firstSyntaxError, parseWithTypeScript, shapeDifference, treeShape } from './tree-shape.mjs';

const [tool, ...flags] = process.argv.slice(2);
if (!tool) {
    console.error('usage: node differential.mjs <roundtrip-tool> [--verbose]');
    process.exit(2);
}
const verbose = flags.includes('--verbose');
const shownFailures = verbose ? Infinity : 20;

const files = corpusFiles();
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolv-differential-'));
try {
    const list = path.join(work, 'files.txt');
    fs.writeFileSync(list, files.join('\n') + '\n');
    const run = spawnSync(tool, [list, work], { encoding: 'utf8', maxBuffer: 256 << 20 });
    if (run.status !== 0) {
        console.error(`roundtrip tool failed (${run.status ?? run.signal}):\n${run.stderr}`);
        process.exit(1);
    }
    const reports = run.stdout.trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));

    const counts = { parse: 0, print: 0, reparse: 0, idempotence: 0, typescript: 0, shape: 0 };
    const failures = [];
    let passed = 0;
    reports.forEach((report, index) => {
        const file = files[index];
        const fail = (stage, detail) => {
            counts[stage]++;
            failures.push(`${stage}: ${path.relative(process.cwd(), file)}\n      ${detail}`);
        };
        if (report.stage) return fail(report.stage, report.message);

        const printed = fs.readFileSync(path.join(work, report.output), 'utf8');
        const source = parseWithTypeScript(file, fs.readFileSync(file, 'utf8'));
        const reprint = parseWithTypeScript(file, printed);
        const error = firstSyntaxError(reprint);
        if (error) return fail('typescript', `printed output at ${error}`);
        const difference = shapeDifference(treeShape(source), treeShape(reprint));
        if (difference) return fail('shape', difference);
        passed++;
    });
    if (reports.length !== files.length) {
        console.error(`roundtrip tool reported ${reports.length} of ${files.length} files`);
        process.exit(1);
    }

    for (const failure of failures.slice(0, shownFailures)) console.log(failure);
    if (failures.length > shownFailures) console.log(`... and ${failures.length - shownFailures} more (--verbose)`);
    const failed = Object.entries(counts).filter(([, n]) => n > 0);
    console.log(
        `corpus: ${files.length} files; failures by stage: ` +
            (failed.length ? failed.map(([stage, n]) => `${stage} ${n}`).join(', ') : 'none'),
    );
    console.log(`differential: ${passed} passed, ${files.length - passed} failed`);
    process.exitCode = passed === files.length ? 0 : 1;
} finally {
    fs.rmSync(work, { recursive: true, force: true });
}
