// The transform through the add-on gives the same result as the C++ transform called directly:
// the output code byte for byte and every other field of the result, on the realistic UI modules
// and every corpus file (those that do not parse as TSX included: they come back unchanged).
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

import { corpusFiles, uiModuleFiles } from "../corpus.mjs";
import { transformOutputs } from "../transform-outputs.mjs";

const tool = process.env.TOLV_TRANSFORM_OUTPUTS;
if (!tool) {
    throw new Error("TOLV_TRANSFORM_OUTPUTS must name the tolv_transform_outputs tool");
}
const require = createRequire(import.meta.url);
const addon = require("../../../packages/compiler/node/");

// Checks every file and gives back how many the transform rewrote.
function checkEqual(files) {
    const expected = transformOutputs(tool, files);
    let changed = 0;
    files.forEach((file, index) => {
        const { code, configJson, diagnostics, ir, needsRuntimeHost } = expected[index];
        const result = addon.transform(fs.readFileSync(file, "utf8"), { configJson });
        assert.ok(Buffer.from(result.code, "utf8").equals(code), `${file}: the output code differs`);
        assert.deepEqual(
            { ...result, code: undefined },
            { code: undefined, diagnostics, changed: expected[index].changed, ir, needsRuntimeHost },
            file,
        );
        if (result.changed) changed++;
    });
    return changed;
}

test("the UI modules: the add-on's transform equals the C++ transform", () => {
    const files = uiModuleFiles();
    assert.equal(checkEqual(files), files.length, "every UI module is rewritten");
});

test("the corpus: the add-on's transform equals the C++ transform", () => {
    checkEqual(corpusFiles());
});

test("records on either side of the short-array limit: the add-on's transform equals the C++ transform", () => {
    // The add-on builds short arrays in one call into the host and longer ones element by element.
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "tolv-records-"));
    try {
        const files = [1, 63, 64, 65, 100].map((count) => {
            const frames = Array.from({ length: count }, (_, i) => `        <frame className="p-${i % 12} w-${i}" />`);
            const file = path.join(work, `frames_${count}.tsx`);
            fs.writeFileSync(file, ["export function Frames() {", "    return (", "        <frame>", ...frames, "        </frame>", "    );", "}", ""].join("\n"));
            return file;
        });
        assert.equal(checkEqual(files), files.length, "every module is rewritten");
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
});
