// Loads the native add-on: the one named by TOLV_ADDON, else the newest of tolv.node beside this
// file (scripts/build-addon puts it there, and an installed copy of the package carries it) and,
// in the repository, its builds by scripts/build-addon and scripts/test (the older may predate the
// sources).
"use strict";
const fs = require("node:fs");
const path = require("node:path");

function addonFile() {
    const named = process.env.TOLV_ADDON;
    if (named) {
        const file = path.resolve(named);
        // Another build in its place would answer for sources the caller did not mean.
        if (!fs.existsSync(file)) {
            throw new Error(`tolv.node not found at ${file}, which TOLV_ADDON names.`);
        }
        return file;
    }
    const root = path.join(__dirname, "..", "..", "..");
    // An installed copy (node_modules/@vedaz/tolv-compiler) has no repository around it.
    const inRepository = path.relative(root, __dirname) === path.join("packages", "compiler", "node");
    const builds = ["server", "release"].map((folder) => path.join(root, "build", folder, "tolv.node"));
    const candidates = [path.join(__dirname, "tolv.node"), ...(inRepository ? builds : [])];
    const newest = candidates
        .filter((candidate) => fs.existsSync(candidate))
        .sort((a, b) => fs.statSync(b).mtimeMs - fs.statSync(a).mtimeMs)[0];
    if (!newest) {
        throw new Error(
            `tolv.node not found; looked at: ${candidates.join(", ")}. Run scripts/build-addon to build it.`,
        );
    }
    return newest;
}

module.exports = require(addonFile());
