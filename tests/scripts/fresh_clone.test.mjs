// A new user's first starts, on a fresh clone of the committed repository: two editors start
// scripts/run-server 0.3 s apart and both servers answer; a start whose build folder lost its
// build.ninja configures again; scripts/build-addon then builds the add-on beside the server and
// into its package folder, the README's js examples run, and another project installs that folder
// with npm. Standard error may carry the build's progress and the server's start-up line, nothing
// else: an editor logs each of its lines as an error. The clone builds with GCC and warnings as
// errors, so this is also the check that what is shipped builds clean at the optimisation level of
// those scripts (-O3), where GCC warns of more than at -O2.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tolv-fresh-clone-"));
const clone = path.join(work, "repo");
const environment = { ...process.env, CXX: "g++", CXXFLAGS: "-Werror" };
delete environment.TOLV_ADDON;

// Every script started here leads a process group of its own, stopped at the end with what it
// started: a build still running when a step failed. Ninja stops its compilers, which run in
// process groups of their own, when it is terminated, not when it is killed.
const children = [];
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
async function stop(child) {
    const signal = (name) => {
        try {
            process.kill(-child.pid, name);
            return true;
        } catch {
            return false; // the group has ended
        }
    };
    signal("SIGTERM");
    for (let waited = 0; waited < 30_000 && signal(0); waited += 100) await sleep(100);
    signal("SIGKILL");
}
after(async () => {
    await Promise.all(children.map(stop));
    fs.rmSync(work, { recursive: true, force: true, maxRetries: 10, retryDelay: 500 });
});

const minutes = 60_000;
const progress = [
    /^-- /, // CMake configuring
    /^\[\d+\/\d+\] /, // Ninja's steps
    /^ninja: no work to do\.$/,
    /^(run-server|build-addon): waiting for another build in build\/server$/,
    /^tolv-rbxts-lsp: starting stdio LSP server$/,
];

