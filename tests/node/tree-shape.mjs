// The shape of a TypeScript syntax tree as a flat list of words: node kinds in depth-first order
// with the texts that make two trees differ in meaning (names, literal texts, declaration kinds).
// Positions, comments, parentheses and the layout of JSX text are left out, so a source and a
// faithful reprint of it have the same shape.
import ts from 'typescript';

const textKinds = new Set([
    ts.SyntaxKind.Identifier,
    ts.SyntaxKind.PrivateIdentifier,
    ts.SyntaxKind.StringLiteral,
    ts.SyntaxKind.NumericLiteral,
    ts.SyntaxKind.BigIntLiteral,
    ts.SyntaxKind.RegularExpressionLiteral,
    ts.SyntaxKind.NoSubstitutionTemplateLiteral,
    ts.SyntaxKind.TemplateHead,
    ts.SyntaxKind.TemplateMiddle,
    ts.SyntaxKind.TemplateTail,
]);

const parenthesisKinds = new Set([ts.SyntaxKind.ParenthesizedExpression, ts.SyntaxKind.ParenthesizedType]);

const declarationFlags =
    ts.NodeFlags.Let | ts.NodeFlags.Const | ts.NodeFlags.Using | ts.NodeFlags.Namespace | ts.NodeFlags.GlobalAugmentation;

// JSX text as it reaches the element: lines trimmed, blank lines dropped, the rest joined by spaces.
function jsxTextMeaning(text) {
    return text
        .split(/\r\n|\r|\n/)
        .map((line, i, lines) => {
            let part = line.replace(/\t/g, ' ');
            if (i > 0) part = part.replace(/^ +/, '');
            if (i < lines.length - 1) part = part.replace(/ +$/, '');
            return part;
        })
        .filter((part, i, parts) => part !== '' || parts.length === 1)
        .join(' ');
}

function describe(node) {
    const kind = ts.SyntaxKind[node.kind];
    if (textKinds.has(node.kind)) return `${kind}:${JSON.stringify(node.text)}`;
    if (node.kind === ts.SyntaxKind.JsxText) return `${kind}:${JSON.stringify(jsxTextMeaning(node.text))}`;
    const flags = node.flags & declarationFlags;
    return flags ? `${kind}#${flags}` : kind;
}

export function treeShape(sourceFile) {
    const words = [];
    const visit = (node) => {
        if (node.kind === ts.SyntaxKind.JsxText && node.containsOnlyTriviaWhiteSpaces) return;
        if (!parenthesisKinds.has(node.kind)) words.push(describe(node));
        ts.forEachChild(node, visit);
        if (!parenthesisKinds.has(node.kind)) words.push(')');
    };
    visit(sourceFile);
    return words;
}

export function parseWithTypeScript(fileName, text) {
    const kind = fileName.endsWith('.tsx') ? ts.ScriptKind.TSX : ts.ScriptKind.TS;
    return ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, false, kind);
}

export function firstSyntaxError(sourceFile) {
    const diagnostic = sourceFile.parseDiagnostics[0];
    if (!diagnostic) return null;
    const { line, character } = sourceFile.getLineAndCharacterOfPosition(diagnostic.start);
    return `${line + 1}:${character + 1}: ${ts.flattenDiagnosticMessageText(diagnostic.messageText, ' ')}`;
}

// Where two shapes first part, with a little of each around it; null when they are equal.
export function shapeDifference(expected, actual) {
    const length = Math.min(expected.length, actual.length);
    let i = 0;
    while (i < length && expected[i] === actual[i]) i++;
    if (i === expected.length && i === actual.length) return null;
    const around = (words) => words.slice(Math.max(0, i - 6), i + 6).join(' ');
    return `word ${i}:\n      source:  ${around(expected)}\n      printed: ${around(actual)}`;
}
