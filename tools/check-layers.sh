#!/bin/sh
# Holds the layering that docs/architecture.md describes.
set -eu
cd "$(dirname "$0")/../src"

includes() { grep -rHoE '^#include [<"][^>"]+' . | sed -E 's|^\./||; s|:#include (.)| \1 |'; }

faults=$(
    includes | awk '
        BEGIN {
            split("engine framework game,render,elements,audio,model,app views main", layers)
            for (layer in layers) {
                count = split(layers[layer], folders, ",")
                for (i = 1; i <= count; i++) rank[folders[i]] = layer + 0
            }
        }
        { split($1, from, "/"); split($3, to, "/") }
        $2 == "\"" && !(to[1] in rank) { print $1 ": " $3 " is not named from src/"; next }
        $2 == "\"" && rank[to[1]] > rank[from[1]] { print $1 ": includes " $3 " from a higher layer" }
        $2 == "<" && $3 ~ /[.\/]/ && $3 !~ /^(glm\/|fmt\/|boost\/describe)/ && from[1] !~ /^(engine|main)$/ {
            print $1 ": includes the third-party header " $3
        }'
    includes | awk '$1 ~ /\.h$/ && $2 == "\"" { print $1, $3 }' | tsort 2>&1 > /dev/null || true
    grep -rnE '^\s*#\s*(if|elif).*(__linux__|__unix__|__ANDROID__|__APPLE__|_WIN32)' . \
        | grep -v '^\./engine/platform/' | sed 's/$/: only engine\/platform may ask for the platform/'
)
[ -z "$faults" ] || { echo "$faults" >&2; exit 1; }
