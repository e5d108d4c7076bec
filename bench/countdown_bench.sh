#!/usr/bin/env bash
# Times feastel on a countdown day against bench/minimal.c, the least a
# program doing the same job must do, and prints the ratio of the medians:
# once on the example board without FEASTEL.CAL (the month's row computed
# by rule in the zone of TZ, else the system's), once with a FEASTEL.CAL of
# the years 2006 to 2099 (made by feastel-calendar when it is built beside
# feastel, else a synthetic file of the same size), which feastel reads and
# checks whole on every run, and once with a FEASTEL.CAL that names the
# country set GB and ten observances of the board's own, all counting down.
#
# Usage: bench/countdown_bench.sh [path/to/feastel]
#   default executable: build/dev/feastel, built with the dev preset if missing.
#   BENCH_DATE="2026-12-15 12:00:00" runs both programs under libfaketime on
#   that date (needed when today is a holiday); BENCH_RUNS sets the count;
#   BENCH_LOOP=1 times with a plain loop even when hyperfine is installed.
# Exits 1 when feastel's median is more than 1.25 times the minimal one in
# either case.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
feastel=${1:-$root/build/dev/feastel}
runs=${BENCH_RUNS:-300}
goal=1.25

if [[ ! -x $feastel ]]; then
  (cd "$root" && cmake --preset dev >/dev/null && cmake --build --preset dev -j2 --target feastel >/dev/null)
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/feastel-bench-XXXXXX")
trap 'cd /; rm -rf "$work"' EXIT
cc -O2 -o "$work/minimal" "$root/bench/minimal.c"
cp -r "$root/examples/board" "$work/board"
rm -f "$work/board/FEASTEL.CAL"
cd "$work/board"

# A FEASTEL.CAL of 2006 to 2099: the generator's if it is built, else rows
# of the same shape, three holidays and three segments a month.
make_calendar() {
  local generator
  generator=$(dirname "$feastel")/feastel-calendar
  if [[ -x $generator ]] && "$generator" 2006 2099 >"$1" 2>/dev/null; then
    return
  fi
  awk 'BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ")
    print "# synthetic rows for the bench"
    for (y = 2006; y <= 2099; ++y) for (m = 1; m <= 12; ++m) {
      n = days[m] + (m == 2 && (y % 4 == 0 && y % 100 != 0 || y % 400 == 0))
      printf "%04d-%02d  1 NEWY, 10 FR13+FULL, 20 XMAS | 2-9 CHRISTMAS 10, ", y, m
      printf "11-19 EASTER 20, 21-%d NEWYEARS %d\r\n", n, n + 1
    }
  }' >"$1"
}

env_prefix=()
if [[ -n ${BENCH_DATE:-} ]]; then
  env_prefix=(env "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
              "FAKETIME=$BENCH_DATE")
fi

# One run first: it must be a countdown day, and it gives the sizes.
"${env_prefix[@]}" "$feastel" >/dev/null 2>&1
bulletins=$work/board/bulletins
if ! grep -aqE 'days until|Tomorrow is' "$bulletins/DAILY.ANS"; then
  echo "not a countdown day; set BENCH_DATE to one" >&2
  exit 2
fi
sizes=$(stat -c %s "$bulletins/DAILY.ANS" "$bulletins/DAILY.ASC" \
                   "$bulletins/DAILY.RIP" | tr '\n' ' ')
echo "bulletin sizes (ANSI, plain text, RIP): $sizes"

median_of() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# Times both programs on the board as it stands; $1 names the case.
measure() {
  # Both write the same bulletin paths of one board, one after the other.
  feastel_cmd=("${env_prefix[@]}" "$feastel")
  minimal_cmd=("${env_prefix[@]}" "$work/minimal" $sizes)

  if [[ -z ${BENCH_LOOP:-} ]] && command -v hyperfine >/dev/null; then
    hyperfine --shell=none --warmup 20 --runs "$runs" --style basic \
      --export-json "$work/times.json" -n feastel "$(printf '%q ' "${feastel_cmd[@]}")" \
      -n minimal "$(printf '%q ' "${minimal_cmd[@]}")" >&2
    read -r feastel_ms minimal_ms < <(python3 - "$work/times.json" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
print(*(statistics.median(r["times"]) * 1000 for r in results))
PY
)
  else
    # Interleaved, so that a burst of load elsewhere hits both alike.
    : >"$work/feastel.us"; : >"$work/minimal.us"
    for ((i = 0; i < runs; ++i)); do
      start=${EPOCHREALTIME/./}
      "${feastel_cmd[@]}" >/dev/null 2>&1
      end=${EPOCHREALTIME/./}; echo $((end - start)) >>"$work/feastel.us"
      start=${EPOCHREALTIME/./}
      "${minimal_cmd[@]}" >/dev/null
      end=${EPOCHREALTIME/./}; echo $((end - start)) >>"$work/minimal.us"
    done
    feastel_ms=$(median_of <"$work/feastel.us" | awk '{print $1 / 1e3}')
    minimal_ms=$(median_of <"$work/minimal.us" | awk '{print $1 / 1e3}')
  fi

  ratio=$(awk -v f="$feastel_ms" -v m="$minimal_ms" 'BEGIN {printf "%.3f", f / m}')
  printf '%s: median wall time: feastel %.3f ms, minimal %.3f ms, ratio %s (goal <= %s)\n' \
    "$1" "$feastel_ms" "$minimal_ms" "$ratio" "$goal"
  awk -v r="$ratio" -v g="$goal" 'BEGIN {exit !(r <= g)}'
}

status=0
measure "without FEASTEL.CAL" || status=1
make_calendar "$work/board/FEASTEL.CAL"
echo "FEASTEL.CAL: $(grep -c '^[0-9]' "$work/board/FEASTEL.CAL") rows, $(stat -c %s "$work/board/FEASTEL.CAL") bytes"
"${env_prefix[@]}" "$feastel" >/dev/null 2>&1 || { echo "feastel did not take the FEASTEL.CAL" >&2; exit 2; }
if ! grep -aqE 'days until|Tomorrow is' "$bulletins/DAILY.ANS"; then
  echo "not a countdown day with FEASTEL.CAL; set BENCH_DATE to one" >&2
  exit 2
fi
measure "with FEASTEL.CAL 2006-2099" || status=1

# The country set and ten observances of every rule shape, all with
# countdowns, as a board outside the US might keep them.
cat >"$work/board/FEASTEL.CAL" <<'CAL'
country = GB
observe ANNV 09-15 from 1997 countdown 30 "our birthday"
observe PICNIC 3rd sat of 07 countdown 14 "Sysop Picnic"
observe MEET last fri of 03 countdown 10 "Sysop Meet"
observe SYSD fri on/after 07-24 countdown 20 "Sysop Day"
observe RETRO sat on/before 02-20 countdown 20 "Retro Day"
observe PARTY easter+20 countdown 15 "Easter Party"
observe FIDO 06-01 from 1984 countdown 25 "Fido Day"
observe LAN 2nd sat of 10 countdown 30 "LAN Party"
observe DOOR 11-20 countdown 12 "Door Game Day"
observe LOGON 1st mon of 12 countdown 9 "Logon Day"
CAL
"${env_prefix[@]}" "$feastel" >/dev/null 2>&1 || { echo "feastel did not take the country set" >&2; exit 2; }
if ! grep -aqE 'days until|Tomorrow is' "$bulletins/DAILY.ANS"; then
  echo "not a countdown day with the country set; set BENCH_DATE to one" >&2
  exit 2
fi
measure "with country set GB and ten observances" || status=1
exit $status
