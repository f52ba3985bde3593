// The real-world TypeScript corpus that the front end is checked and measured against: the
// declaration files of the TypeScript library, the React and Roblox typings, the sources that
// the TanStack Query packages ship, and the project's own files in corpus/ for syntax those
// lack. Run directly, it prints one absolute path a line.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const modules = path.join(here, 'node_modules');

const roots = [
    { dir: 'typescript/lib', recursive: false, test: (name) => name.endsWith('.d.ts') },
    { dir: '@types/react', recursive: true, test: (name) => name.endsWith('.d.ts') },
    { dir: '@rbxts/types', recursive: true, test: (name) => name.endsWith('.d.ts') },
    { dir: '@tanstack/react-query/src', recursive: true, test: (name) => /\.tsx?$/.test(name) },
    { dir: '@tanstack/query-core/src', recursive: true, test: (name) => /\.tsx?$/.test(name) },
    { dir: path.join(here, 'corpus'), recursive: true, test: (name) => /\.(tsx|[mc]?ts)$/.test(name) },
];

function walk(dir, recursive, test, out) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory()) {
            if (recursive && entry.name !== 'node_modules') walk(full, recursive, test, out);
        } else if (entry.isFile() && test(entry.name)) {
            out.push(full);
        }
    }
}

export function corpusFiles() {
    const files = [];
    for (const { dir, recursive, test } of roots) {
        const full = path.resolve(modules, dir);
        if (!fs.existsSync(full)) throw new Error(`corpus folder missing: ${full} (run scripts/bootstrap)`);
        walk(full, recursive, test, files);
    }
    return files.sort();
}

// The project's realistic Roblox UI modules, the transform's own kind of input.
export const uiModulesDir = path.resolve(here, '../../packages/compiler/tests/transform/data/ui_modules');

export function uiModuleFiles(dir = uiModulesDir) {
    return fs
        .readdirSync(dir)
        .filter((name) => name.endsWith('.tsx'))
        .sort()
        .map((name) => path.join(dir, name));
}

// The transform's options for a file, as the transform-outputs tool chooses them: Vide for a
// module named vide_*, React otherwise, under the built-in theme.
export function transformOptions(file) {
    const vide = path.basename(file).startsWith('vide_');
    return { configJson: vide ? '{"framework":"vide","theme":{"extend":{}}}' : '{"theme":{"extend":{}}}' };
}

// A file holds JSX only when its name says so; a .ts file may use `<T>expr` assertions instead.
export function isJsxFile(file) {
    return file.endsWith('.tsx');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    process.stdout.write(corpusFiles().join('\n') + '\n');
}
