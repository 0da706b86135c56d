#!/usr/bin/env bash
# The CPU time of one windowed frame of the title on SDL's software renderer, this build's game against
# another, measured side by side:
#
#   bench/window-cpu.sh BASELINE [GAME]
#
# BASELINE is a built game (a monster_idle) or a git revision, which is then built in a scratch worktree.
# GAME defaults to build/src/monster_idle. Each game runs in a window on a virtual X server (package xvfb)
# to SHORT_FRAMES and to LONG_FRAMES frames (both well past the start-up screen) with this tree's
# build/assets; the CPU time of the game's process (user and system) between the two runs, over the
# frames between, is the cost of one frame at the title, the start-up cancelling out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
short=${SHORT_FRAMES:-600}
long=${LONG_FRAMES:-1200}
baseline=${1:?usage: window-cpu.sh BASELINE [GAME]}
game=${2:-$root/build/src/monster_idle}
for tool in xvfb-run /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "window-cpu.sh needs $tool (packages xvfb, time)" >&2; exit 2; }
done

scratch=$(mktemp -d)
cleanup() {
  if [[ -d $scratch/tree ]]; then git -C "$root" worktree remove --force "$scratch/tree"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
if [[ ! -x $baseline ]]; then
  git -C "$root" worktree add --detach "$scratch/tree" "$baseline" >/dev/null
  echo "building $baseline ..." >&2
  # Only the game itself: the assets are this tree's.
  { cmake -S "$scratch/tree" -B "$scratch/tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build "$scratch/tree/build" --target monster_idle; } >"$scratch/build.log" 2>&1 ||
    { tail -20 "$scratch/build.log" >&2; exit 1; }
  baseline=$scratch/tree/build/src/monster_idle
fi

# CPU seconds of one run of a game to the given frame.
cpu_to_frame() {
  rm -rf "$scratch/data"
  SDL_RENDER_DRIVER=software xvfb-run -a -s '-screen 0 1280x1024x24' /usr/bin/time -f '%U %S' -o "$scratch/cpu" \
    "$1" --frames "$2" --data-dir "$scratch/data" --assets "$root/build/assets" >/dev/null 2>&1
  awk '{print $1 + $2}' "$scratch/cpu"
}

declare -A per_frame
for name in baseline game; do
  binary=${!name}
  first=$(cpu_to_frame "$binary" "$short")
  second=$(cpu_to_frame "$binary" "$long")
  per_frame[$name]=$(awk -v a="$first" -v b="$second" -v n=$((long - short)) 'BEGIN {printf "%.2f", (b - a) * 1000 / n}')
  echo "$name ($binary): ${per_frame[$name]} ms of CPU per title frame"
done
awk -v a="${per_frame[baseline]}" -v b="${per_frame[game]}" 'BEGIN {printf "game / baseline: %.2f\n", b / a}'
