#!/usr/bin/env bash
# Unpacks Debian packages of another architecture (files and DEBIAN/ control
# data) into DEST/PACKAGE/ without adding that architecture to dpkg: apt runs
# with its package lists and cache in DEST/apt, so the system is untouched.
# Usage: fetch_foreign_debs.sh ARCH DEST PACKAGE...
set -euo pipefail
arch=$1
dest=$2
shift 2

missing=()
for package in "$@"; do
  [[ -f $dest/$package/DEBIAN/control ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

state=$dest/apt
mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/debs"
options=(-q -o "APT::Architecture=$arch" -o "APT::Architectures=$arch"
         -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
         -o "APT::Sandbox::User=root")
if [[ ! -f $state/updated ]]; then
  apt-get "${options[@]}" update >/dev/null
  touch "$state/updated"
fi
rm -f "$state/debs"/*.deb
(cd "$state/debs" && apt-get "${options[@]}" download "${missing[@]}" >/dev/null)
for package in "${missing[@]}"; do
  deb=$(echo "$state/debs/${package}"_*_"$arch".deb)
  [[ -f $deb ]] || { echo "no $arch package $package was downloaded" >&2; exit 1; }
  rm -rf "${dest:?}/$package"
  dpkg-deb -R "$deb" "$dest/$package"
done
