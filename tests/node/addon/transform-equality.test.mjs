// The transform through the add-on gives the same result as the C++ transform called directly:
// the output code byte for byte and every other field of the result, on the realistic UI modules
// and every corpus file (those that do not parse as TSX included: they come back unchanged).
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";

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
