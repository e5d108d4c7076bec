#!/usr/bin/env bash
# Times feastel on a countdown day against bench/minimal.c, the least a
# program doing the same job must do, and prints the ratio of the medians.
#
# Usage: bench/countdown_bench.sh [path/to/feastel]
#   default executable: build/dev/feastel, built with the dev preset if missing.
#   BENCH_DATE="2026-12-15 12:00:00" runs both programs under libfaketime on
#   that date (needed when today is a holiday); BENCH_RUNS sets the count;
#   BENCH_LOOP=1 times with a plain loop even when hyperfine is installed.
# Exits 1 when feastel's median is more than 1.25 times the minimal one.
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
cd "$work/board"

env_prefix=()
if [[ -n ${BENCH_DATE:-} ]]; then
  env_prefix=(env "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
              "FAKETIME=$BENCH_DATE")
fi

# One run first: it must be a countdown day, and it gives the sizes.
"${env_prefix[@]}" "$feastel" >/dev/null
bulletins=$work/board/bulletins
if ! grep -aqE 'days until|Tomorrow is' "$bulletins/DAILY.ANS"; then
  echo "not a countdown day; set BENCH_DATE to one" >&2
  exit 2
fi
sizes=$(stat -c %s "$bulletins/DAILY.ANS" "$bulletins/DAILY.ASC" \
                   "$bulletins/DAILY.RIP" | tr '\n' ' ')
echo "bulletin sizes (ANSI, plain text, RIP): $sizes"

# Both write the same bulletin paths of one board, one after the other.
feastel_cmd=("${env_prefix[@]}" "$feastel")
minimal_cmd=("${env_prefix[@]}" "$work/minimal" $sizes)

median_of() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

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
    "${feastel_cmd[@]}" >/dev/null
    end=${EPOCHREALTIME/./}; echo $((end - start)) >>"$work/feastel.us"
    start=${EPOCHREALTIME/./}
    "${minimal_cmd[@]}" >/dev/null
    end=${EPOCHREALTIME/./}; echo $((end - start)) >>"$work/minimal.us"
  done
  feastel_ms=$(median_of <"$work/feastel.us" | awk '{print $1 / 1e3}')
  minimal_ms=$(median_of <"$work/minimal.us" | awk '{print $1 / 1e3}')
fi

ratio=$(awk -v f="$feastel_ms" -v m="$minimal_ms" 'BEGIN {printf "%.3f", f / m}')
printf 'median wall time: feastel %.3f ms, minimal %.3f ms, ratio %s (goal <= %s)\n' \
  "$feastel_ms" "$minimal_ms" "$ratio" "$goal"
awk -v r="$ratio" -v g="$goal" 'BEGIN {exit !(r <= g)}'
