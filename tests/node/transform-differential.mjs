// The transform's outputs checked with the TypeScript compiler: every module of the corpus that
// is TSX source, and the project's Roblox UI modules, must come out of the transform as code
// without a syntax error.
//
//   node transform-differential.mjs <transform-outputs-tool> <ui-modules-dir>
import path from 'node:path';

import { corpusFiles, uiModuleFiles } from './corpus.mjs';
import { transformOutputs } from './transform-outputs.mjs';
import { firstSyntaxError, parseWithTypeScript } from './tree-shape.mjs';

const [tool, uiModules] = process.argv.slice(2);
if (!tool || !uiModules) {
    console.error('usage: node transform-differential.mjs <transform-outputs-tool> <ui-modules-dir>');
    process.exit(2);
}

const sources = corpusFiles().filter((file) => !file.endsWith('.d.ts'));
const ui = uiModuleFiles(uiModules);
const files = [...sources, ...ui];
let reports;
try {
    reports = transformOutputs(tool, files);
} catch (error) {
    console.error(error.message);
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
    const error = firstSyntaxError(parseWithTypeScript('output.tsx', report.code.toString('utf8')));
    if (error) failures.push(`${path.relative(process.cwd(), file)}: output at ${error}`);
    checked++;
});
console.log(`transform outputs: ${checked} of ${files.length} modules checked, ${failures.length} failures`);
for (const failure of failures.slice(0, 20)) console.log(`  ${failure}`);
process.exit(failures.length === 0 ? 0 : 1);
