// Type-checks the README's VS Code snippet, taken from README.md as a user would copy it, the way
// an extension's source is compiled: strict, against vscode-languageclient and the typings of
// VS Code and Node.js pinned in package.json.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const readme = fs.readFileSync(path.join(here, "..", "..", "README.md"), "utf8");
const snippet = /^```ts\n([\s\S]*?)^```$/m.exec(readme);
if (!snippet) {
    console.error("README.md has no TypeScript block");
    process.exit(1);
}

// The module is compiled in a folder of its own, whose node_modules are the test tooling's.
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tolv-readme-"));
try {
    fs.writeFileSync(path.join(work, "extension.ts"), snippet[1]);
    fs.symlinkSync(path.join(here, "node_modules"), path.join(work, "node_modules"), "dir");
    const tsc = path.join(here, "node_modules", "typescript", "bin", "tsc");
    const flags = ["--noEmit", "--strict", "--module", "node16", "--target", "es2020"];
    flags.push("--types", "node,vscode");
    const run = spawnSync(process.execPath, [tsc, ...flags, "extension.ts"], {
        cwd: work,
        encoding: "utf8",
    });
    process.stdout.write(run.stdout);
    process.stderr.write(run.stderr);
    if (run.status !== 0) {
        console.error(`tsc ${flags.join(" ")} failed on the README's VS Code snippet`);
    }
    process.exitCode = run.status ?? 1;
} finally {
    fs.rmSync(work, { recursive: true, force: true });
}
