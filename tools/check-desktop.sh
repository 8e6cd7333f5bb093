#!/usr/bin/env bash
# Usage: check-desktop.sh BUILD_FOLDER JOBS. Runs the tests as they run on a developer's desktop: on a display that is
# live, with SDL's drivers named, and fails if they fail, outlast their time or show any window on that display.
set -euo pipefail
build=$1
jobs=$2

work=$(mktemp -d)
pids=()
group=
# Every way out ends what the check started, the tests too: they run in a process group of their own, with all that
# they start, so that none runs on after the check, however it was stopped.
finish() {
    trap - EXIT INT TERM HUP
    if [ -n "$group" ]; then
        kill -TERM -- "-$group" 2> /dev/null || kill -TERM "$group" 2> /dev/null || true
        # A game that waits in a dialog takes the request to stop as a quit event that it cannot read there.
        for _ in $(seq 50); do
            kill -0 -- "-$group" 2> /dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$group" 2> /dev/null || true
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    wait 2> /dev/null || true
    rm -rf "$work"
}
stopped() {
    echo "The check was stopped: it ends the tests and all that they started" >&2
    exit "$1"
}
trap finish EXIT
trap 'stopped 129' HUP
trap 'stopped 130' INT
trap 'stopped 143' TERM

# ctest ends a test that runs past its own limit and names it: the longest limit that any test has.
test_seconds=$(ctest --test-dir "$build" --show-only=json-v1 | grep -A 1 '"name" : "TIMEOUT"' |
    sed -n 's/.*"value" : \([0-9.]*\).*/\1/p' | sort -n | tail -n 1 | awk '{ printf "%d", $1 }')
[ -n "$test_seconds" ] || test_seconds=1500 # ctest's own when a test names none
# The work: what the tests took one at a time when ctest last ran them here, or what the suite took so on a slow
# machine before it has.
serial_seconds=$(awk '/^---/ { exit } NF == 3 { sum += $3 } END { printf "%d", sum }' \
    "$build/Testing/Temporary/CTestCostData.txt" 2> /dev/null || true)
[ "${serial_seconds:-0}" -gt 0 ] || serial_seconds=1500
# Twice the work shared among the jobs, for a machine that is busy with more, and one test's whole limit, so that ctest
# names a test that never ends before the check gives up on them all.
suite_seconds=$(awk -v serial="$serial_seconds" -v jobs="$jobs" -v one="$test_seconds" \
    'BEGIN { printf "%d", 2 * serial / jobs + one }')
echo "The tests have $suite_seconds s: twice the $serial_seconds s that they take one at a time, over $jobs jobs," \
    "and the $test_seconds s that ctest gives any one"

# The server picks a display number that no other server holds, and writes it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "The X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The check's own window, which shows that the watcher listens.
marker=pelmo-check-ready

# Names each window as it is mapped, while it can still be asked: it may be gone a moment later.
name_windows() {
    local mapped=false line window about title class
    while read -r line; do
        if [[ $line == MapNotify* ]]; then
            mapped=true
            continue
        fi
        $mapped || continue
        mapped=false
        window=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<< "$line")
        if about=$(xprop -id "$window" -notype WM_CLASS _NET_WM_NAME WM_NAME 2> /dev/null); then
            title=$(sed -n 's/^_NET_WM_NAME = //p; s/^WM_NAME = //p' <<< "$about" | head -n 1)
            class=$(sed -n 's/^WM_CLASS = //p' <<< "$about")
        else
            title="(gone before it could be asked)" class=
        fi
        echo "window $window, title ${title:-(none)}, class ${class:-(none)}" >> "$work/windows"
        [[ $class == *"\"$marker\""* ]] ||
            echo "A window was shown on the display: $window, title ${title:-(none)}, class ${class:-(none)}" >&2
    done
}

# Every window that any program maps on the display is a child of its root, and is told to this watcher.
touch "$work/windows"
mkfifo "$work/events"
xev -root -event substructure > "$work/events" 2>&1 &
pids+=($!)
name_windows < "$work/events" &
pids+=($!)
xmessage -name "$marker" -timeout 1 ready 2> /dev/null &
waiting=$!
for _ in $(seq 100); do
    grep -q "\"$marker\"" "$work/windows" && break
    sleep 0.1
done
wait "$waiting" || true
grep -q "\"$marker\"" "$work/windows" || { echo "Nothing watches the display for windows" >&2; exit 1; }
before=$(wc -l < "$work/windows")

echo "Running the tests on display $DISPLAY, as a desktop would, with SDL's drivers named"
status=0
# Run apart and waited for, so that a signal to the check is heard at once, not once the tests end.
WAYLAND_DISPLAY=wayland-0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=pulseaudio \
    setsid timeout --kill-after=10 "$suite_seconds" ctest --test-dir "$build" --parallel "$jobs" \
    --output-on-failure --no-tests=error &
group=$!
wait "$group" || status=$?
if [ "$status" = 124 ]; then
    echo "The tests ran past $suite_seconds s: one waits for something that never comes" >&2
elif [ "$status" != 0 ]; then
    echo "The tests failed on a display" >&2
fi

# The watcher names a window a moment after it is mapped.
sleep 0.5
shown=$(($(wc -l < "$work/windows") - before))
if [ "$shown" != 0 ]; then
    echo "The tests showed $shown windows on the display:" >&2
    tail -n "$shown" "$work/windows" >&2
    status=1
fi
exit "$status"
