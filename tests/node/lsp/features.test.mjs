import { test } from "node:test";
import assert from "node:assert/strict";
import { startServer, sleep, positionAt } from "./client.mjs";

const uri = "file:///w/app/src/Panel.tsx";
const source = [
    'import React from "@rbxts/react";',
    'const label = "😀中文";',
    "export function Panel() {",
    "    return (",
    '        <frame className="p-4 bg-red-500 hovr:p-2">',
    '            <textlabel className="text-white p-4 rounded-md" Text={label} />',
    "        </frame>",
    "    );",
    "}",
    "",
].join("\n");
const at = (needle, extra = 0) => positionAt(source, source.indexOf(needle) + extra);
const doc = { uri };

async function opened() {
    const server = startServer();
    await server.initialize({ configs: [{ dir: "/w", json: "{}" }] }, { rootUri: "file:///w" });
    server.open(uri, source);
    const first = await server.nextPublish(uri);
    return { server, first };
}

test("didOpen publishes the server's own diagnostics at once", async () => {
    const { server, first } = await opened();
    assert.equal(first.version, 1);
    const bad = first.diagnostics.find((d) => d.data?.token === "hovr:p-2");
    assert.ok(bad, JSON.stringify(first.diagnostics));
    assert.equal(bad.source, "tolv-rbxts");
    assert.equal(typeof bad.code, "string");
    assert.deepEqual(bad.range.start, at("hovr:p-2"));
    assert.equal(await server.stop(), 0);
});

test("completion, hover and highlights answer in UTF-16 positions", async () => {
    const { server } = await opened();
    const list = await server.connection.sendRequest("textDocument/completion", {
        textDocument: doc,
        position: at("bg-red-500", 3),
    });
    assert.equal(list.isIncomplete, true);
    assert.ok(list.items.length > 0);
    assert.ok(list.items.every((item) => item.filterText === item.label));
    const outside = await server.connection.sendRequest("textDocument/completion", {
        textDocument: doc,
        position: { line: 0, character: 0 },
    });
    assert.equal(outside, null);

    const hover = await server.connection.sendRequest("textDocument/hover", {
        textDocument: doc,
        position: at("p-4", 1),
    });
    assert.equal(hover.contents.kind, "markdown");
    assert.match(hover.contents.value, /p-4/);
    assert.deepEqual(hover.range, { start: at("p-4"), end: at("p-4", 3) });

    const highlights = await server.connection.sendRequest("textDocument/documentHighlight", {
        textDocument: doc,
        position: at("p-4", 3),
    });
    const second = source.indexOf("p-4", source.indexOf("text-white"));
    assert.deepEqual(highlights, [
        { range: { start: at("p-4"), end: at("p-4", 3) }, kind: 1 },
        { range: { start: positionAt(source, second), end: positionAt(source, second + 3) }, kind: 1 },
    ]);
    assert.equal(await server.stop(), 0);
});

test("quick fixes repair a variant and remove the token; the sort action covers the document", async () => {
    const { server, first } = await opened();
    const diagnostic = first.diagnostics.find((d) => d.data?.token === "hovr:p-2");
    const actions = await server.connection.sendRequest("textDocument/codeAction", {
        textDocument: doc,
        range: diagnostic.range,
        context: { diagnostics: [diagnostic], only: ["quickfix"] },
    });
    const titles = actions.map((a) => a.title);
    assert.equal(titles[0], "Replace with `hover:p-2`");
    assert.equal(actions[0].isPreferred, true);
    assert.equal(titles.at(-1), "Remove `hovr:p-2`");
    assert.deepEqual(actions[0].edit.changes[uri], [{ range: diagnostic.range, newText: "hover:p-2" }]);

    const foreign = await server.connection.sendRequest("textDocument/codeAction", {
        textDocument: doc,
        range: diagnostic.range,
        context: { diagnostics: [{ ...diagnostic, source: "tolv-rbxts " }], only: ["quickfix"] },
    });
    assert.equal(foreign, null);
    const none = await server.connection.sendRequest("textDocument/codeAction", {
        textDocument: doc,
        range: diagnostic.range,
        context: { diagnostics: [], only: [] },
    });
    assert.equal(none, null);
    assert.equal(await server.stop(), 0);
});

test("a fix is not offered once the text at the diagnostic has changed", async () => {
    const { server, first } = await opened();
    const diagnostic = first.diagnostics.find((d) => d.data?.token === "hovr:p-2");
    server.connection.sendNotification("textDocument/didChange", {
        textDocument: { uri, version: 2 },
        contentChanges: [{ range: diagnostic.range, text: "hover:p-2" }],
    });
    const actions = await server.connection.sendRequest("textDocument/codeAction", {
        textDocument: doc,
        range: diagnostic.range,
        context: { diagnostics: [diagnostic], only: ["quickfix"] },
    });
    assert.equal(actions, null);
    assert.equal(await server.stop(), 0);
});

