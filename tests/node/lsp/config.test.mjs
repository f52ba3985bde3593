// Configuration the server cannot use is reported with window/showMessage: the library falls back
// to its defaults, and the user must learn why their own classes are flagged. Each warning comes
// before the answer of the message that brought the configuration, so the tests need no waiting.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startServer } from "./client.mjs";

const good = '{"theme":{"extend":{"colors":{"brand":"Color3.fromRGB(1, 2, 3)"}}}}';
const trailingComma = '{"theme":{"extend":{"colors":{"brand":"Color3.fromRGB(1, 2, 3)",}}}}';
const wrongType = '{\n  "theme": 5\n}';
const warning = (message) => ({ type: 2, message });

test("a configuration that cannot be read is reported once, naming its directory and position", async () => {
    const server = startServer();
    await server.initialize({
        configs: [
            { dir: "/w/app", json: trailingComma },
            { dir: "/w", json: good },
        ],
    });
    assert.deepEqual(server.shown, [
        warning(
            'tolv-rbxts cannot read the configuration for "/w/app": trailing comma at line 1 column 65. ' +
                "The built-in defaults apply there instead.",
        ),
    ]);

    const setConfigs = (configs) => server.connection.sendRequest("tolv-vedaz/setConfigs", { configs });
    await setConfigs([{ dir: "/w/app", json: trailingComma }]);
    assert.equal(server.shown.length, 1, "the same broken text again is not shown again");
    await setConfigs([
        { dir: "/w/app", json: trailingComma },
        { dir: "/w/lib", json: wrongType },
        { dir: "/w/lib", json: wrongType },
    ]);
    assert.deepEqual(server.shown.slice(1), [
        warning(
            'tolv-rbxts cannot read the configuration for "/w/lib": invalid type: integer `5`, expected ' +
                "struct ThemeConfigInput at line 2 column 12. The built-in defaults apply there instead.",
        ),
    ]);
    await setConfigs([{ dir: "/w", json: good }]);
    await setConfigs([{ dir: "/w/app", json: trailingComma }]);
    assert.equal(server.shown.length, 3, "broken again after a good configuration: shown again");
    assert.match(server.shown[2].message, /"\/w\/app": trailing comma/);
    assert.equal(server.logs.length, 2, "the log keeps its two messages");
    assert.equal(await server.stop(), 0);
});

test("initialization options that cannot be read are reported, naming the field", async () => {
    const cases = [
        [{ configs: [{ dir: "/w", json: {} }], inlayHints: true }, "`configs[0].json` is wrong (invalid type: map, expected a string)"],
        [{ configs: [{ dir: {}, json: good }] }, "`configs[0].dir` is wrong (invalid type: map, expected a string)"],
        [{ configs: [{ dir: "/w", json: good }], inlayHints: "yes" }, '`inlayHints` is wrong (invalid type: string "yes", expected a boolean)'],
        ["everything", 'they are wrong (invalid type: string "everything", expected struct InitializationOptions)'],
    ];
    for (const [options, fault] of cases) {
        const server = startServer();
        await server.initialize(options);
        assert.deepEqual(server.shown, [warning(`tolv-rbxts ignored the initialization options: ${fault}.`)]);
        const hints = await server.connection.sendRequest("textDocument/inlayHint", {
            textDocument: { uri: "file:///w/A.tsx" },
            range: { start: { line: 0, character: 0 }, end: { line: 1, character: 0 } },
        });
        assert.equal(hints, null, "the options stay ignored, the inlay-hint switch with them");
        assert.equal(await server.stop(), 0);
    }
});

test("good configurations and options show nothing", async () => {
    const server = startServer();
    await server.initialize({ workspaceRoot: "/w", configs: [{ dir: "/w", json: good }, { dir: "/x", json: "{}" }], inlayHints: true });
    await server.connection.sendRequest("tolv-vedaz/setConfigs", { configs: [{ dir: "/w", json: good }] });
    await server.connection.sendRequest("tolv-vedaz/setConfigs", { configs: [] });
    assert.deepEqual(server.shown, []);
    assert.equal(await server.stop(), 0);
});
