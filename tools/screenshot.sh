#!/usr/bin/env bash
# Starts Motrane under a virtual X display and saves a picture of the screen.
#   tools/screenshot.sh [BUILD_BIN_DIR] [OUTPUT.png] [SECONDS_TO_WAIT]
# Or shows the board solver window alone in a given state (a saved game, a rack searched, one row
# previewed; see tools/solver-shot/main.cpp) and saves a picture of that window:
#   tools/screenshot.sh --solver [BUILD_BIN_DIR] [OUTPUT.png] -- --board GAME.mtp --rack TEXT [--list SOW] [--row N] [--wide]
set -euo pipefail
solver=0
if [[ ${1:-} == --solver ]]; then
  solver=1
  shift
fi
bin=${1:-build/bin}
out=${2:-motrane-screenshot.png}
wait_s=4
shot_args=()
if (( solver )); then
  shift $(( $# < 2 ? $# : 2 ))
  [[ ${1:-} == -- ]] && shift
  shot_args=("$@")
else
  wait_s=${3:-4}
fi
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }
command -v import >/dev/null || { echo "ImageMagick's import is needed (apt-get install imagemagick)" >&2; exit 2; }
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
if (( solver )); then
  DISPLAY=$display "$bin/solver-shot" "${shot_args[@]}" &
else
  DISPLAY=$display "$bin/Motrane" &
fi
app=$!
sleep "$wait_s"
window=root
if (( solver )) && command -v xdotool >/dev/null; then
  window=$(DISPLAY=$display xdotool search --name "Soluce" | tail -1)
fi
DISPLAY=$display import -window "$window" "$out"
echo "saved $out"
