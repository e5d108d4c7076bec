#!/bin/bash
# End-to-end check of the README's WWIV recipe on the real board software.
#
#   tools/wwiv_e2e/run.sh --wwiv SRC --my-basic SRC [--scratch DIR]
#                         [--build DIR] [--wwiv-build DIR] [--keep]
#
# SRC is a directory holding the sources, or a git directory (bare or not)
# whose commit is taken with `git archive` (--wwiv-commit, default HEAD;
# --my-basic-commit, default c760bef, the commit WWIV's deps/my_basic
# submodule names: WWIV does not build with my_basic's 2021 releases). The
# script fetches nothing itself: clone wwivbbs/wwiv and my_basic
# (wwivbbs/my_basic, or paladin-t/my_basic, which it follows) first. The
# other libraries are Debian's. --wwiv-build names a WWIV build directory
# made by an earlier run (kept with --keep: SCRATCH/wwiv-build) from the
# same sources, used instead of building again.
#
# It builds WWIV (bbs, wwivd, wwivconfig) into a scratch directory, sets it
# up without its interactive tools (wwivconfig --initialize, a caller
# account written by add_user.cc, wwivd.json and WWIV.INI edited), puts a
# scratch Feastel board in place whose bulletin is gfiles/logon.ans and
# .msg, with the README's BEGINDAY_CMD, and starts wwivd with its clock
# just before midnight on 2026-12-23 (libfaketime, a fixed offset that
# every child inherits). Two telnet callers log on, one before and one
# after wwivd's begin-day event; checks.py checks what the README says.
# wwivd listens on every address, so all of it runs in a network namespace
# of its own holding only the loopback (unshare --net: run as root). It
# stops everything it started. Not part of CI. Needs cmake, g++, make,
# libcereal-dev libfmt-dev libcpp-httplib-dev nlohmann-json3-dev
# libncurses-dev zlib1g-dev, faketime, python3-pyte, iproute2, and a
# built feastel.
set -u -o pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)

# The whole run happens in a network namespace of its own (see above).
if [ -z "${FEASTEL_WWIV_NETNS:-}" ]; then
    timeout 10 unshare --net true 2>/dev/null || {
        echo "run.sh: cannot make a network namespace (unshare --net): run as root" >&2; exit 64; }
    FEASTEL_WWIV_NETNS=1 exec timeout -k 10 5400 unshare --net -- "$0" "$@"
fi
timeout 10 ip link set lo up || exit 1

WWIV_SRC= MY_BASIC_SRC= SCRATCH= PREBUILT= KEEP=0
WWIV_COMMIT=HEAD
MY_BASIC_COMMIT=c760befb1366f94e745d96e8941978d747848a66
BUILD=$ROOT/build/dev
PY=/usr/bin/python3

while [ $# -gt 0 ]; do
    case $1 in
    --wwiv) WWIV_SRC=$2; shift 2 ;;
    --wwiv-commit) WWIV_COMMIT=$2; shift 2 ;;
    --my-basic) MY_BASIC_SRC=$2; shift 2 ;;
    --my-basic-commit) MY_BASIC_COMMIT=$2; shift 2 ;;
    --scratch) SCRATCH=$2; shift 2 ;;
    --build) BUILD=$2; shift 2 ;;
    --wwiv-build) PREBUILT=$2; shift 2 ;;
    --keep) KEEP=1; shift ;;
    -h|--help) sed -n '2,31p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run.sh: unknown argument $1" >&2; exit 64 ;;
    esac
done
[ -n "$WWIV_SRC" ] && [ -n "$MY_BASIC_SRC" ] || {
    echo "run.sh: --wwiv and --my-basic are required (see --help)" >&2; exit 64; }
