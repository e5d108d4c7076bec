#!/bin/sh
# Makes sure the Debian packages named as arguments are installed before a
# build: run as root it installs the missing ones with apt-get; otherwise it
# names the one apt-get line to run and fails. Elsewhere than on Debian (no
# dpkg-query) it says nothing and lets the build find what it needs.
set -eu
command -v dpkg-query >/dev/null 2>&1 || exit 0
missing=""
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
    grep -q "install ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
else
  echo "Some packages this needs are missing. Install them with:" >&2
  echo "  sudo apt-get install$missing" >&2
  exit 1
fi
