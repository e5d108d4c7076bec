#!/usr/bin/env bash
# Checks a built package for a Debian architecture: its Architecture field,
# a Depends line naming the C library as the target's own packages do
# (libc6 (>= VERSION), no :ARCH qualifier), and that every ELF file in it is
# a program for that architecture's machine.
# Usage: deb_package_test.sh PACKAGE.deb ARCH
set -euo pipefail
deb=$1
arch=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ELF e_machine numbers of the Debian architectures a board runs on.
case $arch in
  amd64) machine=62 ;;
  arm64) machine=183 ;;
  armhf | armel) machine=40 ;;
  i386) machine=3 ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac

[[ -f $deb ]] || { echo "FAIL: no package $deb"; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

[[ $(field Architecture) == "$arch" ]] ||
  fail "Architecture is '$(field Architecture)', not $arch"
[[ $(basename "$deb") == "$(field Package)_$(field Version)_${arch}.deb" ]] ||
  fail "file name $(basename "$deb") does not match the control fields"

depends=$(field Depends)
[[ $depends =~ (^|, )libc6\ \(\>=\ [0-9][0-9.]*\)(,|$) ]] ||
  fail "Depends lacks libc6 (>= VERSION): '$depends'"
[[ $depends != *:* ]] || fail "Depends names a foreign architecture: '$depends'"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb --extract "$deb" "$contents"
[[ -f $contents/usr/bin/feastel ]] || fail "usr/bin/feastel is missing"
# The country sets where the installed programs look: share/feastel beside
# their bin directory.
for country in AU CA DE GB IE NZ; do
  [[ -s $contents/usr/share/feastel/countries/$country.CAL ]] ||
    fail "usr/share/feastel/countries/$country.CAL is missing"
done
programs=0
while IFS= read -r -d '' file; do
  [[ $(od -An -tx1 -N4 "$file" | tr -d ' \n') == 7f454c46 ]] || continue
  # e_machine: the little-endian half-word at byte 18.
  found=$(od -An -tu2 -j18 -N2 --endian=little "$file" | tr -d ' ')
  [[ $found == "$machine" ]] ||
    fail "${file#"$contents"/} is for ELF machine $found, not $machine"
  programs=$((programs + 1))
done < <(find "$contents" -type f -print0)
((programs)) || fail "the package holds no ELF file"

if ((failures)); then
  exit 1
fi
echo "$(basename "$deb"): $arch, Depends: $depends, $programs ELF files for machine $machine"
