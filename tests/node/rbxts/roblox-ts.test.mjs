// The transform's output compiles in real roblox-ts projects: the realistic UI modules of the
// tests (React and Vide, each with its configuration) are transformed through the add-on, put into
// one small roblox-ts project per target, and compiled to Luau module by module with no diagnostic
// at all. Two checks go with it: no element carries an attribute name twice, and every Roblox
// property that reaches a host without type checking exists on the host's Roblox class.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { transformOptions, uiModuleFiles } from "../corpus.mjs";
import { hostPropertyProbe, inspectOutput, robloxClassesByTag } from "./output-checks.mjs";
import { createProject, targets } from "./projects.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const addon = require("../../../packages/compiler/node/");

const moduleDirs = [
    undefined, // the transform's own UI modules
    path.resolve(here, "../../../packages/compiler/tests/editor/data/ui_drafts"),
    path.join(here, "modules"),
];
const sources = moduleDirs.flatMap((dir) => uiModuleFiles(dir));

// A module's configuration: the file beside it, else the one the other transform tests use.
function moduleOptions(file) {
    const configFile = file.replace(/\.tsx$/, ".config.json");
    return fs.existsSync(configFile) ? { configJson: fs.readFileSync(configFile, "utf8") } : transformOptions(file);
}

// Output with the faults the two checks exist for, checked beside the modules: a repeated
// attribute, a scaled name the element lacks, and properties that the host's class lacks as a
// cast attribute, in a rule and in a rule's helper (next to ones it has, and a pseudo-property).
const faultyOutput = path.join(here, "fixtures", "faulty_output.tsx");

const work = fs.mkdtempSync(path.join(os.tmpdir(), "tolv-rbxts-"));
after(() => fs.rmSync(work, { recursive: true, force: true }));

async function compileProject(dir) {
    const report = path.join(dir, "report.json");
    await promisify(execFile)(process.execPath, [path.join(here, "compile-project.mjs"), dir, report], {
        maxBuffer: 64 << 20,
    });
    return JSON.parse(fs.readFileSync(report, "utf8"));
}

const modules = [];
const reports = {};
let checkFixture;

before(async () => {
    const projects = Object.fromEntries(
        Object.keys(targets).map((target) => [target, createProject(path.join(work, target), target)]),
    );
    const classes = robloxClassesByTag();
    // Reads one output and puts the probe of its host properties into the target's project.
    const inspect = (code, name, target) => {
        const inspected = inspectOutput(code, name);
        const probe = name.replace(/\.tsx$/, ".host-properties.ts");
        fs.writeFileSync(path.join(projects[target], probe), hostPropertyProbe(inspected.hostProperties, classes));
        return { name, target, probe, ...inspected };
    };
    for (const file of sources) {
        const name = path.basename(file);
        const target = name.startsWith("vide_") ? "vide" : "react";
        const result = addon.transform(fs.readFileSync(file, "utf8"), moduleOptions(file));
        fs.writeFileSync(path.join(projects[target], name), result.code);
        modules.push({ result, ...inspect(result.code, name, target) });
    }
    checkFixture = inspect(fs.readFileSync(faultyOutput, "utf8"), path.basename(faultyOutput), "react");
    const compiled = await Promise.all(Object.keys(targets).map((target) => compileProject(path.join(work, target))));
    Object.keys(targets).forEach((target, index) => (reports[target] = compiled[index]));
});

function compiledFile(target, name) {
    const compiled = reports[target].modules[name];
    assert.ok(compiled, `${name} was not compiled`);
    return compiled;
}

test("every module is transformed without an error, for both targets", () => {
    assert.ok(sources.length >= 15, `only ${sources.length} modules found`);
    for (const target of Object.keys(targets)) {
        assert.ok(modules.some((module) => module.target === target), `no module for ${target}`);
    }
    for (const { name, result } of modules) {
        assert.equal(result.changed, true, `${name} was not rewritten`);
        assert.deepEqual(result.diagnostics.filter((diagnostic) => diagnostic.level === "error"), [], name);
    }
});

// The recorded host properties of a module that its Roblox classes lack, by the failing lines of
// its probe.
function missingHostProperties({ target, probe, hostProperties }) {
    return compiledFile(target, probe).diagnostics.map(({ line, text }) => {
        const record = hostProperties[line - 1];
        return record ? `${record.origin}: ${record.tag} has no ${record.property}` : text;
    });
}

test("the checks find repeated and unscaled attributes and properties the host lacks", () => {
    assert.deepEqual(checkFixture.faults, [
        "faulty_output.tsx:1 <frame> carries Size more than once",
        "faulty_output.tsx:2 <TolvRuntimeHost> lists Position in __tolvRem but does not carry it",
    ]);
    assert.deepEqual(missingHostProperties(checkFixture), [
        "faulty_output.tsx:2 <TolvRuntimeHost> cast attribute: frame has no TextSize",
        "faulty_output.tsx:2 <TolvRuntimeHost> __tolvRules property: frame has no ScaleType",
        "faulty_output.tsx:2 <TolvRuntimeHost> __tolvRules helper property: uistroke has no CornerRadius",
    ]);
});

test("no transformed element carries an attribute name twice or scales one it lacks", () => {
    assert.deepEqual(modules.flatMap((module) => module.faults), []);
});

test("every cast property and every property of a rule exists on its host's Roblox class", () => {
    assert.ok(modules.some((module) => module.hostProperties.length > 0), "no cast or rule property was checked");
    assert.deepEqual(modules.flatMap(missingHostProperties), []);
});

test("every transformed module compiles to Luau with roblox-ts, without a diagnostic", () => {
    const failures = modules.flatMap(({ target, name }) => {
        const { diagnostics, luau } = compiledFile(target, name);
        return [...diagnostics.map(({ text }) => text), ...(luau ? [] : [`${name}: no Luau written`])];
    });
    assert.deepEqual(failures, []);
});

test("the declarations of the run-time packages type-check", () => {
    for (const target of Object.keys(targets)) {
        assert.deepEqual(reports[target].declarations.map(({ text }) => text), [], target);
    }
});
