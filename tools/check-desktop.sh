#!/usr/bin/env bash
# Usage: check-desktop.sh BUILD_FOLDER JOBS. Runs the tests as they run on a developer's desktop: on a display that is
# live, with SDL's drivers named, and fails if they fail, outlast their time or show any window on that display.
set -euo pipefail
build=$1
jobs=$2
# The whole suite takes a minute or two; a test that waits for a click never ends, and what it started may outlive it.
suite_seconds=900

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a display number that no other server holds, and writes it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "The X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# Every window that any program maps on the display is a child of its root, and is told to this watcher.
xev -root -event substructure > "$work/events" 2>&1 &
pids+=($!)
# A window of the check's own shows that the watcher listens; it is gone before the tests start.
xmessage -name pelmo-check-ready -timeout 1 ready 2> /dev/null &
marker=$!
for _ in $(seq 100); do
    grep -q MapNotify "$work/events" && break
    sleep 0.1
done
wait "$marker" || true
grep -q MapNotify "$work/events" || { echo "Nothing watches the display for windows" >&2; exit 1; }
before=$(grep -c MapNotify "$work/events")

echo "Running the tests on display $DISPLAY, as a desktop would, with SDL's drivers named"
status=0
WAYLAND_DISPLAY=wayland-0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=pulseaudio \
    timeout --kill-after=10 "$suite_seconds" ctest --test-dir "$build" --parallel "$jobs" --output-on-failure \
    --no-tests=error || status=$?
if [ "$status" = 124 ]; then
    echo "The tests ran past $suite_seconds s: one waits for something that never comes" >&2
elif [ "$status" != 0 ]; then
    echo "The tests failed on a display" >&2
fi

shown=$(($(grep -c MapNotify "$work/events") - before))
if [ "$shown" != 0 ]; then
    echo "The tests showed $shown windows on the display:" >&2
    xwininfo -root -tree >&2 || true
    status=1
fi
exit "$status"
