// The two small roblox-ts projects that transformed modules are compiled in, one per output
// target. Each is a folder with its package.json, tsconfig.json and Rojo project file, the test
// tooling's node_modules linked in, and under src/tolv/ the declarations of the run-time
// packages, which tsconfig `paths` maps the imports to (so the compiler emits those imports).
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const typesDir = path.join(here, "types");
const nodeModules = path.resolve(here, "..", "node_modules");

export const targets = {
    react: {
        jsxFactory: "React.createElement",
        jsxFragmentFactory: "React.Fragment",
        runtime: { module: "@vedaz/tolv-runtime", file: "tolv-runtime.d.ts" },
        declarations: ["react-uishadow.d.ts"],
    },
    vide: {
        jsxFactory: "Vide.jsx",
        jsxFragmentFactory: "Vide.Fragment",
        runtime: { module: "@vedaz/tolv-runtime-vide", file: "tolv-runtime-vide.d.ts" },
        declarations: [],
    },
};

// The motion driver that the modules' configurations name.
const motionDriver = { module: "motion", file: "motion.d.ts" };

function writeJson(file, value) {
    fs.writeFileSync(file, JSON.stringify(value, null, 4) + "\n");
}

// Lays out the project of `targetName` in `dir` and gives back its source folder.
export function createProject(dir, targetName) {
    const target = targets[targetName];
    const src = path.join(dir, "src");
    fs.mkdirSync(path.join(src, "tolv"), { recursive: true });
    fs.symlinkSync(nodeModules, path.join(dir, "node_modules"), "dir");

    const declarations = ["tolv-runtime-common.d.ts", target.runtime.file, motionDriver.file, ...target.declarations];
    for (const file of declarations) fs.copyFileSync(path.join(typesDir, file), path.join(src, "tolv", file));

    writeJson(path.join(dir, "package.json"), { name: `tolv-${targetName}-check`, private: true });
    writeJson(path.join(dir, "tsconfig.json"), {
        compilerOptions: {
            allowSyntheticDefaultImports: true,
            downlevelIteration: true,
            jsx: "react",
            jsxFactory: target.jsxFactory,
            jsxFragmentFactory: target.jsxFragmentFactory,
            module: "commonjs",
            moduleResolution: "Node",
            moduleDetection: "force",
            noLib: true,
            strict: true,
            target: "ESNext",
            typeRoots: ["node_modules/@rbxts"],
            rootDir: "src",
            outDir: "out",
            baseUrl: "src",
            paths: {
                [target.runtime.module]: [`tolv/${target.runtime.file}`],
                [motionDriver.module]: [`tolv/${motionDriver.file}`],
            },
        },
    });
    writeJson(path.join(dir, "default.project.json"), {
        name: `tolv-${targetName}-check`,
        tree: {
            $className: "DataModel",
            ReplicatedStorage: {
                rbxts_include: {
                    $path: "include",
                    node_modules: { $className: "Folder", "@rbxts": { $path: "node_modules/@rbxts" } },
                },
                TS: { $path: "out" },
            },
        },
    });
    return src;
}
