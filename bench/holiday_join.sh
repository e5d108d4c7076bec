#!/usr/bin/env bash
# Times feastel joining three large screens on a holiday against cat doing the
# same joins, and shows feastel's peak memory for small and large screens.
#
# Usage: bench/holiday_join.sh [feastel-binary] [screen-MiB] [rounds]
# Defaults: build/dev/feastel, 256 MiB, 5 rounds. Needs about 4 x 3 x MiB of
# free disk in ${TMPDIR:-/var/tmp}; everything made is removed at the end.
#
# Each round runs, in turn:
#   feastel    three bulletins through its atomic replace (write to a temporary
#              file, fsync, rename), each one screen + KESTROM.DAT;
#   cat        cat SCREEN KESTROM.DAT > BULLETIN for the same three, in place,
#              left in the page cache (no fsync): the plain-copy floor;
#   cat+fsync  the same cats into temporary files, each fsync'ed (coreutils
#              `sync FILE`) and renamed over the bulletin: the same guarantee
#              feastel gives.
# Screens are random bytes with every 0x1A replaced, so they are joined whole.
set -euo pipefail

feastel=$(realpath "${1:-build/dev/feastel}")
mib=${2:-256}
rounds=${3:-5}
[[ -x $feastel ]] || { echo "no feastel at $feastel" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/var/tmp}/feastel-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir screens bulletins catout

make_screens() {  # size in MiB
  for form in ANS ASC RIP; do
    head -c "$(( $1 * 1024 * 1024 ))" /dev/urandom | tr '\032' '\033' \
      > "screens/BNCH.$form"
  done
}

# An operator-defined holiday on today's date, so no date needs faking.
{
  printf 'screens\r\nbulletins\\DAILY.RIP\r\nbulletins\\DAILY.ANS\r\n'
  printf 'bulletins\\DAILY.ASC\r\nThanks for calling!\r\nBNCH\r\n%s\r\n' \
    "$(date +%m-%d)"
  for _ in $(seq 8 31); do printf '\r\n'; done
} > FEASTEL.CFG

now() { date +%s.%N; }

run_feastel() { "$feastel" > /dev/null; }

run_cat() {
  printf 'Thanks for calling!\r\n' > KESTROM.DAT
  for form in ANS ASC RIP; do
    cat "screens/BNCH.$form" KESTROM.DAT > "catout/DAILY.$form"
  done
  rm KESTROM.DAT
}

run_cat_fsync() {
  printf 'Thanks for calling!\r\n' > KESTROM.DAT
  for form in ANS ASC RIP; do
    cat "screens/BNCH.$form" KESTROM.DAT > "catout/.DAILY.$form.tmp"
    sync "catout/.DAILY.$form.tmp"
    mv "catout/.DAILY.$form.tmp" "catout/DAILY.$form"
  done
  sync catout
  rm KESTROM.DAT
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
fastest() { sort -g | head -n 1; }

peak_kib() {
  /usr/bin/time -f '%M' -o peak.txt "$feastel" > /dev/null
  cat peak.txt
}

echo "feastel: $feastel"
echo "screens: 3 x $mib MiB, $rounds rounds, in $work"
echo "making small screens (1 MiB) for the memory baseline..."
make_screens 1
small_peak=$(peak_kib)
echo "making large screens ($mib MiB)..."
make_screens "$mib"
cat screens/* > /dev/null  # into the page cache for every contender alike

declare -A times
for name in feastel cat cat_fsync; do times[$name]=""; done
for round in $(seq 1 "$rounds"); do
  for name in feastel cat cat_fsync; do
    start=$(now)
    "run_$name"
    end=$(now)
    times[$name]+="$(echo "$end - $start" | bc) "
  done
done

for form in ANS ASC RIP; do
  cmp -s "bulletins/DAILY.$form" "catout/DAILY.$form" \
    || { echo "DAILY.$form differs between feastel and cat" >&2; exit 1; }
done
large_peak=$(peak_kib)

stat_of() {  # median|fastest contender
  tr ' ' '\n' <<<"${times[$2]}" | grep . | "$1"
}
echo
echo "seconds per round (each round writes 3 x $mib MiB):"
echo "  feastel   : ${times[feastel]}"
echo "  cat       : ${times[cat]}"
echo "  cat+fsync : ${times[cat_fsync]}"
for stat in median fastest; do
  f=$(stat_of "$stat" feastel)
  c=$(stat_of "$stat" cat)
  cf=$(stat_of "$stat" cat_fsync)
  printf '%-7s: feastel %.3f s, cat %.3f s, cat+fsync %.3f s;' "$stat" "$f" "$c" "$cf"
  printf ' feastel/cat %.2f, feastel/(cat+fsync) %.2f\n' \
    "$(echo "$f / $c" | bc -l)" "$(echo "$f / $cf" | bc -l)"
done
echo "peak resident memory of feastel: ${small_peak} KiB with 1 MiB screens," \
  "${large_peak} KiB with $mib MiB screens"
echo "bulletins identical to cat's: yes"
