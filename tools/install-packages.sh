#!/bin/sh
# Installs those of packages.txt that are missing.
set -eu
list="$(dirname "$0")/../packages.txt"

if ! command -v dpkg-query > /dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
    exit 0
fi

missing=""
for package in $(sed 's/#.*//' "$list"); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2> /dev/null | grep -qx installed \
        || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing what the build needs and this machine lacks:"
for package in $missing; do
    awk -v name="$package" '$1 == name { print "    " $0 }' "$list"
done

as_root=""
[ "$(id -u)" = 0 ] || as_root=sudo
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
