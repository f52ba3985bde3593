import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { Worker } from "node:worker_threads";

const require = createRequire(import.meta.url);
const packageDir = new URL("../../../packages/compiler/node/", import.meta.url).pathname;
const addon = require(packageDir);

const source = [
    'import React from "@rbxts/react";',
    "export function Card() {",
    '    return <frame className="p-4 bg-red-500 rounded-md hover:bg-blue-500 zz:p-2" />;',
    "}",
    "",
].join("\n");
const inside = source.indexOf("bg-red-500") + 3;

function throwsWith(call, code, message) {
    assert.throws(call, (error) => {
        assert.equal(error.code, code);
        if (message instanceof RegExp) assert.match(error.message, message);
        else assert.equal(error.message, message);
        return true;
    });
}

test("the eight exports in registration order", () => {
    assert.deepEqual(Object.keys(addon), [
        "getHover",
        "transform",
        "getCompletions",
        "getDiagnostics",
        "getInlayHints",
        "sortClassNames",
        "getDocumentColors",
        "implementationKind",
    ]);
    assert.equal(addon.implementationKind(1, 2, 3), "native");
});

test("records come back with their keys in order and absent keys left out", () => {
    const hover = addon.getHover({ source, position: inside, extra: 1 }, "ignored");
    assert.deepEqual(Object.keys(hover), ["contents", "range"]);
    assert.deepEqual(Object.keys(hover.contents), ["display", "documentation"]);
    assert.deepEqual(addon.getHover({ source, position: 0 }), {});

    const completions = addon.getCompletions({ source, position: inside });
    assert.deepEqual(Object.keys(completions), ["isInClassNameContext", "items"]);
    assert.equal(completions.isInClassNameContext, true);
    const plain = completions.items.find((item) => !("color" in item));
    assert.ok(plain);
    assert.deepEqual(Object.keys(plain).slice(0, 5), ["label", "insertText", "kind", "category", "documentation"]);

    const diagnostics = addon.getDiagnostics({ source, options: {} });
    assert.deepEqual(Object.keys(diagnostics), ["diagnostics"]);
    const bad = diagnostics.diagnostics.find((d) => d.token === "zz:p-2");
    assert.deepEqual(Object.keys(bad), ["level", "code", "message", "token", "range"]);
    assert.deepEqual(addon.getDiagnostics({ source: "" }), { diagnostics: [] });
    assert.deepEqual(addon.getInlayHints({ source: "" }), { hints: [] });
    assert.deepEqual(addon.sortClassNames({ source: "" }), { edits: [] });
    assert.deepEqual(addon.getDocumentColors({ source: "" }), { colors: [] });

    const colors = addon.getDocumentColors({ source }).colors;
    assert.deepEqual(Object.keys(colors[0]), ["range", "red", "green", "blue", "alpha", "token", "presentation"]);

    const result = addon.transform(source);
    assert.deepEqual(Object.keys(result), ["code", "diagnostics", "changed", "ir", "needsRuntimeHost"]);
    assert.equal(result.changed, true);
    assert.deepEqual(addon.transform(source, null), result);
    assert.deepEqual(addon.transform(source, undefined), result);
    assert.deepEqual(addon.transform(source, { configJson: undefined }), result);
});

test("bad requests throw errors with exact messages and codes", () => {
    throwsWith(() => addon.getHover({ source }), "InvalidArg", "Missing field `position`");
    throwsWith(() => addon.getHover({}), "InvalidArg", "Missing field `source`");
    throwsWith(() => addon.getCompletions({ source, position: "3" }), "NumberExpected", / on CompletionRequest\.position$/);
    for (const position of [2 ** 32, -1, 1.5, NaN, Infinity]) {
        throwsWith(() => addon.getCompletions({ source, position }), "NumberExpected", / on CompletionRequest\.position$/);
    }
    for (const [position, text] of [[1.5, "1.5"], [NaN, "NaN"], [-Infinity, "-Infinity"], [2 ** 32, "4294967296"]]) {
        throwsWith(
            () => addon.getCompletions({ source, position }),
            "NumberExpected",
            `Expected an integer from 0 to 4294967295, found ${text} on CompletionRequest.position`,
        );
    }
    throwsWith(() => addon.getDiagnostics({ source: null }), "StringExpected", / on DiagnosticsRequest\.source$/);
    throwsWith(() => addon.getDiagnostics({ source, options: null }), "ObjectExpected", / on DiagnosticsRequest\.options$/);
    throwsWith(
        () => addon.getHover({ source, position: 0, options: { configJson: null } }),
        "StringExpected",
        / on EditorOptions\.configJson on HoverRequest\.options$/,
    );
    throwsWith(() => addon.transform(source, { configJson: null }), "StringExpected", / on TransformOptions\.configJson$/);
    throwsWith(() => addon.transform(42), "StringExpected", /^Expected a string/);
    for (const missing of [undefined, null]) {
        throwsWith(() => addon.getHover(missing), "ObjectExpected", /^Expected an object for HoverRequest/);
    }
    throwsWith(() => addon.getInlayHints(), "ObjectExpected", /^Expected an object/);
});

