# The Debian packages this repository needs, and their installation; sourced by scripts/bootstrap,
# scripts/run-server and scripts/build-addon.

# What building the compiler library and the language server takes.
build_packages=(g++ cmake ninja-build libicu-dev nlohmann-json3-dev)
# What the tests, the benchmarks, the fuzz targets and the editor smoke test take beside.
test_packages=(pkg-config git clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
    neovim)
# Node.js and npm, for the add-on and the Node.js tests, where the commands are missing (they may
# come from elsewhere than Debian).
node_packages=()
command -v node >/dev/null 2>&1 || node_packages+=(nodejs)
command -v npm >/dev/null 2>&1 || node_packages+=(npm)

# Installs those of the given packages that are missing. The first argument says whether sudo may
# ask for a password: "prompt" where a person runs the script, "no-prompt" where no terminal
# would show the question (an editor starting the server); then a package missing is named on
# standard error with the command that installs it, and the call fails. On a system without
# dpkg nothing is checked: the build reports what it lacks.
install_missing_packages() {
    local prompt=$1
    shift
    command -v dpkg-query >/dev/null 2>&1 || return 0
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local caller sudo_cmd=()
    caller=$(basename "$0")
    if [[ $(id -u) -ne 0 ]]; then
        if [[ $prompt == prompt ]]; then
            sudo_cmd=(sudo)
        elif sudo -n true 2>/dev/null; then
            sudo_cmd=(sudo -n)
        else
            echo "$caller: missing system packages: ${missing[*]}" >&2
            echo "$caller: install them with: sudo apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "$caller: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}
