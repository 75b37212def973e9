#!/usr/bin/env bash
# Starts Motrane under a virtual X display and saves a picture of the screen.
#   tools/screenshot.sh [BUILD_BIN_DIR] [OUTPUT.png] [SECONDS_TO_WAIT]
set -euo pipefail
bin=${1:-build/bin}
out=${2:-motrane-screenshot.png}
wait_s=${3:-4}
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }
command -v import >/dev/null || { echo "ImageMagick's import is needed (apt-get install imagemagick)" >&2; exit 2; }
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$bin/Motrane" &
app=$!
sleep "$wait_s"
DISPLAY=$display import -window root "$out"
echo "saved $out"
