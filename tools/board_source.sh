# The board software's source for the end-to-end checks of the board recipes
# (tools/enigma_e2e, tools/wwiv_e2e), sourced by their run.sh.

# extract SRC COMMIT DEST: a git directory (bare or not) is archived at
# COMMIT, a plain directory copied; prints the short commit taken.
extract() {
    mkdir -p "$3"
    if git --git-dir="$1" rev-parse --verify -q "$2^{commit}" >/dev/null 2>&1; then
        timeout 300 git --git-dir="$1" archive "$2" | timeout 300 tar -x -C "$3" || return 1
        git --git-dir="$1" rev-parse --short "$2^{commit}"
    elif [ -d "$1/.git" ] && git -C "$1" rev-parse --verify -q "$2^{commit}" >/dev/null; then
        timeout 300 git -C "$1" archive "$2" | timeout 300 tar -x -C "$3" || return 1
        git -C "$1" rev-parse --short "$2^{commit}"
    elif [ -d "$1" ]; then
        cp -a "$1/." "$3/" && echo "(a copied directory)"
    else
        return 1
    fi
}
