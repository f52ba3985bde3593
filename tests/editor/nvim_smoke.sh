#!/usr/bin/env bash
# Runs the Neovim smoke test against the server named by its first argument.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/Panel.tsx" <<'TSX'
export function Panel() {
    return <frame className="bg-red-500 hovr:p-2 p-4" />;
}
TSX
TOLV_LSP="$1" TOLV_SMOKE_FILE="$work/Panel.tsx" HOME="$work" XDG_STATE_HOME="$work" \
    timeout 60 nvim --headless --clean -c "luafile $here/nvim_smoke.lua" </dev/null
