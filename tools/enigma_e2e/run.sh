#!/bin/bash
# End-to-end check of the README's ENiGMA½ recipe on the real board software.
#
#   tools/enigma_e2e/run.sh --enigma SRC --buffers SRC [--scratch DIR]
#                           [--build DIR] [--keep]
#
# SRC is a directory holding the sources, or a git directory (bare or not)
# whose commit is taken with `git archive` (--enigma-commit, default HEAD;
# --buffers-commit, default cd08555, the commit ENiGMA½'s lock file names).
# The script fetches nothing itself: clone NuSkooler/enigma-bbs and
# NuSkooler/node-buffers first. npm packages come from the npm registry.
#
# It installs ENiGMA½ into a scratch directory, writes its configuration
# (no interactive set-up), puts the README's @execute event and a scratch
# Feastel board in place, starts ENiGMA½ on 127.0.0.1 with its clock just
# before 00:01 on 2026-12-24 (libfaketime, a fixed offset that every child
# inherits), calls it with a recording telnet client before and after the
# event, and checks what the README says. It stops everything it started.
# Not part of CI. Needs node and npm, python3-pyte, faketime, a C++
# compiler (native modules are built from source), and a built feastel.
set -u -o pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
ENIGMA_SRC= BUFFERS_SRC= SCRATCH= KEEP=0
ENIGMA_COMMIT=HEAD
BUFFERS_COMMIT=cd0855598f7048b02f0a51c90e22573973e9e2c2
BUILD=$ROOT/build/dev
PY=/usr/bin/python3

while [ $# -gt 0 ]; do
    case $1 in
    --enigma) ENIGMA_SRC=$2; shift 2 ;;
    --enigma-commit) ENIGMA_COMMIT=$2; shift 2 ;;
    --buffers) BUFFERS_SRC=$2; shift 2 ;;
    --buffers-commit) BUFFERS_COMMIT=$2; shift 2 ;;
    --scratch) SCRATCH=$2; shift 2 ;;
    --build) BUILD=$2; shift 2 ;;
    --keep) KEEP=1; shift ;;
    -h|--help) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run.sh: unknown argument $1" >&2; exit 64 ;;
    esac
done
[ -n "$ENIGMA_SRC" ] && [ -n "$BUFFERS_SRC" ] || {
    echo "run.sh: --enigma and --buffers are required (see --help)" >&2; exit 64; }
FEASTEL=$BUILD/feastel
[ -x "$FEASTEL" ] || { echo "run.sh: no $FEASTEL: build it first (make build)" >&2; exit 64; }
FAKETIME_LIB=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
[ -n "$FAKETIME_LIB" ] || { echo "run.sh: no libfaketimeMT.so.1: apt-get install faketime" >&2; exit 64; }
for tool in node npm faketime timeout setsid git; do
    command -v $tool >/dev/null || { echo "run.sh: $tool is missing" >&2; exit 64; }
done
$PY -c 'import pyte' 2>/dev/null || {
    echo "run.sh: $PY has no pyte: apt-get install python3-pyte" >&2; exit 64; }

if [ -z "$SCRATCH" ]; then
    SCRATCH=$(mktemp -d /tmp/feastel-enigma-e2e.XXXXXX)
else
    rm -rf "$SCRATCH" && mkdir -p "$SCRATCH"
fi
SCRATCH=$(cd "$SCRATCH" && pwd)
ENIGMA=$SCRATCH/enigma-bbs
BOARD=$SCRATCH/bbs
WARN_BOARD=$SCRATCH/bbs-warn
OUT=$SCRATCH/out
mkdir -p "$OUT"

T0=$(date +%s)
FAILS=0 PASSES=0
say() { printf '[%4ss] %s\n' $(( $(date +%s) - T0 )) "$*"; }
pass() { PASSES=$((PASSES + 1)); say "PASS $*"; }
fail() { FAILS=$((FAILS + 1)); say "FAIL $*"; }