// `promise`, or a failure naming `what` once `milliseconds` have passed.
function within(milliseconds, promise, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${what}: no answer in ${milliseconds} ms`)), milliseconds);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// scripts/run-server as an editor starts it, with an LSP client on its standard input and output.
class Server {
    constructor() {
        this.child = spawn(path.join(clone, "scripts", "run-server"), [], {
            cwd: work,
            env: environment,
            detached: true,
        });
        this.stderr = "";
        this.child.stderr.setEncoding("utf8").on("data", (text) => (this.stderr += text));
        this.input = Buffer.alloc(0);
        this.answers = new Map();
        this.child.stdout.on("data", (chunk) => this.read(chunk));
        this.exit = new Promise((resolve) => this.child.on("exit", (code, signal) => resolve({ code, signal })));
        children.push(this.child);
    }

    read(chunk) {
        this.input = Buffer.concat([this.input, chunk]);
        for (;;) {
            const headerEnd = this.input.indexOf("\r\n\r\n");
            if (headerEnd < 0) return;
            const length = Number(/Content-Length: *(\d+)/i.exec(this.input.subarray(0, headerEnd).toString())[1]);
            const bodyStart = headerEnd + 4;
            if (this.input.length < bodyStart + length) return;
            const message = JSON.parse(this.input.subarray(bodyStart, bodyStart + length).toString("utf8"));
            this.input = this.input.subarray(bodyStart + length);
            if (!("method" in message)) this.answers.get(message.id)?.(message);
        }
    }

    send(message) {
        const body = JSON.stringify({ jsonrpc: "2.0", ...message });
        this.child.stdin.write(`Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`);
    }

    request(id, method, params, milliseconds) {
        const answer = new Promise((resolve, reject) => {
            this.answers.set(id, resolve);
            this.exit.then(({ code, signal }) =>
                reject(new Error(`the server ended (${signal ?? code}) before answering ${method}:\n${this.stderr}`)),
            );
        });
        this.send({ id, method, params });
        return within(milliseconds, answer, method);
    }

    // Initialize, shutdown and exit, as an editor's session begins and ends.
    async session(initializeMilliseconds) {
        const initialized = await this.request(
            1,
            "initialize",
            { processId: process.pid, rootUri: null, capabilities: {} },
            initializeMilliseconds,
        );
        assert.equal(typeof initialized.result?.capabilities, "object", JSON.stringify(initialized));
        assert.equal((await this.request(2, "shutdown", null, minutes)).result, null);
        this.send({ method: "exit" });
        assert.deepEqual(await within(minutes, this.exit, "exit"), { code: 0, signal: null });
    }
}

// Fails where `stderr` has a line that is neither the build's progress, the server's start-up
// line, nor one of `more`.
function assertQuiet(stderr, who, more = []) {
    const expected = [...progress, ...more];
    const unexpected = stderr.split("\n").filter((line) => line !== "" && !expected.some((p) => p.test(line)));
    assert.deepEqual(unexpected, [], `${who} printed more than progress:\n${stderr}`);
}

// Runs one of the clone's scripts to its end, and gives back what it printed.
function runScript(name, milliseconds) {
    return within(
        milliseconds,
        new Promise((resolve, reject) => {
            const child = spawn(path.join(clone, "scripts", name), [], { cwd: work, env: environment, detached: true });
            children.push(child);
            let stdout = "";
            let stderr = "";
            child.stdout.setEncoding("utf8").on("data", (text) => (stdout += text));
            child.stderr.setEncoding("utf8").on("data", (text) => (stderr += text));
            child.on("error", reject);
            child.on("close", (code, signal) => {
                if (code === 0) resolve({ stdout, stderr });
                else reject(new Error(`${name} ended (${signal ?? code}):\n${stderr}`));
            });
        }),
        name,
    );
}

test("a fresh clone of the committed repository", () => {
    execFileSync("git", ["clone", "--quiet", root, clone], { stdio: ["ignore", "ignore", "inherit"] });
    assert.ok(fs.existsSync(path.join(clone, "scripts", "run-server")));
});

test("two first starts 0.3 s apart: one builds, the other waits, both serve", async () => {
    const first = new Server();
    await sleep(300);
    const second = new Server();
    // Both sessions end, or time out, before the test does: a failed start leaves the other's
    // build to finish rather than to run on into the next test.
    const sessions = await Promise.allSettled([first.session(15 * minutes), second.session(15 * minutes)]);
    for (const session of sessions) if (session.status === "rejected") throw session.reason;
    assertQuiet(first.stderr, "the first start");
    assertQuiet(second.stderr, "the second start");
});

test("a start whose build folder has a cache but no build.ninja configures again", async () => {
    fs.rmSync(path.join(clone, "build", "server", "build.ninja"));
    const server = new Server();
    await server.session(5 * minutes);
    assertQuiet(server.stderr, "the start");
    assert.match(server.stderr, /^-- Build files have been written to/m);
});

const packageDir = path.join(clone, "packages", "compiler", "node");

test("build-addon builds the add-on beside the server, into the package folder, and the README's examples run", async () => {
    const addon = path.join(packageDir, "tolv.node");
    const built = await runScript("build-addon", 10 * minutes);
    assert.equal(built.stdout, `${addon}\n`);
    assert.deepEqual(fs.readFileSync(addon), fs.readFileSync(path.join(clone, "build", "server", "tolv.node")));
    const status = execFileSync("git", ["status", "--porcelain"], { cwd: clone, encoding: "utf8" });
    assert.equal(status, "", "the package folder's copy would be committed");
    // npm installs the Node-API headers, and no other package.
    assertQuiet(built.stderr, "build-addon", [/^added 1 package in [\d.]+m?s$/]);
    assert.match(built.stderr, /^added 1 package/m);

    const again = await runScript("build-addon", minutes);
    assert.equal(again.stdout, built.stdout);
    assertQuiet(again.stderr, "build-addon again");
    assert.doesNotMatch(again.stderr, /^(-- |added )/m, "configured or installed again");
    assert.match(again.stderr, /^ninja: no work to do\.$/m);

    // Every js example of the README, as the clone's README.md holds it; the first is the
    // transform's.
    const readme = fs.readFileSync(path.join(clone, "README.md"), "utf8");
    const examples = [...readme.matchAll(/^```js\n([\s\S]*?)^```$/gm)].map((match) => match[1]);
    assert.ok(examples.length >= 2, "README.md lacks the js examples of the transform and the editor functions");
    const outputs = examples.map((example) =>
        execFileSync(process.execPath, ["-e", example], { cwd: clone, env: environment, encoding: "utf8" }),
    );
    for (const output of outputs) assert.notEqual(output, "", "an example printed nothing");
    assert.match(outputs[0], /<frame BackgroundColor3=\{Color3\.fromRGB\(1, 2, 3\)\}/);
    assert.match(outputs[0], /<uicorner /);
});

test("another project installs the package folder, linked as npm does or copied as a packed package is", () => {
    for (const how of [[], ["--install-links"]]) {
        const project = fs.mkdtempSync(path.join(work, "project-"));
        const npm = ["install", "--no-audit", "--no-fund", "--loglevel=error", ...how, packageDir];
        execFileSync("npm", npm, { cwd: project, env: environment, stdio: ["ignore", "ignore", "inherit"] });
        const installed = path.join(project, "node_modules", "@vedaz", "tolv-compiler");
        assert.ok(fs.existsSync(path.join(installed, "tolv.node")), `npm ${npm.join(" ")} left out tolv.node`);
        const script = 'console.log(require("@vedaz/tolv-compiler").implementationKind())';
        const kind = execFileSync(process.execPath, ["-e", script], { cwd: project, env: environment, encoding: "utf8" });
        assert.equal(kind, "native\n");
    }
});
