#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the tree holds
# what the README says, that no test is installed, and that the installed
# programs work on the installed example board.
# Usage: install_tree_test.sh BUILD_DIR [CMAKE [EMULATOR...]]
# (a cross build runs the installed programs under its emulator)
set -euo pipefail
build_dir=$1
cmake=${2:-cmake}
emulator=("${@:3}")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null

doc=share/doc/feastel
expected=(
  bin/feastel
  bin/feastel-preview
  bin/feastel-calendar
  bin/feastel-screens
  share/man/man1/feastel.1
  share/man/man1/feastel-preview.1
  share/man/man1/feastel-calendar.1
  share/man/man1/feastel-screens.1
  "$doc/README.md"
  "$doc/copyright"
  "$doc/examples/board/FEASTEL.CFG"
  "$doc/examples/board/FEASTEL.CAL"
  "$doc/examples/board/bulletins/.keep"
  "$doc/examples/cron/feastel.crontab"
  "$doc/examples/systemd/feastel.service"
  "$doc/examples/systemd/feastel.timer"
)
for country in AU CA DE GB IE NZ; do
  expected+=("share/feastel/countries/$country.CAL")
done
expected+=(share/feastel/countries/README)
for code in NEWY KING FULL XMEV XMAS NYEV ANNV BDAY; do
  for form in ANS ASC RIP; do
    expected+=("$doc/examples/board/screens/$code.$form")
  done
done
for file in "${expected[@]}"; do
  [[ -f $prefix/$file ]] || fail "missing $file"
done
for program in feastel feastel-preview feastel-calendar feastel-screens; do
  [[ -x $prefix/bin/$program ]] || fail "$program is not executable"
done

# Nothing but the programs, the manual pages, the country sets and the
# documentation.
while IFS= read -r file; do
  case $file in
    bin/feastel | bin/feastel-preview | bin/feastel-calendar | bin/feastel-screens | share/man/man1/*.1 | share/feastel/countries/* | "$doc"/*) ;;
    *) fail "unexpected $file" ;;
  esac
done < <(cd "$prefix" && find . -type f | sed 's|^\./||')
if find "$prefix" -iname '*test*' | grep -q .; then
  fail "a test was installed"
fi

# The installed programs on a copy of the installed example board.
board=$(mktemp -d)
trap 'rm -rf "$prefix" "$board"' EXIT
cp -r "$prefix/$doc/examples/board/." "$board"
version=$("${emulator[@]}" "$prefix/bin/feastel" --version)
[[ $version == "feastel 4.42.0" ]] || fail "feastel --version said: $version"
line=$(cd "$board" && TZ=EST5 "${emulator[@]}" "$prefix/bin/feastel-preview" 2026-12-24)
[[ $line == "2026-12-24  holiday XMEV" ]] || fail "preview said: $line"
(cd "$board" && "${emulator[@]}" "$prefix/bin/feastel-preview" --year 2026 >/dev/null) ||
  fail "the installed example board lacks screens for 2026"
(cd "$board" && "${emulator[@]}" "$prefix/bin/feastel-preview" --check >/dev/null) ||
  fail "feastel-preview --check finds fault with the installed example board"
grep -qx 'Copyright (c) 2026 The Feastel authors' "$prefix/$doc/copyright" ||
  fail "the copyright file lacks the copyright line"
rows=$(TZ=CST6 "${emulator[@]}" "$prefix/bin/feastel-calendar" 2027 | grep -c '^2027-')
[[ $rows == 12 ]] || fail "feastel-calendar 2027 printed $rows rows"

# The installed programs find the installed country sets.
boxing=$(TZ=GMT0 "${emulator[@]}" "$prefix/bin/feastel-calendar" --country GB 2027 | grep -c '^2027-12 .* 26 BOXD')
[[ $boxing == 1 ]] || fail "feastel-calendar --country GB does not find the installed set"

made=$(mktemp -d)
trap 'rm -rf "$prefix" "$board" "$made"' EXIT
(cd "$made" && "${emulator[@]}" "$prefix/bin/feastel-screens" KING "Martin Luther King Day" screens >/dev/null) ||
  fail "feastel-screens failed"
for form in ANS ASC RIP; do
  cmp -s "$made/screens/KING.$form" "$prefix/$doc/examples/board/screens/KING.$form" ||
    fail "feastel-screens made a KING.$form unlike the starter screen"
done

if ((failures)); then
  exit 1
fi
echo "install tree: ${#expected[@]} files checked, all present"