ENIGMA_PGID=
stop_board() {
    if [ -n "$ENIGMA_PGID" ]; then
        kill -TERM -- "-$ENIGMA_PGID" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 -- "-$ENIGMA_PGID" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$ENIGMA_PGID" 2>/dev/null
        wait "$ENIGMA_PGID" 2>/dev/null
        ENIGMA_PGID=
    fi
}
cleanup() {
    stop_board
    if [ $KEEP = 0 ] && [ $FAILS = 0 ]; then rm -rf "$SCRATCH"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# extract SRC COMMIT DEST: the board software's source into DEST.
. "$ROOT/tools/board_source.sh"

# ---------------------------------------------------------------- install
say "scratch directory $SCRATCH"
V=$(extract "$ENIGMA_SRC" "$ENIGMA_COMMIT" "$ENIGMA") || { echo "cannot read $ENIGMA_SRC" >&2; exit 1; }
say "ENiGMA½ sources: $V, package version $(node -p "require('$ENIGMA/package.json').version")"
V=$(extract "$BUFFERS_SRC" "$BUFFERS_COMMIT" "$SCRATCH/node-buffers") || { echo "cannot read $BUFFERS_SRC" >&2; exit 1; }
say "node-buffers sources: $V"

# sharp (wanted by avatar-generator, for ActivityPub avatars only) downloads
# a prebuilt library when installed; a stub that fails when called serves.
mkdir -p "$SCRATCH/sharp-stub"
echo '{ "name": "sharp", "version": "0.25.4", "main": "index.js" }' >"$SCRATCH/sharp-stub/package.json"
echo 'module.exports = function sharp() { throw new Error("sharp is not installed here"); };' >"$SCRATCH/sharp-stub/index.js"

# The registry here lacks telnet-socket 0.2.6 and fatfs-volume-driver 0.0.5;
# 0.2.4 and 0.0.4 serve. buffers is a git dependency of telnet-socket.
(cd "$ENIGMA" && node -e '
const fs = require("fs");
const p = JSON.parse(fs.readFileSync("package.json"));
delete p.devDependencies;
delete p.scripts.prepare;
p.dependencies["telnet-socket"] = "0.2.4";
p.dependencies["fatfs-volume-driver"] = "0.0.4";
p.overrides = { buffers: "file:../node-buffers", sharp: "file:../sharp-stub" };
fs.writeFileSync("package.json", JSON.stringify(p, null, 4) + "\n");
') || exit 1
say "npm install (native modules built from source; up to 15 minutes)"
(cd "$ENIGMA" && npm_config_nodedir=/usr timeout 900 npm install --omit=dev --no-audit --no-fund \
    >"$OUT/npm-install.log" 2>&1) || { tail -30 "$OUT/npm-install.log"; echo "npm install failed" >&2; exit 1; }
say "npm install done: $(ls "$ENIGMA/node_modules" | wc -l) packages"

# ------------------------------------------------------------------ boards
PORT=$($PY -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
TZ=UTC; export TZ
cfg_lines() { # ScreenDir RipOut AnsiOut AsciiOut Trailer [code date]...
    printf '%s\n' "$@"
    local n=$#
    while [ $n -lt 31 ]; do echo; n=$((n + 1)); done
}
cp -r "$ROOT/examples/board" "$BOARD"
cfg_lines "$BOARD/screens" "$BOARD/bulletins/DAILY.RIP" "$BOARD/bulletins/DAILY.ANS" \
    "$BOARD/bulletins/DAILY.ASC" "Thanks for calling, and enjoy the holidays!" \
    ANNV 09-15 BDAY 0302 >"$BOARD/FEASTEL.CFG"
# A second board for status 2: its own holiday MISS on 12-24 has no screens,
# and its trailer holds ENiGMA½ MCI codes.
mkdir -p "$WARN_BOARD/screens" "$WARN_BOARD/bulletins"
cfg_lines "$WARN_BOARD/screens" NONE "$WARN_BOARD/bulletins/DAILY.ANS" \
    "$WARN_BOARD/bulletins/DAILY.ASC" "Greetings from %BN, 100%OK" \
    MISS 12-24 >"$WARN_BOARD/FEASTEL.CFG"
# Yesterday's bulletins, as the night before left them.
# (libfaketime preloaded directly: the faketime wrapper's semaphores can
# collide with stale ones.)
for b in "$BOARD" "$WARN_BOARD"; do
    (cd "$b" && LD_PRELOAD=$FAKETIME_LIB FAKETIME='@2026-12-23 00:01:00' timeout 30 "$FEASTEL" \
        >/dev/null 2>"$b.yesterday.err" </dev/null)
    rc=$?
    [ $rc = 0 ] || [ "$b" = "$WARN_BOARD" -a $rc = 2 ] || {
        cat "$b.yesterday.err"; echo "run.sh: feastel for 2026-12-23 in $b ended with $rc" >&2; exit 1; }
done
cp "$BOARD/bulletins/DAILY.ANS" "$OUT/yesterday.ANS" && cp "$BOARD/bulletins/DAILY.ASC" "$OUT/yesterday.ASC" || exit 1
say "boards ready: yesterday's bulletin: $(tail -1 "$BOARD.yesterday.err" | cut -c1-60)…"

# ------------------------------------------------------------ configuration
# The event block is the README's, with /srv/bbs and /usr/bin/feastel changed.
$PY - "$ROOT/README.md" "$OUT/readme-event.hjson" <<'EOF' || exit 1
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
section = text.split("#### ENiGMA½", 1)[1].split("\n#### ", 1)[0]
m = re.search(r"```hjson\n(.*?)```", section, re.S)
if not m:
    sys.exit("README: no hjson block in the ENiGMA½ section")
open(sys.argv[2], "w").write(re.sub(r"(?m)^  ", "", m.group(1)))
EOF
say "README event block:"
sed 's/^/        /' "$OUT/readme-event.hjson"

(cd "$ENIGMA" && BOARD=$BOARD WARN_BOARD=$WARN_BOARD FEASTEL=$FEASTEL PORT=$PORT \
    EVENT_FILE=$OUT/readme-event.hjson node -e '
const fs = require("fs");
const hjson = require("hjson");
const env = process.env;
const block = hjson.parse("{" + fs.readFileSync(env.EVENT_FILE, "utf8") + "}");
const events = block.eventScheduler.events;
const names = Object.keys(events);
if (names.length !== 1) throw new Error("README: expected one event, found " + names);
const ev = events[names[0]];
const cmd = ev.args[1];
if (!cmd.includes("/srv/bbs") || !cmd.includes("/usr/bin/feastel"))
    throw new Error("README: the event no longer names /srv/bbs and /usr/bin/feastel: " + cmd);
const withPaths = (board) => cmd.split("/srv/bbs").join(board).split("/usr/bin/feastel").join(env.FEASTEL);
const daily = Object.assign({}, ev, { args: [ev.args[0], withPaths(env.BOARD)] });
const warn = Object.assign({}, ev, { args: [ev.args[0], withPaths(env.WARN_BOARD)] });
const noCd = Object.assign({}, ev, { args: [ev.args[0], withPaths(env.BOARD).replace(/^cd [^&]*&& /, "")] });
const config = {
    general: { boardName: "Feastel Check BBS", menuFile: process.cwd() + "/config/menus/feastel-check.hjson" },
    loginServers: { telnet: { port: Number(env.PORT), address: "127.0.0.1" } },
    logging: { rotatingFile: { level: "debug" } },
    eventScheduler: { events: { [names[0]]: daily, feastelWarn: warn, feastelNoCd: noCd } },
};
const show = (art, next) => ({ desc: "Bulletin", art, next, config: { cls: true, nextTimeout: 2500 } });
const menus = {
    menus: {
        telnetConnected: show(env.BOARD + "/bulletins/DAILY.ANS", "bareName"),
        bareName: show(env.BOARD + "/bulletins/DAILY", "mciCodes"),
        mciCodes: show(env.WARN_BOARD + "/bulletins/DAILY.ANS", "@systemMethod:logoff"),
        idleLogoff: { desc: "Idle", next: "@systemMethod:logoff" },
    },
    prompts: {},
};
fs.mkdirSync("config/menus", { recursive: true });
fs.writeFileSync("config/config.hjson", JSON.stringify(config, null, 4) + "\n");
fs.writeFileSync("config/menus/feastel-check.hjson", JSON.stringify(menus, null, 4) + "\n");
console.log("       events: " + names[0] + " (the README\u2019s), feastelWarn (a board ending with 2), feastelNoCd (the same command without its cd)");
') || exit 1
say "$(cd "$ENIGMA" && node -p 'Object.entries(require("hjson").parse(require("fs").readFileSync("config/config.hjson","utf8")).eventScheduler.events).map(([n,e]) => n + ": " + e.action + " " + JSON.stringify(e.args)).join("\n        ")')"

# ------------------------------------------------------------------- start
# A fixed offset (not a start time) so that feastel, started later by the
# board, reads the same clock.
START_AT=$(date -u -d '2026-12-24 00:00:22' +%s)
OFFSET=$(( START_AT - $(date -u +%s) ))
FT=$OFFSET; [ $OFFSET -ge 0 ] && FT=+$OFFSET
say "starting ENiGMA½ on 127.0.0.1:$PORT, clock 2026-12-24 00:00:22 UTC (offset ${OFFSET}s)"
(cd "$ENIGMA" && LD_PRELOAD=$FAKETIME_LIB FAKETIME=$FT exec setsid timeout -k 5 300 \
    node main.js --config "$ENIGMA/config/" >"$OUT/enigma.stdout" 2>&1 </dev/null) &
ENIGMA_PGID=$!
LOG=$ENIGMA/logs/enigma-bbs.log
for _ in $(seq 300); do
    $PY -c "import socket; socket.create_connection(('127.0.0.1', $PORT), 0.2).close()" 2>/dev/null && break
    kill -0 $ENIGMA_PGID 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 $ENIGMA_PGID 2>/dev/null; then
    tail -30 "$OUT/enigma.stdout"; fail "ENiGMA½ did not start"; exit 1
fi
faked_now() { LD_PRELOAD=$FAKETIME_LIB FAKETIME=$FT date -u '+%H:%M:%S'; }
say "ENiGMA½ listening (its clock: $(faked_now))"

call() { # NAME: one caller; its files are $OUT/NAME.*
    timeout 90 $PY "$ROOT/tools/telnet_caller.py" --port "$PORT" --out "$OUT/$1" --timeout 60 2>&1
    local rc=$?
    [ $rc = 0 ] || fail "$1 ended with status $rc (3: the board did not hang up)"
}

# ------------------------------------------------------------------ caller 1
say "caller 1 (before the event, clock $(faked_now))"
call caller1 >"$OUT/caller1.txt"; sed 's/^/        /' "$OUT/caller1.txt"
say "caller 1 done (clock $(faked_now))"
[ -e "$BOARD/feastel.log" ] && fail "feastel ran before caller 1 had finished: start the clock earlier"

# ------------------------------------------------------------------- event
say "waiting for the 00:01 events"
for _ in $(seq 900); do
    [ -s "$BOARD/feastel.log" ] && [ -s "$WARN_BOARD/feastel.log" ] &&
        [ -s "$ENIGMA/feastel.log" ] &&
        [ "$(grep -c 'Bad exit code while performing' "$LOG" 2>/dev/null)" -ge 2 ] && break
    sleep 0.1
done
sleep 1
say "events done (clock $(faked_now))"

# ------------------------------------------------------------------ caller 2
say "caller 2 (after the event)"
call caller2 >"$OUT/caller2.txt"; sed 's/^/        /' "$OUT/caller2.txt"

stop_board
say "ENiGMA½ stopped"

# ------------------------------------------------------------------ checks
$PY "$HERE/checks.py" --out "$OUT" --log "$LOG" --board "$BOARD" --warn-board "$WARN_BOARD" \
    --enigma "$ENIGMA" --board-name "Feastel Check BBS" >"$OUT/checks.txt"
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
