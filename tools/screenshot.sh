#!/usr/bin/env bash
# Pictures of Motrane under a virtual X display.
#   tools/screenshot.sh [BUILD_BIN_DIR] [OUTPUT.png] [SECONDS_TO_WAIT]
#       starts Motrane and saves a picture of the screen
#   tools/screenshot.sh --solver [BUILD_BIN_DIR] [OUTPUT.png] -- --board GAME.mtp --rack TEXT [--list SOW] [--row N] [--wide]
#       shows the board solver window alone in a given state (a saved game, a rack searched, one
#       row previewed; see tools/solver-shot/main.cpp) and saves a picture of that window
#   tools/screenshot.sh search [BUILD_BIN_DIR] [OUTPUT_PREFIX] [RACK] [JOKERS]
#       runs one word search in the main window, in French (ODS) and in English (SOWPODS), and
#       saves OUTPUT_PREFIX-fr.png and OUTPUT_PREFIX-en.png; prints the search's timing
set -euo pipefail
mode=screen
case "${1:-}" in
  --solver) mode=solver; shift ;;
  search) mode=search; shift ;;
esac
bin=${1:-build/bin}
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
sleep 1

if [[ $mode == search ]]; then
  prefix=${2:-motrane-search}
  rack=${3:-AEIRST}
  jokers=${4:-1}
  for lang in fr en; do
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/motrane-windowshot" --dir "$bin" --lang "$lang" \
      --rack "$rack" --jokers "$jokers" --letter1 E --seq S --check ABSORBABILITIES --out "$prefix-$lang.png"
    echo "saved $prefix-$lang.png"
  done
  exit 0
fi

command -v import >/dev/null || { echo "ImageMagick's import is needed (apt-get install imagemagick)" >&2; exit 2; }
out=${2:-motrane-screenshot.png}
wait_s=4
shot_args=()
if [[ $mode == solver ]]; then
  shift $(( $# < 2 ? $# : 2 ))
  [[ ${1:-} == -- ]] && shift
  shot_args=("$@")
  DISPLAY=$display "$bin/solver-shot" "${shot_args[@]}" &
else
  wait_s=${3:-4}
  DISPLAY=$display "$bin/Motrane" &
fi
app=$!
sleep "$wait_s"
window=root
if [[ $mode == solver ]] && command -v xdotool >/dev/null; then
  window=$(DISPLAY=$display xdotool search --name "Soluce" | tail -1)
fi
DISPLAY=$display import -window "$window" "$out"
echo "saved $out"
