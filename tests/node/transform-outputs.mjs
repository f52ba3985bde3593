// Runs the C++ transform over a list of files with the transform-outputs tool (built from
// packages/compiler/tools/transform_outputs.cpp) and gives back, for each file, the tool's report
// with the output code as bytes in `code`.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function transformOutputs(tool, files) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolv-transform-'));
    try {
        const list = path.join(work, 'files.txt');
        fs.writeFileSync(list, files.join('\n') + '\n');
        const run = spawnSync(tool, [list, work], { encoding: 'utf8', maxBuffer: 256 << 20 });
        if (run.status !== 0) {
            throw new Error(`transform tool failed (${run.status ?? run.signal}):\n${run.stderr}`);
        }
        const reports = run.stdout.trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
        if (reports.length !== files.length) {
            throw new Error(`transform tool reported ${reports.length} of ${files.length} files`);
        }
        return reports.map((report) => ({ ...report, code: fs.readFileSync(path.join(work, report.output)) }));
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
}