// A change that puts `token` before the first class of the source: each gets a diagnostic.
const insertion = (version, token) => [
    "textDocument/didChange",
    {
        textDocument: version === undefined ? { uri } : { uri, version },
        contentChanges: [{ range: { start: at("p-4"), end: at("p-4") }, text: `${token} ` }],
    },
];
const badTokens = (publication) => publication.diagnostics.map((d) => d.data?.token).filter((t) => t?.startsWith("hovr"));

// The debounce waits for every change of a burst. A delayed run whose change is no longer the
// document's newest publishes nothing, in whatever order the workers take the runs, so once the
// publication of the last change has come, nothing else of the burst is still to come.
test("debounced diagnostics: one publication after a burst, none after close", async () => {
    const { server } = await opened();
    const start = server.published.length;
    await server.burst([2, 3, 4].map((version) => insertion(version, `hovr${version}:p-2`)));
    const fourth = await server.nextPublish(uri, (p) => p.version === 4);
    assert.deepEqual(badTokens(fourth), ["hovr4:p-2", "hovr3:p-2", "hovr2:p-2", "hovr:p-2"]);

    await server.burst([
        ["textDocument/didChange", { textDocument: { uri, version: 5 }, contentChanges: [{ text: source }] }],
        ["textDocument/didClose", { textDocument: doc }],
    ]);
    await server.nextPublish(uri, (p) => p.diagnostics.length === 0);
    server.open(uri, source, 6);
    await server.nextPublish(uri, (p) => p.version === 6);
    await server.burst([insertion(7, "hovr7:p-2")]);
    await server.nextPublish(uri, (p) => p.version === 7);
    assert.deepEqual(
        server.published.slice(start).map((p) => p.version),
        [4, undefined, 6, 7],
        "nothing for version 5 of the closed document",
    );
    assert.equal(await server.stop(), 0);
});

test("two bursts of changes publish twice, each time for the burst's last version", async () => {
    const { server } = await opened();
    const start = server.published.length;
    for (const versions of [[2, 3, 4], [5, 6, 7]]) {
        await server.burst(versions.map((version) => insertion(version, `hovr${version}:p-2`)));
        await server.nextPublish(uri, (p) => p.version === versions.at(-1));
    }
    assert.deepEqual(
        server.published.slice(start).map((p) => p.version),
        [4, 7],
    );
    assert.equal(await server.stop(), 0);
});

// Clients that send no version, or the same one again, must not defeat the debounce.
test("a burst publishes once for its last change whatever versions the client sends", async () => {
    const { server } = await opened();
    const start = server.published.length;
    const bursts = [
        { versions: [null, null, null], published: undefined },
        { versions: [undefined, undefined, undefined], published: undefined },
        { versions: [9, 9, 9], published: 9 },
    ];
    let count = 0;
    for (const { versions } of bursts) {
        await server.burst(versions.map((version) => insertion(version, `hovr${++count}:p-2`)));
        const token = `hovr${count}:p-2`;
        await server.nextPublish(uri, (p) => badTokens(p)[0] === token);
    }
    const published = server.published.slice(start);
    assert.deepEqual(
        published.map((p) => [p.version, badTokens(p)[0], badTokens(p).length]),
        [
            [undefined, "hovr3:p-2", 4],
            [undefined, "hovr6:p-2", 7],
            [9, "hovr9:p-2", 10],
        ],
    );
    assert.equal(await server.stop(), 0);
});

test("inlay hints follow the switch; colours carry 32-bit channels", async () => {
    const { server } = await opened();
    const range = { start: { line: 0, character: 0 }, end: { line: 20, character: 0 } };
    assert.equal(await server.connection.sendRequest("textDocument/inlayHint", { textDocument: doc, range }), null);
    server.connection.sendNotification("workspace/didChangeConfiguration", {
        settings: { tolvVedaz: { inlayHints: { enabled: true } } },
    });
    const hints = await server.connection.sendRequest("textDocument/inlayHint", { textDocument: doc, range });
    assert.ok(hints.length > 0);
    assert.ok(hints.every((h) => h.label.startsWith(" \u2192 ") && h.kind === 1 && h.paddingLeft === false));

    // The entry of /w holds an empty theme; without entries the built-in colours apply.
    const republished = server.nextPublish(uri, (p) => !p.diagnostics.some((d) => d.code === "unknown-theme-key"));
    assert.equal(await server.connection.sendRequest("tolv-vedaz/setConfigs", { configs: [] }), null);
    await republished;

    const colors = await server.connection.sendRequest("textDocument/documentColor", { textDocument: doc });
    const red = colors.find((c) => c.range.start.line === at("bg-red-500").line && c.range.start.character === at("bg-red-500").character);
    assert.ok(red, JSON.stringify(colors));
    const presentations = await server.connection.sendRequest("textDocument/colorPresentation", {
        textDocument: doc,
        color: red.color,
        range: red.range,
    });
    assert.equal(presentations[0].label, "bg-red-500");
    assert.ok(presentations.length >= 1 && presentations.length <= 4);
    assert.equal(await server.stop(), 0);
});

