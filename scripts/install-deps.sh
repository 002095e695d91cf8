#!/usr/bin/env bash
# Installs what is missing on Debian (as root): what building and running the
# commands need; with --test also what the tests, fuzzers and package checks
# need.
set -euo pipefail

packages=(cmake ninja-build g++ libsqlite3-dev libcli11-dev nlohmann-json3-dev)
if [ "${1:-}" = --test ]; then
  packages+=(clang libclang-rt-dev libgtest-dev libgmock-dev sqlite3 valgrind mandoc dpkg-dev
    lintian)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