FEASTEL=$BUILD/feastel
[ -x "$FEASTEL" ] || { echo "run.sh: no $FEASTEL: build it first (make build)" >&2; exit 64; }
FEASTEL=$(cd "$(dirname "$FEASTEL")" && pwd)/feastel
FAKETIME_LIB=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
[ -n "$FAKETIME_LIB" ] || { echo "run.sh: no libfaketimeMT.so.1: apt-get install faketime" >&2; exit 64; }
for tool in cmake make g++ git timeout setsid pgrep; do
    command -v $tool >/dev/null || { echo "run.sh: $tool is missing" >&2; exit 64; }
done
$PY -c 'import pyte' 2>/dev/null || {
    echo "run.sh: $PY has no pyte: apt-get install python3-pyte" >&2; exit 64; }

if [ -z "$SCRATCH" ]; then
    SCRATCH=$(mktemp -d /tmp/feastel-wwiv-e2e.XXXXXX)
else
    rm -rf "$SCRATCH" && mkdir -p "$SCRATCH"
fi
SCRATCH=$(cd "$SCRATCH" && pwd)
SRC=$SCRATCH/wwiv-src
WBUILD=$SCRATCH/wwiv-build
WWIV=$SCRATCH/wwiv
BOARD=$SCRATCH/bbs
CODES_BOARD=$SCRATCH/bbs-codes
OUT=$SCRATCH/out
mkdir -p "$OUT"

T0=$(date +%s)
FAILS=0 PASSES=0
say() { printf '[%4ss] %s\n' $(( $(date +%s) - T0 )) "$*"; }
pass() { PASSES=$((PASSES + 1)); say "PASS $*"; }
fail() { FAILS=$((FAILS + 1)); say "FAIL $*"; }

