#!/usr/bin/env bash
# Pictures of Motrane under a virtual X display.
#   tools/screenshot.sh [BUILD_BIN_DIR] [OUTPUT.png] [SECONDS_TO_WAIT]
#       starts Motrane and saves a picture of one of its windows; what is shown comes from the
#       environment (default in brackets):
#         LANGUE=francais|anglais [francais]       DICOREF=ODS|SOW|TWL [ODS in French, SOW in English]
#         SKIN=a name of Skins/*.skn [Cooller]      APPARENCE=Standard|Compacte|Verticale [Standard]
#         WINDOW=main|solver|about|help|import|menu|refused|question|web|download [main]
#         WHOLE_SCREEN=1 keeps the whole screen (1024 x 768; 1366 x 768 for the solver)
#       Motrane runs on a program folder of its own (the build's word lists, skins and help pages,
#       and a configuration file saying the above), its windows opened from the menus.
#   tools/screenshot.sh --solver [BUILD_BIN_DIR] [OUTPUT.png] -- (--board GAME.mtp | --gcg GAME.gcg) --rack TEXT [--list SOW] [--row N]
#   tools/screenshot.sh --solver [BUILD_BIN_DIR] [OUTPUT.png] -- --duplicate N [--turns K] [--list SOW]
#       shows the board solver window alone in a given state (a saved or GCG game, a rack searched, one
#       row previewed; see tools/solver-shot/main.cpp) and saves a picture of that window
#   tools/screenshot.sh search [BUILD_BIN_DIR] [OUTPUT_PREFIX] [RACK] [JOKERS]
#       runs one word search in the main window, in French (ODS) and in English (SOWPODS), and
#       saves OUTPUT_PREFIX-fr.png and OUTPUT_PREFIX-en.png; prints the search's timing
set -euo pipefail
mode=window
case "${1:-}" in
  --solver) mode=solver; shift ;;
  search) mode=search; shift ;;
esac
bin=${1:-build/bin}
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }
command -v import >/dev/null || { echo "ImageMagick's import is needed (apt-get install imagemagick)" >&2; exit 2; }
display=:$((90 + RANDOM % 9))
folder=$(mktemp -d)
# The board solver window is made for a 1366 x 768 screen, the other windows for 1024 x 768.
if [[ $mode == window ]]; then
  if [[ ${WINDOW:-main} == solver ]]; then screen=1366x768x24; else screen=1024x768x24; fi
else
  screen=1280x1024x24
fi
Xvfb "$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill ${app:-} "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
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

out=${2:-motrane-screenshot.png}
if [[ $mode == solver ]]; then
  shift $(( $# < 2 ? $# : 2 ))
  [[ ${1:-} == -- ]] && shift
  DISPLAY=$display "$bin/solver-shot" "$@" &
  app=$!
  sleep 4
  window=root
  if command -v xdotool >/dev/null; then
    window=$(DISPLAY=$display xdotool search --name "Soluce" | tail -1)
  fi
  DISPLAY=$display import -window "$window" "$out"
  echo "saved $out"
  exit 0
fi

wait_s=${3:-20}
bin=$(cd "$bin" && pwd)
langue=${LANGUE:-francais}
if [ "$langue" = anglais ]; then dicoref=${DICOREF:-SOW}; else dicoref=${DICOREF:-ODS}; fi
[ -x "$bin/motrane-shot" ] || { echo "$bin/motrane-shot is missing: build the project first" >&2; exit 2; }
ln -s "$bin/Dicos" "$folder/Dicos"
cp -r "$bin/Skins" "$bin/Aide" "$folder/"
mkdir "$folder/Definitions"
printf '[Fenetre]\r\nApparence=%s\r\nSkin=%s\r\nLangue=%s\r\nDicoref=%s\r\nDicodef=0\r\n' \
  "${APPARENCE:-Standard}" "${SKIN:-Cooller}" "$langue" "$dicoref" > "$folder/Motrane_Conf.ini"
# The embedded browser cannot start its sandbox as root; the simple browser needs no sandbox.
if [ "${BROWSER:-}" = simple ]; then
  unset QTWEBENGINE_DISABLE_SANDBOX
  export QTWEBENGINEPROCESS_PATH=/nonexistent
elif [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
DISPLAY=$display "$bin/motrane-shot" "$folder" "${WINDOW:-main}" > "$folder/window-id" 2>"$folder/log" &
app=$!
for _ in $(seq $((wait_s * 10))); do
  [ -s "$folder/window-id" ] && break
  kill -0 "$app" 2>/dev/null || { cat "$folder/log" >&2; echo "Motrane ended before its window showed" >&2; exit 1; }
  sleep 0.1
done
[ -s "$folder/window-id" ] || { echo "no window after $wait_s s" >&2; exit 1; }
sleep 0.3
if [ "${WHOLE_SCREEN:-0}" = 1 ]; then
  DISPLAY=$display import -window root "$out"
else
  DISPLAY=$display import -window "$(head -1 "$folder/window-id")" "$out"
fi
echo "saved $out"
