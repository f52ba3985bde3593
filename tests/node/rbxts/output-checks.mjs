// Checks of a transformed module's JSX that a type checker does not make on its own: every
// element carries each attribute name once, the `__tolvRem` payload names only properties the
// element carries, and the Roblox properties that reach a host without type checking (values
// cast `as never`, the properties of `__tolvRules` entries) are listed so that the caller can
// check them against the host's Roblox class.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import ts from "typescript";

const here = path.dirname(fileURLToPath(import.meta.url));
const robloxTypes = path.resolve(here, "..", "node_modules", "@rbxts", "types", "include", "generated", "None.d.ts");

const hostElementName = "TolvRuntimeHost";
// Properties the run time reads itself and never sets on an instance.
const pseudoProperties = new Set(["SizeX", "SizeY"]);

// The Roblox class of each JSX tag, which is the class name in lower case (`frame`: Frame).
export function robloxClassesByTag() {
    const text = fs.readFileSync(robloxTypes, "utf8");
    const file = ts.createSourceFile(robloxTypes, text, ts.ScriptTarget.Latest, false, ts.ScriptKind.TS);
    const creatable = file.statements.find(
        (statement) => ts.isInterfaceDeclaration(statement) && statement.name.text === "CreatableInstances",
    );
    if (!creatable) throw new Error(`no CreatableInstances in ${robloxTypes}`);
    const classes = new Map();
    for (const member of creatable.members) classes.set(member.name.text.toLowerCase(), member.name.text);
    return classes;
}

function jsxElements(file) {
    const found = [];
    const visit = (node) => {
        if (ts.isJsxOpeningElement(node) || ts.isJsxSelfClosingElement(node)) found.push(node);
        ts.forEachChild(node, visit);
    };
    visit(file);
    return found;
}

function attributes(element) {
    return element.attributes.properties.filter(ts.isJsxAttribute).map((attribute) => ({
        name: attribute.name.getText(),
        value: attribute.initializer && ts.isJsxExpression(attribute.initializer) ? attribute.initializer.expression : undefined,
    }));
}

function isNeverCast(expression) {
    let inner = expression;
    while (inner && ts.isParenthesizedExpression(inner)) inner = inner.expression;
    return inner !== undefined && ts.isAsExpression(inner) && inner.type.kind === ts.SyntaxKind.NeverKeyword;
}

// The intrinsic tag an element stands for: its own, or the `__tolvTag` string of a run-time
// host. A component (a run-time host of a component included) has none.
function hostTag(element, attrs) {
    const tag = element.tagName.getText();
    if (tag !== hostElementName) return /^[a-z][a-z0-9]*$/.test(tag) ? tag : undefined;
    const value = attrs.find((attribute) => attribute.name === "__tolvTag")?.value;
    return value && ts.isStringLiteral(value) ? value.text : undefined;
}

function payload(value, name, where) {
    try {
        return JSON.parse(value.getText());
    } catch (error) {
        throw new Error(`${where}: the ${name} payload is not a JSON literal: ${error.message}`);
    }
}

// Reads the transformed code of one module: the faults found in its attributes, and the
// (tag, property, origin) records whose properties must exist on the tag's Roblox class.
export function inspectOutput(code, fileName) {
    const file = ts.createSourceFile(fileName, code, ts.ScriptTarget.Latest, true, ts.ScriptKind.TSX);
    const faults = [];
    const hostProperties = [];
    for (const element of jsxElements(file)) {
        const { line } = file.getLineAndCharacterOfPosition(element.getStart());
        const where = `${fileName}:${line + 1} <${element.tagName.getText()}>`;
        const attrs = attributes(element);
        const names = attrs.map((attribute) => attribute.name);

        const repeated = [...new Set(names.filter((name, index) => names.indexOf(name) !== index))];
        if (repeated.length > 0) faults.push(`${where} carries ${repeated.join(", ")} more than once`);

        const rem = attrs.find((attribute) => attribute.name === "__tolvRem");
        if (rem?.value) {
            const missing = payload(rem.value, "__tolvRem", where).filter((name) => !names.includes(name));
            if (missing.length > 0) faults.push(`${where} lists ${missing.join(", ")} in __tolvRem but does not carry it`);
        }

        const tag = hostTag(element, attrs);
        if (!tag) continue;
        const check = (checkedTag, property, origin) => {
            if (!pseudoProperties.has(property)) hostProperties.push({ tag: checkedTag, property, origin: `${where} ${origin}` });
        };
        for (const attribute of attrs) {
            if (isNeverCast(attribute.value)) check(tag, attribute.name, "cast attribute");
        }
        const rules = attrs.find((attribute) => attribute.name === "__tolvRules");
        for (const rule of rules?.value ? payload(rules.value, "__tolvRules", where) : []) {
            for (const prop of rule.effects.props) check(tag, prop.name, "__tolvRules property");
            for (const helper of rule.effects.helpers) {
                for (const prop of helper.props) check(helper.tag, prop.name, "__tolvRules helper property");
            }
        }
    }
    return { faults, hostProperties };
}

// A TypeScript file whose line n (from 1) fails to type-check exactly when the property of
// record n does not exist on its Roblox class; a record of a tag that names no class is a fault.
export function hostPropertyProbe(records, classes) {
    const lines = records.map(({ tag, property }, index) => {
        const className = classes.get(tag);
        const type = className ? `WritableInstanceProperties<${className}>` : `{ /* no Roblox class ${tag} */ }`;
        return `export type Probe${index} = ${type}[${JSON.stringify(property)}];`;
    });
    return lines.join("\n") + "\n";
}
