# What the scripts share. Source it from bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build_packages=(g++-mingw-w64-x86-64-posix cmake ninja-build ccache)
wine_packages=(wine wine64 fonts-wine fonts-liberation xvfb xauth)

say() { printf '%s\n' "$*" >&2; }
fail() {
    say "$(basename "$0"): $*"
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null ||
        fail "could not install ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [[ $preset != checked ]] || install_packages googletest
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING >&2 || fail "could not configure the $preset build"
        [[ -e $root/compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" "$root/"
    fi
    cmake --build "$root/build/$preset" ${1+--target "$@"} >&2 || fail "the $preset build failed"
}
