// Which file packages/compiler/node/index.js loads.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const packageDir = fileURLToPath(new URL("../../../packages/compiler/node/", import.meta.url));

test("TOLV_ADDON naming a file that does not exist is an error naming it, not another build", () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "tolv-addon-"));
    try {
        const run = spawnSync(process.execPath, ["-e", `require(${JSON.stringify(packageDir)})`], {
            cwd: work,
            env: { ...process.env, TOLV_ADDON: "missing/tolv.node" },
            encoding: "utf8",
        });
        assert.notEqual(run.status, 0);
        const file = path.join(work, "missing", "tolv.node");
        assert.ok(run.stderr.includes(`Error: tolv.node not found at ${file}, which TOLV_ADDON names.`), run.stderr);
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
});
