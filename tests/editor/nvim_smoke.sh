#!/usr/bin/env bash
# Runs the README's Neovim set-up, taken from README.md as a user would copy it, as the init.lua of
# headless Neovim against the server named by the first argument: in a project with a
# tolv.config.json, from a subfolder of it, and in a folder without one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
work="$(cd "$work" && pwd -P)" # as Neovim names the working directory

# The first Lua block of the README. Its command, scripts/run-server, would build a server of its
# own in build/server; the test runs the build under test instead, so that command is the one line
# that changes.
snippet="$(awk '/^```lua$/ { inside = 1; next } inside && /^```$/ { exit } inside' \
    "$here/../../README.md")"
command='"/path/to/tolv-rbxts/scripts/run-server"'
if [[ "$snippet" != *"$command"* ]]; then
    echo "nvim smoke: README.md has no Lua block that starts $command" >&2
    exit 1
fi
printf '%s\n' "${snippet//"$command"/"\"$server\""}" >"$work/init.lua"

# The project's colour `brand` is known only where its configuration reached the server.
mkdir -p "$work/project/src" "$work/plain/src"
cat >"$work/project/tolv.config.json" <<'JSON'
{
    "theme": {
        "extend": { "colors": { "brand": "Color3.fromRGB(1, 2, 3)" } }
    }
}
JSON
for folder in project plain; do
    cat >"$work/$folder/src/Panel.tsx" <<'TSX'
export function Panel() {
    return <frame className="bg-brand hovr:p-2 p-4 bg-" />;
}
TSX
    echo 'export const Next = () => <frame className="hovr:p-2" />;' >"$work/$folder/src/Next.tsx"
done

run() { # run WORKING-DIRECTORY EXPECTED-ROOT CONFIGURED
    echo "nvim smoke: from ${1#"$work/"}"
    (cd "$1" && HOME="$work" XDG_CONFIG_HOME="$work/xdg" XDG_DATA_HOME="$work/xdg" \
        XDG_STATE_HOME="$work/xdg" XDG_CACHE_HOME="$work/xdg" \
        TOLV_SMOKE_FILE="$2/src/Panel.tsx" TOLV_SMOKE_ROOT="$2" TOLV_SMOKE_CONFIGURED="$3" \
        timeout 60 nvim --headless -n -u "$work/init.lua" -c "luafile $here/nvim_smoke.lua" \
        </dev/null)
}
run "$work/project" "$work/project" 1
run "$work/project/src" "$work/project" 1
run "$work/plain" "$work/plain" 0
