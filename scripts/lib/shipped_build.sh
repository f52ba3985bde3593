# The Release build of what the project ships, the language server and the Node.js add-on,
# without the test tooling (TOLV_BUILD_TESTS off): one folder for both, so they share the compiled
# library. Sourced by scripts/run-server and scripts/build-addon, which print its output on
# standard error.

shipped_build=build/server

# Holds the build folder for the calling shell, on file descriptor 9, until the shell closes it or
# exits. Two starts at once (two editors opening their projects) would otherwise configure and
# build in one folder together: one fails, or runs a server that the other is still linking.
lock_shipped_build() {
    mkdir -p "$shipped_build"
    exec 9>"$shipped_build/.lock"
    if ! flock -n 9; then
        echo "$(basename "$0"): waiting for another build in $shipped_build" >&2
        flock 9
    fi
}

# Builds the given target, configuring first where the folder has no build.ninja (a first start,
# or one stopped while it configured, which leaves a CMakeCache.txt without it) or its cache lacks
# one of the given options, each written as -DNAME:TYPE=VALUE, as the cache writes it.
#   build_shipped TARGET [-DNAME:TYPE=VALUE...]
build_shipped() {
    local target=$1 option configure=false
    shift
    [[ -f "$shipped_build/build.ninja" ]] || configure=true
    for option in "$@"; do
        grep -qxF -- "${option#-D}" "$shipped_build/CMakeCache.txt" 2>/dev/null || configure=true
    done
    if [[ $configure == true ]]; then
        cmake -S . -B "$shipped_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLV_BUILD_TESTS=OFF \
            "$@"
    fi
    cmake --build "$shipped_build" --target "$target"
}
