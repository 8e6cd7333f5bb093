#!/bin/sh
# Usage: run.sh SECONDS TARGET. Seeds one target from real data and fuzzes it; its corpus is kept for the next time.
set -eu
cd "$(dirname "$0")/../build/fuzz"
mkdir -p "corpus/$2" findings

if { bin/pelmo-fuzz --target="$2" --seed-into="corpus/$2" &&
    UBSAN_OPTIONS=print_stacktrace=1 bin/pelmo-fuzz --target="$2" "corpus/$2" -max_total_time="$1" -max_len=32000 \
        -timeout=60 -artifact_prefix="findings/$2-"; } > "$2.log" 2>&1
then
    echo "$2: no finding. $(tail -n 1 "$2.log")"
else
    echo "$2: FOUND A FAULT, see build/fuzz/$2.log" >&2
    exit 1
fi
