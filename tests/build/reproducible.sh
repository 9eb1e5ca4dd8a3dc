#!/usr/bin/env bash
# Two builds of the committed source, in two different folders, give .debs
# that are the same byte for byte.
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for side in first second-folder; do
    git clone --quiet "$source_dir" "$scratch/$side/source"
    cmake -S "$scratch/$side/source" -B "$scratch/$side/build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$scratch/$side/build" >/dev/null
    (cd "$scratch/$side/build" && cpack -G DEB >/dev/null 2>&1)
done
first=$(ls "$scratch"/first/build/HXFreeQelvaris-*.deb)
second=$(ls "$scratch"/second-folder/build/HXFreeQelvaris-*.deb)
if ! cmp "$first" "$second"; then
    echo "FAIL: the two packages differ"
    for deb in "$first" "$second"; do
        mkdir -p "$deb.x" && dpkg-deb -R "$deb" "$deb.x"
    done
    diff -r "$first.x" "$second.x" | head -n 20 || true
    exit 1
fi
echo "reproducible: ok"
