#!/usr/bin/env bash
# window_cpu.sh [BIN_DIR [RENDER_DRIVER]]: how much of a core the game in a window takes for a minute at
# Home, in the battle and in the battle paused behind the character panel, on a display of its own (Xvfb).
# RENDER_DRIVER is SDL's (opengl, software); by default the game picks its own.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/release/bin}
driver=${2:-}
work=$(mktemp -d)
server=
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work

play() { "$root/tools/play.sh" "$bin" --seed 1 "$@"; }

# A hero who has hired the first mercenary, so that the battle goes on by itself.
play --headless --script "$root/tools/scripts/new-hero.txt" --seconds 20 >/dev/null 2>&1
play --headless --scene Level --script "$root/tools/scripts/hire-mercenary.txt" --seconds 150 >/dev/null 2>&1
echo "0.5 click Bottom/Character" >"$work/panel.txt"

exec 3< <(exec Xvfb -displayfd 1 -screen 0 800x1400x24 -nolisten tcp 2>/dev/null)
server=$!
read -r display <&3

# Samples the game's own CPU time from its 10th to its 70th second.
measure() {
  local name=$1
  shift
  DISPLAY=:$display SDL_RENDER_DRIVER=$driver "$root/tools/play.sh" "$bin" --seed 1 --seconds 80 "$@" \
    >/dev/null 2>&1 &
  local launcher=$!
  sleep 10
  local game
  game=$(pgrep -P "$launcher" -x game)
  local ticks=$(getconf CLK_TCK)
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep 60
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  awk -v name="$name" -v used="$((after - before))" -v ticks="$ticks" \
    'BEGIN { printf "%s: %.1f %% of a core\n", name, used / ticks / 60 * 100 }'
  wait "$launcher"
}

measure Home --scene Home
measure Battle --scene Level
measure "Behind the character panel" --scene Level --script "$work/panel.txt"
