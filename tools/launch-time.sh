#!/usr/bin/env bash
# How long Motrane takes from its launch to the main window ready with its word list loaded, and to
# the board solver's index ready (read from its image), run portable and installed, the index image
# present in both; then the size of the Debian package when one has been made.
#   tools/launch-time.sh [BUILD_DIR] [RUNS]      (default: build, 7 runs each)
# Portable: a copy of the build's data folders with the image made beside the list. Installed:
# `cmake --install` into a throw-away prefix (the image is the one the build made) and a home of its
# own. Both start in French on the ODS list, with no first-run panel, without a display
# (QT_QPA_PLATFORM=offscreen unless set). Each run prints its figures; the median ends each mode.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
helper="$build/bin/motrane-launchtime"
[ -x "$helper" ] || { echo "build motrane-launchtime first: cmake --build $build --target motrane-launchtime" >&2; exit 2; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d "${TMPDIR:-/tmp}/motrane-launch.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
config=$'[Fenetre]\r\nLeft=10\r\nTop=20\r\nApparence=Standard\r\nSkin=Cooller\r\nLangue=francais\r\nDicoref=ODS\r\nDicodef=0\r\n'

portable="$work/portable"
mkdir -p "$portable"
cp -r "$build/bin/Dicos" "$build/bin/Skins" "$build/bin/Aide" "$build/bin/Definitions" "$portable/"
find "$portable/Dicos" -name Motrane_index.bin -delete
"$build/bin/motrane-cli" index --dir "$portable" --list ODS >/dev/null
printf '%s' "$config" >"$portable/Motrane_Conf.ini"

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
home="$work/home"
mkdir -p "$home/.config/motrane"
printf '%s' "$config" >"$home/.config/motrane/Motrane_Conf.ini"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
  local label=$1 folder=$2
  : >"$work/$label.runs"
  for _ in $(seq "$runs"); do
    MOTRANE_LAUNCH_NS=$(date +%s%N) env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" \
      "$helper" --dir "$folder" 2>>"$work/log" | tee -a "$work/$label.runs"
  done
  printf '%s: median %s ms to the window ready, %s ms to the index ready (processor time %s and %s ms)\n' \
    "$label" "$(cut -f4 "$work/$label.runs" | median)" "$(cut -f6 "$work/$label.runs" | median)" \
    "$(cut -f9 "$work/$label.runs" | median)" "$(cut -f10 "$work/$label.runs" | median)"
}

measure portable "$portable"
measure installed "$prefix/lib/motrane"
test ! -e "$home/.cache/motrane/Dicos/ODS7/Motrane_index.bin" ||
  echo "note: the installed runs wrote an index image of their own: the shipped one did not match"

shopt -s nullglob
for deb in "$build"/package/motrane_*.deb; do
  printf '%s: %s bytes; installed size %s KiB\n' "$(basename "$deb")" "$(stat -c %s "$deb")" \
    "$(dpkg-deb -f "$deb" Installed-Size)"
done