test("an exception already pending in the host wins", () => {
    const options = {
        get configJson() {
            throw new RangeError("from the getter");
        },
    };
    assert.throws(() => addon.getHover({ source, position: 0, options }), RangeError);
});

test("strings with unpaired surrogates come back as valid strings", () => {
    const odd = `<frame className="p-4 \uD800 bg-red-500" />`;
    const tokens = addon.getDiagnostics({ source: odd }).diagnostics;
    for (const diagnostic of tokens) assert.equal(diagnostic.message.isWellFormed?.() ?? true, true);
    const result = addon.transform(odd);
    assert.equal(typeof result.code, "string");
});

test("texts that are not ASCII reach the transform whole", () => {
    // One byte a unit is how a text is read first; each of these needs more somewhere.
    for (const text of ["\u00e9", "a\u00e9", "\u00e9a", "\u4e2d\u6587", "\u{1F600}", "x".repeat(40) + "\u00ff"]) {
        const result = addon.transform(`const s = "${text}";\n<frame className="p-4" Text={s} />;\n`);
        assert.ok(result.code.includes(`"${text}"`), text);
    }
});

test("texts come back whole across long ASCII runs, an unpaired surrogate as U+FFFD", () => {
    // Runs longer than a block and shorter, around each kind of character: two bytes, three,
    // four (a surrogate pair), and surrogates out of their pairs.
    const runs = ["", "a", "b".repeat(15), "c".repeat(16), "d".repeat(47)];
    const characters = ["\u00d7", "\u2039", "\u{1F4AC}", "\uD800", "\uDC00", "\uDC00\uD800", "\uD83D"];
    for (const run of runs) {
        for (const character of characters) {
            const text = `${run}${character}${run}${character}x`;
            const unchanged = `const s = "${text}";\n`;
            assert.equal(addon.transform(unchanged).code, unchanged.toWellFormed(), JSON.stringify(text));
            const rewritten = addon.transform(`${unchanged}<frame className="p-4" Text={s} />;\n`);
            assert.ok(rewritten.code.includes(`"${text.toWellFormed()}"`), JSON.stringify(text));
        }
    }
});

test("texts of over a million units come back whole, an unpaired surrogate as U+FFFD", () => {
    // Texts this long are converted by the host rather than through a copy in UTF-16.
    const run = "x".repeat(1 << 20);
    for (const tail of ["", "\u00e9\u{1F4AC}\uD800"]) {
        const unchanged = `const s = "${run}${tail}";\n`;
        assert.equal(addon.transform(unchanged).code, unchanged.toWellFormed(), JSON.stringify(tail));
    }
});

test("worker threads get the same answers as the main thread", async () => {
    const expected = JSON.stringify([addon.transform(source), addon.getCompletions({ source, position: inside })]);
    const script = `
        const { parentPort, workerData } = require("node:worker_threads");
        const addon = require(workerData.packageDir);
        const answers = [];
        for (let i = 0; i < 50; i++) {
            answers.push(JSON.stringify([addon.transform(workerData.source),
                addon.getCompletions({ source: workerData.source, position: workerData.inside })]));
        }
        parentPort.postMessage(answers);`;
    const runs = Array.from({ length: 4 }, () =>
        new Promise((resolve, reject) => {
            const worker = new Worker(script, { eval: true, workerData: { packageDir, source, inside } });
            worker.on("message", resolve);
            worker.on("error", reject);
        }),
    );
    for (const answers of await Promise.all(runs)) {
        for (const answer of answers) assert.equal(answer, expected);
    }
});

test("100,000 calls of each export leave the resident memory flat", () => {
    // A small document keeps each call cheap; the typed prefix keeps completion lists short.
    const small = '<frame className="p-4 bg-red-500 bg-re zz:p-2" />';
    const typed = small.indexOf("bg-re ") + 5;
    const calls = [
        () => addon.getHover({ source: small, position: 3 + small.indexOf("p-4") }),
        () => addon.transform(small, { configJson: "{}" }),
        () => addon.getCompletions({ source: small, position: typed }),
        () => addon.getDiagnostics({ source: small }),
        () => addon.getInlayHints({ source: small }),
        () => addon.sortClassNames({ source: small }),
        () => addon.getDocumentColors({ source: small }),
        () => addon.implementationKind(),
        () => {
            try {
                addon.getHover({ source: small });
            } catch {}
        },
    ];
    const round = (count) => {
        for (const call of calls) for (let i = 0; i < count; i++) call();
        return process.memoryUsage().rss;
    };
    round(25000);
    const before = round(25000);
    const after = round(50000);
    assert.ok(after - before < 16 * 1024 * 1024, `RSS grew by ${(after - before) / 1048576} MB`);
});
