// Thousands of random incremental edits, astral characters and line breaks included: the server's
// view of the text must stay the client's.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startServer, positionAt } from "./client.mjs";

const uri = "file:///w/Random.tsx";
const pieces = ["a", "b", "p-4", " ", "  ", "😀", "中", "é", "x-1", "q"];
const fillers = ["\n", "\r\n", "// 😀\n", "// 中文\r\n", "//z\r\n"];

function seeded(seed) {
    return () => {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        return seed / 2147483648;
    };
}

// Edits stay inside the class strings, or add comment lines at the top.
function classSpans(text) {
    const spans = [];
    const pattern = /className="([^"]*)"/g;
    for (let m; (m = pattern.exec(text)); ) spans.push({ start: m.index + 11, end: m.index + 11 + m[1].length });
    return spans;
}

function tokensOf(text) {
    const tokens = [];
    for (const span of classSpans(text)) {
        const value = text.slice(span.start, span.end);
        for (let m, pattern = /[^ \t\n\r\f]+/g; (m = pattern.exec(value)); ) {
            tokens.push({ token: m[0], start: span.start + m.index, end: span.start + m.index + m[0].length });
        }
    }
    return tokens;
}

test("random incremental edits keep the server's text equal to the client's", async () => {
    const server = startServer();
    await server.initialize();
    let text = '// head\nconst x = 1;\n<frame className="p-4 a">\n    <textlabel className="b p-4" />\n</frame>;\n';
    server.open(uri, text);
    const random = seeded(7);
    for (let version = 2; version < 2000; version++) {
        const spans = classSpans(text);
        let start, end, insert;
        if (random() < 0.7) {
            const span = spans[Math.floor(random() * spans.length)];
            start = span.start + Math.floor(random() * (span.end - span.start + 1));
            end = Math.min(span.end, start + Math.floor(random() * 3));
            insert = pieces[Math.floor(random() * pieces.length)];
        } else {
            start = 0;
            end = 0;
            insert = fillers[Math.floor(random() * fillers.length)];
        }
        // Never split a surrogate pair or a CR LF.
        const splits = (i) =>
            (i > 0 && /[\uDC00-\uDFFF]/.test(text[i]) ) || (text[i - 1] === "\r" && text[i] === "\n");
        if (splits(start) || splits(end)) continue;
        const range = { start: positionAt(text, start), end: positionAt(text, end) };
        text = text.slice(0, start) + insert + text.slice(end);
        server.connection.sendNotification("textDocument/didChange", {
            textDocument: { uri, version },
            contentChanges: [{ range, text: insert }],
        });
    }
    const tokens = tokensOf(text);
    const checked = new Set();
    for (const { token, start } of tokens) {
        if (checked.has(token)) continue;
        checked.add(token);
        const highlights = await server.connection.sendRequest("textDocument/documentHighlight", {
            textDocument: { uri },
            position: positionAt(text, start),
        });
        const expected = tokens
            .filter((t) => t.token === token)
            .map((t) => ({ range: { start: positionAt(text, t.start), end: positionAt(text, t.end) }, kind: 1 }));
        assert.deepEqual(highlights, expected, `token ${token}`);
    }
    assert.equal(await server.stop(), 0);
});

// A version the server cannot keep must not cost the user the change that came with it: the text
// is changed, its diagnostics carry no version, and the user is told once for each document.
test("a change whose version is not a 32-bit integer is applied without a version", async () => {
    const server = startServer();
    await server.initialize();
    const text = '<frame className="p-4" />';
    const afterP4 = positionAt(text, text.indexOf("p-4") + 3);
    const insert = (uri, version, token) =>
        server.connection.sendNotification("textDocument/didChange", {
            textDocument: { uri, version },
            contentChanges: [{ range: { start: afterP4, end: afterP4 }, text: ` ${token}` }],
        });
    const versions = [2147483648, -2147483649, 1.5, "3", 1e300];
    for (const [i, version] of versions.entries()) {
        const uri = `file:///w/Version${i}.tsx`;
        server.open(uri, text);
        await server.nextPublish(uri);
        insert(uri, version, "bg-red-500");
        insert(uri, version, "hovr:p-2");
        const final = '<frame className="p-4 hovr:p-2 bg-red-500" />';
        const hover = await server.connection.sendRequest("textDocument/hover", {
            textDocument: { uri },
            position: positionAt(final, final.indexOf("bg-red-500") + 1),
        });
        assert.match(JSON.stringify(hover), /BackgroundColor3/, `version ${version}`);
        const published = await server.nextPublish(uri, (p) => p.diagnostics.length > 0);
        assert.equal(published.version, undefined);
        assert.deepEqual(published.diagnostics.map((d) => d.data.token), ["hovr:p-2"]);
    }
    const warnings = server.logs.filter((log) => log.type === 2);
    assert.equal(warnings.length, versions.length, JSON.stringify(warnings));
    assert.match(warnings[0].message, /version 2147483648 of "file:\/\/\/w\/Version0.tsx"/);
    assert.equal(await server.stop(), 0);
});
