#!/bin/sh
# Usage, under xvfb-run: minimised.sh PROGRAM. The share of a core that the game takes while its window is put away.
set -eu
seconds=10
saves=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --save-dir "$saves" --size 540x960 --level crossfire 2> /dev/null &
game=$!
trap 'kill $game; wait $game; rm -rf "$saves"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

timeout 60 xdotool search --sync --onlyvisible --name Pelmo > /dev/null
sleep 5
# With no window manager to ask, this is what one would do.
xdotool search --name Pelmo windowunmap
sleep 3
before=$(ticks)
sleep $seconds
echo "$before $(ticks) $(getconf CLK_TCK) $seconds" | awk '{
    share = 100 * ($2 - $1) / $3 / $4
    printf "| minimised, %% of a core | %.1f | 2 | %s |\n", share, share <= 2 ? "met" : "missed" }'
