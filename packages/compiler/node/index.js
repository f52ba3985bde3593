// Loads the native add-on: the one named by TOLV_ADDON, else tolv.node beside this file (a
// packaged install), else the repository's release build.
"use strict";
const fs = require("node:fs");
const path = require("node:path");

const candidates = [
    process.env.TOLV_ADDON && path.resolve(process.env.TOLV_ADDON),
    path.join(__dirname, "tolv.node"),
    path.join(__dirname, "..", "..", "..", "build", "release", "tolv.node"),
].filter(Boolean);

const found = candidates.find((candidate) => fs.existsSync(candidate));
if (!found) {
    throw new Error(`tolv.node not found; looked at: ${candidates.join(", ")}. Run scripts/test to build it.`);
}
module.exports = require(found);
