// Loads the native add-on: the one named by TOLV_ADDON, else tolv.node beside this file (a
// packaged install), else the newer of the repository's builds of it, scripts/build-addon's and
// scripts/test's (the older may predate the sources).
"use strict";
const fs = require("node:fs");
const path = require("node:path");

const named = process.env.TOLV_ADDON && path.resolve(process.env.TOLV_ADDON);
// Another build in its place would answer for sources the caller did not mean.
if (named && !fs.existsSync(named)) {
    throw new Error(`tolv.node not found at ${named}, which TOLV_ADDON names.`);
}
const packaged = [named, path.join(__dirname, "tolv.node")].filter(Boolean);
const builds = ["server", "release"].map((folder) =>
    path.join(__dirname, "..", "..", "..", "build", folder, "tolv.node"),
);

const newest = builds
    .filter((build) => fs.existsSync(build))
    .sort((a, b) => fs.statSync(b).mtimeMs - fs.statSync(a).mtimeMs)[0];
const found = packaged.find((candidate) => fs.existsSync(candidate)) ?? newest;
if (!found) {
    throw new Error(
        `tolv.node not found; looked at: ${[...packaged, ...builds].join(", ")}. ` +
            "Run scripts/build-addon to build it.",
    );
}
module.exports = require(found);