WWIVD_PGID=
gone() { ! kill -0 -- "-$1" 2>/dev/null; }
stop_board() {
    # wwivd takes SIGTERM as a request it may answer late; what is left after
    # 5 seconds is killed, timeout (the group's leader) last, so that it ends
    # with wwivd's status rather than by a signal the shell would report.
    [ -n "$WWIVD_PGID" ] || return 0
    kill -TERM -- "-$WWIVD_PGID" 2>/dev/null
    for _ in $(seq 50); do gone "$WWIVD_PGID" && break; sleep 0.1; done
    local pid
    for pid in $(pgrep -g "$WWIVD_PGID"); do
        [ "$pid" = "$WWIVD_PGID" ] || kill -KILL "$pid" 2>/dev/null
    done
    for _ in $(seq 20); do gone "$WWIVD_PGID" && break; sleep 0.1; done
    kill -KILL -- "-$WWIVD_PGID" 2>/dev/null
    wait "$WWIVD_PGID" 2>/dev/null
    WWIVD_PGID=
}
cleanup() {
    stop_board
    if [ $KEEP = 0 ] && [ $FAILS = 0 ]; then rm -rf "$SCRATCH"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# extract SRC COMMIT DEST: the board software's source into DEST.
. "$ROOT/tools/board_source.sh"

# The clock the board and everything it starts sees: FT=+N or -N seconds.
clock_at() { # 'YYYY-MM-DD HH:MM:SS' UTC
    local offset=$(( $(date -u -d "$1" +%s) - $(date -u +%s) ))
    [ $offset -ge 0 ] && echo "+$offset" || echo "$offset"
}
faked() { LD_PRELOAD=$FAKETIME_LIB FAKETIME=$FT "$@"; }

# ------------------------------------------------------------------ build
say "scratch directory $SCRATCH"
V=$(extract "$WWIV_SRC" "$WWIV_COMMIT" "$SRC") || { echo "cannot read $WWIV_SRC" >&2; exit 1; }
say "WWIV sources: $V"
rm -rf "$SRC/deps/my_basic"
V=$(extract "$MY_BASIC_SRC" "$MY_BASIC_COMMIT" "$SRC/deps/my_basic") || {
    echo "cannot read $MY_BASIC_SRC" >&2; exit 1; }
say "my_basic sources: $V"

# Debian's cereal leaves out its copy of rapidjson, which WWIV includes as
# cereal/external/rapidjson/; Debian's own rapidjson is the same library.
# Debian's cpp-httplib is a compiled library, not WWIV's header-only one,
# so every program is linked with it.
INCLUDE=$SCRATCH/include
mkdir -p "$INCLUDE/cereal/external"
ln -s /usr/include/rapidjson "$INCLUDE/cereal/external/rapidjson"
build_wwiv() {
    mkdir -p "$WBUILD"
    (cd "$WBUILD" && timeout 600 nice -n 19 cmake "$SRC" -DCMAKE_TOOLCHAIN_FILE= \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="-I$INCLUDE" \
        -DCMAKE_CXX_STANDARD_LIBRARIES=-lcpp-httplib \
        -DWWIV_BUILD_TESTS=OFF -DWWIV_SSH_CRYPTLIB=OFF -DWWIV_INSTALL=OFF \
        -DWWIV_ZIP_INSTALL_FILES=OFF >"$OUT/cmake.log" 2>&1 &&
        timeout 3600 nice -n 19 make -j2 bbs wwivd wwivconfig >"$OUT/build.log" 2>&1)
}
if [ -n "$PREBUILT" ]; then
    WBUILD=$(cd "$PREBUILT" && pwd) || exit 64
    say "WWIV build: $WBUILD (not built again)"
else
    B0=$(date +%s)
    say "building WWIV: bbs, wwivd, wwivconfig (nice, 2 jobs; 15 to 30 minutes)"
    build_wwiv || {
        tail -30 "$OUT/cmake.log" "$OUT/build.log" 2>/dev/null; echo "run.sh: the WWIV build failed" >&2; exit 1; }
    say "WWIV built in $(( $(date +%s) - B0 ))s"
fi
# add_user: the caller account, written with WWIV's own library.
timeout 600 nice -n 19 g++ -std=c++17 -O1 -I"$SRC" -I"$INCLUDE" -o "$SCRATCH/add_user" \
    "$HERE/add_user.cc" "$WBUILD/sdk/libsdk.a" "$WBUILD/core/libcore.a" -lfmt \
    >"$OUT/add_user-build.log" 2>&1 || {
    cat "$OUT/add_user-build.log"; echo "run.sh: add_user did not build" >&2; exit 1; }

# ------------------------------------------------------------------ set-up
# Everything before wwivd starts runs on 2026-12-23, so that WWIV's status
# file says the day has begun.
FT=$(clock_at '2026-12-23 12:00:00')
TZ=UTC; export TZ
mkdir -p "$WWIV"
cp "$WBUILD/bbs/bbs" "$WBUILD/wwivd/wwivd" "$WBUILD/wwivconfig/wwivconfig" "$WWIV/" || exit 1
cp "$SRC/install/inifiles/"* "$WWIV/" || exit 1
(cd "$WWIV" && faked timeout 60 ./wwivconfig --initialize >"$OUT/initialize.log" 2>&1 </dev/null) || {
    cat "$OUT/initialize.log"; echo "run.sh: wwivconfig --initialize failed" >&2; exit 1; }
# What its install would unpack from the zip files of install/.
for d in gfiles menus scripts data; do cp -r "$SRC/install/$d/." "$WWIV/$d/" || exit 1; done
cp -r "$SRC/install/regions/." "$WWIV/data/regions/" && cp -r "$SRC/install/zip-city/." "$WWIV/data/zip-city/" || exit 1
say "WWIV set up in $WWIV: $(head -c 300 "$OUT/initialize.log" | tr '\n' ' ' | cut -c1-70)…"
(cd "$WWIV" && faked timeout 60 "$SCRATCH/add_user" "$WWIV" 1 "FEASTEL CALLER" CALLPW) || exit 1

# ------------------------------------------------------------------ boards
PORT=$(timeout 10 $PY -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
cfg_lines() { # ScreenDir RipOut AnsiOut AsciiOut Trailer [code date]...
    printf '%s\n' "$@"
    local n=$#
    while [ $n -lt 31 ]; do echo; n=$((n + 1)); done
}
# The board of the recipe: its bulletin is the screen shown after logon.
cp -r "$ROOT/examples/board" "$BOARD"
cfg_lines "$BOARD/screens" NONE "$WWIV/gfiles/logon.ans" "$WWIV/gfiles/logon.msg" \
    "Thanks for calling, and enjoy the holidays!" ANNV 09-15 BDAY 0302 >"$BOARD/FEASTEL.CFG"
# A second board, run once by hand, whose bulletin is the welcome screen
# (shown before the name prompt) and whose trailer holds WWIV codes: pipe
# colours, a session macro and a heart code (Ctrl-C and a digit).
mkdir -p "$CODES_BOARD/screens"
cfg_lines "$CODES_BOARD/screens" NONE "$WWIV/gfiles/welcome.ans" "$WWIV/gfiles/welcome.msg" \
    "Codes |15white |#5five |@Nname "$'\x03'"3heart 100|%" >"$CODES_BOARD/FEASTEL.CFG"
# Yesterday's bulletins, as the night before left them.
for b in "$BOARD" "$CODES_BOARD"; do
    (cd "$b" && LD_PRELOAD=$FAKETIME_LIB FAKETIME='@2026-12-23 00:00:30' timeout 30 "$FEASTEL" \
        >/dev/null 2>"$b.yesterday.err" </dev/null)
    rc=$?
    [ $rc = 0 ] || [ "$b" = "$CODES_BOARD" -a $rc = 2 ] || {
        cat "$b.yesterday.err"; echo "run.sh: feastel for 2026-12-23 in $b ended with $rc" >&2; exit 1; }
done
cp "$WWIV/gfiles/logon.ans" "$OUT/yesterday.ans" && cp "$WWIV/gfiles/logon.msg" "$OUT/yesterday.msg" || exit 1
say "boards ready: yesterday's bulletin: $(tail -1 "$BOARD.yesterday.err" | cut -c1-60)…"

# ------------------------------------------------------------ configuration
# BEGINDAY_CMD is the README's, with /srv/bbs and /usr/bin/feastel changed.
timeout 30 $PY - "$ROOT/README.md" "$BOARD" "$FEASTEL" "$WWIV/wwiv.ini" "$OUT/beginday_cmd" <<'PYEOF' || exit 1
import re, sys
readme, board, feastel, ini, out = sys.argv[1:]
text = open(readme, encoding="utf-8").read()
section = text.split("#### WWIV", 1)[1].split("\n#### ", 1)[0]
m = re.search(r"`(cd /srv/bbs && [^`]*)`", section)
if not m:
    sys.exit("README: no `cd /srv/bbs && ...` command in the WWIV section")
cmd = " ".join(m.group(1).split())
if "/usr/bin/feastel" not in cmd:
    sys.exit("README: the command no longer names /usr/bin/feastel: " + cmd)
open(out, "w").write(cmd + "\n")
cmd = cmd.replace("/srv/bbs", board).replace("/usr/bin/feastel", feastel)
lines = open(ini, encoding="cp437").read().splitlines()
i = next(n for n, l in enumerate(lines) if l.startswith(";BEGINDAY_CMD"))
lines[i] = "BEGINDAY_CMD = " + cmd
open(ini, "w", encoding="cp437").write("\r\n".join(lines) + "\r\n")
PYEOF
say "README command: $(cat "$OUT/beginday_cmd")"
say "wwiv.ini: $(grep -a '^BEGINDAY_CMD' "$WWIV/wwiv.ini" | tr -d '\r')"
# wwivd: telnet on PORT, nothing else listening, no DNS block lists (the
# namespace has no network) and no blocking of a caller who calls twice.
timeout 30 $PY - "$WWIV/data/wwivd.json" "$PORT" <<'PYEOF' || exit 1
import json, sys
path, port = sys.argv[1], int(sys.argv[2])
doc = json.load(open(path))
c = doc["wwivd"]
c.update(telnet_port=port, ssh_port=-1, binkp_port=-1, http_port=-1, do_network_callouts=False,
         do_beginday_event=True)
c["blocking"].update(use_dns_rbl=False, use_dns_cc=False, auto_blocklist=False)
json.dump(doc, open(path, "w"), indent=2)
print(f"       wwivd.json: telnet_port {port}, beginday_cmd {c['beginday_cmd']!r}, "
      f"do_beginday_event {c['do_beginday_event']}")
PYEOF

# ------------------------------------------------------------------- start
FT=$(clock_at '2026-12-23 23:59:45')
say "starting wwivd on port $PORT (only 127.0.0.1 in this namespace), clock 2026-12-23 23:59:45 UTC"
(cd "$WWIV" && LD_PRELOAD=$FAKETIME_LIB FAKETIME=$FT exec setsid timeout -k 5 300 \
    ./wwivd >"$OUT/wwivd.stdout" 2>&1 </dev/null) &
WWIVD_PGID=$!
for _ in $(seq 300); do
    timeout 5 $PY -c "import socket; socket.create_connection(('127.0.0.1', $PORT), 0.2).close()" 2>/dev/null && break
    kill -0 $WWIVD_PGID 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 $WWIVD_PGID 2>/dev/null; then
    tail -30 "$OUT/wwivd.stdout"; fail "wwivd did not start"; exit 1
fi
faked_now() { faked timeout 5 date -u '+%H:%M:%S'; }
say "wwivd listening (its clock: $(faked_now))"

call() { # NAME: one caller logging on; its files are $OUT/NAME.*
    timeout 90 $PY "$ROOT/tools/telnet_caller.py" --port "$PORT" --out "$OUT/$1" --timeout 60 --quiet-gap 1.5 \
        --step 'NN: ' 'FEASTEL CALLER\r' --step 'PW: ' 'CALLPW\r' \
        --hang-up 'Feastel v4\.42|Thanks for calling' 2>&1
    local rc=$?
    [ $rc = 0 ] || fail "$1 ended with status $rc (3: it did not reach the bulletin)"
}

# ------------------------------------------------------------------ caller 1
say "caller 1 (before midnight, clock $(faked_now))"
call caller1 >"$OUT/caller1.txt"; sed 's/^/        /' "$OUT/caller1.txt"
say "caller 1 done (clock $(faked_now))"
[ -e "$BOARD/feastel.log" ] && fail "feastel ran before caller 1 had finished: start the clock earlier"

# ------------------------------------------------------------------- event
say "waiting for wwivd's begin-day event"
for _ in $(seq 900); do
    [ -s "$BOARD/feastel.log" ] && grep -q '^feastel: ' "$BOARD/feastel.log" && break
    sleep 0.1
done
sleep 1
say "begin-day done (clock $(faked_now))"

# ------------------------------------------------------------------ caller 2
say "caller 2 (after the event)"
call caller2 >"$OUT/caller2.txt"; sed 's/^/        /' "$OUT/caller2.txt"

stop_board
say "wwivd stopped"

# ------------------------------------------------------------------ checks
timeout 60 $PY "$HERE/checks.py" --out "$OUT" --board "$BOARD" --codes-board "$CODES_BOARD" \
    --wwiv "$WWIV" >"$OUT/checks.txt"
rc=$?
while IFS= read -r line; do
    case $line in
    PASS*) pass "${line#PASS }" ;;
    FAIL*) fail "${line#FAIL }" ;;
    *) say "$line" ;;
    esac
done <"$OUT/checks.txt"
[ $rc = 0 ] || [ $FAILS -gt 0 ] || fail "checks.py ended with status $rc"
say "screens the callers saw: $OUT/caller1.screens, $OUT/caller2.screens"
echo "$PASSES passed, $FAILS failed"
[ $FAILS = 0 ] || { say "kept for a look: $SCRATCH"; exit 1; }
[ $KEEP = 1 ] && say "kept: $SCRATCH"
exit 0
