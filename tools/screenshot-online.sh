#!/usr/bin/env bash
# Pictures of the online windows under a virtual X display, in both languages and a skin: the web
# page window on a definition served by a local test server, and the download window halfway through.
#   tools/screenshot-online.sh [BUILD_BIN_DIR] [OUTPUT_DIR] [SKIN]   (SKIN: Cooller by default)
set -euo pipefail
bin=${1:-build/bin}
out=${2:-.}
skin=${3:-Cooller}
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }
command -v import >/dev/null || { echo "ImageMagick's import is needed (apt-get install imagemagick)" >&2; exit 2; }
mkdir -p "$out"
# The embedded browser's sandbox cannot start as root; this tool is not the program.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# The half-done download lands in a folder of its own, removed at the end.
TMPDIR=$(mktemp -d)
export TMPDIR
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$TMPDIR"' EXIT
sleep 1
for window in definition download; do
  for lang in fr en; do
    fifo=$(mktemp -u) && mkfifo "$fifo"
    DISPLAY=$display "$bin/online_screens" "$window" "$lang" "$bin/Skins" "$skin" >"$fifo" 2>/dev/null &
    app=$!
    timeout 60 grep -q -m1 ready <"$fifo" || echo "no ready signal from $window $lang" >&2
    sleep 1
    DISPLAY=$display import -window root "$out/online-$window-$lang-$skin.png"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    rm -f "$fifo"
    echo "saved $out/online-$window-$lang-$skin.png"
  done
done
