#!/usr/bin/env bash
# The main window's place survives a close and a new start under a real window manager, whose
# frame the offscreen tests cannot show: start Motrane three times under Xvfb and openbox, close
# it with Alt+F4 each time, and check that the saved Left and Top never move.
#   window_place_roundtrip.sh BIN_DIR       (exit 77: Xvfb, openbox or xdotool missing)
set -u
bin=$1
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
dir=$(mktemp -d)
display=:$((150 + RANDOM % 100))
cleanup() { kill "${app:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
cp "$bin/Motrane" "$dir/"
for folder in Dicos Skins Aide Definitions; do ln -s "$(readlink -f "$bin/$folder")" "$dir/$folder"; done
# The version check at start-up goes to a local port where nothing listens: no site is asked.
printf '[Fenetre]\r\nLeft=200\r\nTop=150\r\nApparence=Standard\r\nSkin=Cooller\r\nLangue=francais\r\nDicoref=ODS\r\nDicodef=0\r\n\r\n[Sites]\r\nMotrane=http://127.0.0.1:9\r\n' \
  >"$dir/Motrane_Conf.ini"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1
for run in 1 2 3; do
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$dir/Motrane" >/dev/null 2>&1 &
  app=$!
  window=""
  for _ in $(seq 50); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Motrane 6' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "run $run: the window never showed"; exit 1; }
  sleep 3  # the lists load
  DISPLAY=$display xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$app" 2>/dev/null && { echo "run $run: Motrane did not close"; exit 1; }
  place=$(tr -d '\r' <"$dir/Motrane_Conf.ini" | grep -E '^(Left|Top)=' | tr '\n' ' ')
  echo "run $run: $place"
  [ "$place" = "Left=200 Top=150 " ] || { echo "the window moved"; exit 1; }
done
echo "the window keeps its place"
