// The peers our throughput is measured against, each run on one file's text:
// @swc/core (parseSync + printSync) and esbuild (transformSync, loader tsx, jsx preserved), and
// for the transform also @swc/core's own transform.
import swc from '@swc/core';
import esbuild from 'esbuild';

import { isJsxFile } from './corpus.mjs';

export const peers = [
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

// @swc/core's transformSync with JSX kept as written (the "preserve" runtime) and no down-levelling
// (target esnext), which is what our transform leaves of a module besides its classNames. It
// still strips the types that ours keeps.
export const swcTransform = {
    name: 'swc transformSync',
    run: (file, text) =>
        swc.transformSync(text, {
            filename: file,
            swcrc: false,
            configFile: false,
            jsc: {
                parser: { syntax: 'typescript', tsx: isJsxFile(file), decorators: true },
                target: 'esnext',
                transform: { react: { runtime: 'preserve' } },
            },
        }),
};

// Whether `run` takes the text without throwing.
export function accepts(run, file, text) {
    try {
        run(file, text);
        return true;
    } catch {
        return false;
    }
}

// The best of `repetitions` timed runs of `run` over every file, in seconds.
export function bestSeconds(run, files, repetitions) {
    let best = Infinity;
    for (let i = 0; i < repetitions; i++) {
        const start = process.hrtime.bigint();
        for (const { file, text } of files) run(file, text);
        best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
    }
    return best;
}
