// Compiles every module of a generated roblox-ts project to Luau, each on its own, the way
// `rbxtsc` builds a project: one program over the project, then roblox-ts's compile step once per
// module, so each module's diagnostics are its own (a failing module does not hide those of the
// modules after it, as one build would). Writes a JSON report to the given file:
//   { "declarations": [diagnostic], "modules": { "<file name>": { "diagnostics": [diagnostic],
//     "luau": bool } } }, a diagnostic being { "line": its 1-based line, if any, "text" }
//
//   node compile-project.mjs <project-dir> <report-file>
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [projectDir, reportFile] = process.argv.slice(2);
if (!projectDir || !reportFile) {
    console.error("usage: node compile-project.mjs <project-dir> <report-file>");
    process.exit(2);
}

const require = createRequire(path.join(path.resolve(projectDir), "node_modules", "roblox-ts", "package.json"));
const ts = require("typescript");
const { DEFAULT_PROJECT_OPTIONS } = require("./out/Shared/constants");
const { createProjectData } = require("./out/Project/functions/createProjectData");
const { createProjectProgram } = require("./out/Project/functions/createProjectProgram");
const { createPathTranslator } = require("./out/Project/functions/createPathTranslator");
const { compileFiles } = require("./out/Project/functions/compileFiles");

const formatHost = {
    getCanonicalFileName: (name) => name,
    getCurrentDirectory: () => path.resolve(projectDir),
    getNewLine: () => "\n",
};
const describe = (diagnostics) =>
    diagnostics.map((diagnostic) => ({
        line: diagnostic.file && diagnostic.file.getLineAndCharacterOfPosition(diagnostic.start).line + 1,
        text: ts.formatDiagnostic(diagnostic, formatHost).trimEnd(),
    }));

const tsConfigPath = path.resolve(projectDir, "tsconfig.json");
const data = createProjectData(tsConfigPath, { ...DEFAULT_PROJECT_OPTIONS });
const builder = createProjectProgram(data);
const program = builder.getProgram();
const pathTranslator = createPathTranslator(builder, data);

const report = { declarations: [], modules: {} };
for (const sourceFile of program.getSourceFiles()) {
    const inProject = !path.relative(data.projectPath, sourceFile.fileName).startsWith("..");
    if (!inProject || sourceFile.fileName.startsWith(data.nodeModulesPath)) continue;
    if (sourceFile.isDeclarationFile) {
        report.declarations.push(...describe(ts.getPreEmitDiagnostics(program, sourceFile)));
        continue;
    }
    const result = compileFiles(program, data, pathTranslator, [sourceFile]);
    const output = pathTranslator.getOutputPath(sourceFile.fileName);
    report.modules[path.basename(sourceFile.fileName)] = {
        diagnostics: describe(result.diagnostics),
        luau: !result.emitSkipped && fs.existsSync(output) && fs.statSync(output).size > 0,
    };
}
fs.writeFileSync(reportFile, JSON.stringify(report));