test("setConfigs replaces the entries and re-publishes; bad params are refused", async () => {
    const { server, first } = await opened();
    assert.ok(first.diagnostics.some((d) => d.code === "unknown-theme-key"), "the empty theme of /w knows no red");
    for (const params of [{ configs: null }, { configs: {} }, "x", { configs: [{ dir: "/w" }] }]) {
        const error = await server.connection.sendRequest("tolv-vedaz/setConfigs", params).catch((e) => e);
        assert.equal(error.code, -32602, JSON.stringify(params));
    }
    const count = server.published.length;
    assert.equal(await server.connection.sendRequest("tolv-vedaz/setConfigs", {}), null);
    const republished = server.published.slice(count).filter((p) => p.uri === uri);
    assert.equal(republished.length, 1, "published before the answer");
    assert.ok(!republished[0].diagnostics.some((d) => d.code === "unknown-theme-key"));

    const before = server.published.length;
    server.connection.sendNotification("workspace/didChangeWatchedFiles", { changes: [] });
    await server.nextPublish(uri, (p) => server.published.indexOf(p) >= before);
    assert.equal(await server.stop(), 0);
});

test("a didChange for a document that is not open starts from its last full text", async () => {
    const server = startServer();
    await server.initialize();
    const other = "file:///w/Other.tsx";
    const text = '<frame className="p-4 p-4" />';
    server.connection.sendNotification("textDocument/didChange", {
        textDocument: { uri: other, version: 7 },
        contentChanges: [
            { range: { start: { line: 0, character: 0 }, end: { line: 0, character: 0 } }, text: "lost" },
            { text },
            { range: { start: { line: 0, character: 0 }, end: { line: 0, character: 0 } }, text: "😀\n" },
        ],
    });
    const published = await server.nextPublish(other);
    assert.equal(published.version, 7);
    const final = "😀\n" + text;
    const highlights = await server.connection.sendRequest("textDocument/documentHighlight", {
        textDocument: { uri: other },
        position: positionAt(final, final.indexOf("p-4")),
    });
    assert.deepEqual(
        highlights.map((h) => h.range.start),
        [positionAt(final, final.indexOf("p-4")), positionAt(final, final.lastIndexOf("p-4"))],
    );
    assert.equal(await server.stop(), 0);
});

test("colour presentations keep the token's opacity modifier", async () => {
    const server = startServer();
    await server.initialize();
    const file = "file:///w/Tint.tsx";
    const text = '<frame className="hover:bg-red-500/50" />';
    server.open(file, text);
    await server.nextPublish(file);
    const [color] = await server.connection.sendRequest("textDocument/documentColor", { textDocument: { uri: file } });
    assert.ok(color);
    const present = (picked) =>
        server.connection.sendRequest("textDocument/colorPresentation", {
            textDocument: { uri: file },
            color: picked,
            range: color.range,
        });
    const other = await present({ red: 0, green: 0, blue: 1, alpha: 1 });
    assert.ok(other.length >= 2 && other.length <= 4);
    for (const candidate of other.slice(0, -1)) {
        assert.match(candidate.label, /^hover:bg-[a-z]+-\d+\/50$/);
        assert.deepEqual(candidate.textEdit, { range: color.range, newText: candidate.label });
        assert.notEqual(candidate.label, "hover:bg-red-500/50");
    }
    assert.deepEqual(other.at(-1), { label: "hover:bg-red-500/50" });
    const same = await present(color.color);
    assert.deepEqual(same[0], { label: "hover:bg-red-500/50" });
    const none = await present({ red: 0, green: 0, blue: 0, alpha: 1 }).then(() =>
        server.connection.sendRequest("textDocument/colorPresentation", {
            textDocument: { uri: file },
            color: color.color,
            range: { start: color.range.start, end: color.range.start },
        }),
    );
    assert.deepEqual(none, []);
    assert.equal(await server.stop(), 0);
});
