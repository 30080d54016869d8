#!/usr/bin/env bash
# The peak memory of what a player runs: the windowed game, on a 1920 x 1080 display under Xvfb (which gives
# it a 1600 x 960 window), walking and firing through the level that --open StageScene starts, for a minute.
# Usage: WindowedPeak.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/play" <<'PLAY'
set -euo pipefail
SDL_AUDIODRIVER=none "$1" --saves "$2/saves" --open StageScene 2>"$2/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvatide$' | head -1)
xdotool windowfocus --sync "$window" keydown space
for ((turn = 0; turn < 12; ++turn)); do
    for key in d w s a; do xdotool keydown $key; sleep 1.2; xdotool keyup $key; done
done
xdotool keyup space
peak=$(awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' /proc/$game/status)
kill -TERM $game
wait $game
echo "windowed game, 1600 x 960, a minute of play: peak $peak MiB"
PLAY
xvfb-run -n $((1000 + $$)) -a -s '-screen 0 1920x1080x24 -noreset' bash "$work/play" "$game" "$work"
