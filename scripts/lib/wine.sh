# Wine prefixes. Source it from bash, after common.sh.

wine_cache=${XDG_CACHE_HOME:-$HOME/.cache}/tvkui

# No prompts for optional components, and a crash ends the program instead of waiting for a debugger.
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d'
export WINEDEBUG=${WINEDEBUG:--all}

# Every Wine program is started through `setarch --addr-no-randomize`. Wine's loader lies low in the address space, and
# without a preloader (Debian ships none) the kernel may put its heap anywhere in the gigabyte above it. About one
# start in a few thousand, the heap covers the page that Wine maps at 0x7ffe0000 for each program, and Wine gives up
# with status 1 before the program runs, saying why only on a channel that WINEDEBUG=-all silences. Without address
# randomisation the heap starts right after the loader, far below that page.

# Makes the prefix that all others are copies of, unless it is there.
make_template_prefix() (
    export WINEPREFIX=$wine_cache/template
    mkdir -p "$wine_cache"
    exec 9>"$wine_cache/template.lock"
    flock 9
    [[ ! -e $WINEPREFIX/complete ]] || return 0

    install_packages "${wine_packages[@]}" "${build_packages[@]}"
    say "Making a Wine prefix in $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    export DISPLAY= WINEDEBUG=-all
    setarch --addr-no-randomize wineboot --init >/dev/null 2>&1 9>&- || fail "could not make the Wine prefix"
    # Without these, caption buttons and check marks are drawn as letters.
    cp /usr/share/wine/fonts/{marlett,tahoma,tahomabd}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    x86_64-w64-mingw32-g++-posix -static -s -mwindows -o "$WINEPREFIX/drive_c/windows/keepdesk.exe" \
        "$root/scripts/lib/KeepDesktop.cpp" || fail "could not build the desktop's keeper"
    wineserver -w
    touch "$WINEPREFIX/complete"
)

# clone_prefix FOLDER SIZE: a copy of the template that shows its windows on one desktop of that size.
clone_prefix() {
    make_template_prefix
    cp -al "$wine_cache/template" "$1"
    cp --remove-destination "$wine_cache"/template/*.reg "$1/"
    cat >>"$1/user.reg" <<REGISTRY

[Software\\\\Wine\\\\Explorer]
"Desktop"="Default"

[Software\\\\Wine\\\\Explorer\\\\Desktops]
"Default"="$2"
REGISTRY
}

# Prints the Windows paths of the programs that run in a prefix, one a line.
programs_of() {
    local environment program
    for environment in $(grep -lsxzF "WINEPREFIX=$1" /proc/[0-9]*/environ); do
        read -r -d '' program 2>/dev/null <"${environment%environ}cmdline" || continue
        [[ $program != *.exe ]] || echo "$program"
    done
}
