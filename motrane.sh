#!/usr/bin/env bash
# Sets up, builds and either launches Motrane or runs every test.
#   ./motrane.sh run    install what is missing, build, launch Motrane on its bundled word lists
#   ./motrane.sh test   install what is missing, build, run every test
#   ./motrane.sh bench  build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${MOTRANE_BUILD_DIR:-build}
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-webengine-dev libqt6webenginecore6-bin
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool imagemagick
          qt6-translations-l10n)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

case "${1:-run}" in
  run)
    install_missing
    build
    exec "$BUILD_DIR/bin/Motrane"
    ;;
  test)
    install_missing
    build
    cd "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  bench)
    install_missing
    build
    for b in "$BUILD_DIR"/bin/*_bench; do "$b"; done
    ;;
  *)
    echo "usage: $0 [run|test|bench]" >&2
    exit 2
    ;;
esac
