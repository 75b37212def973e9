#!/usr/bin/env bash
# Sets up, builds and either launches Motrane or runs every test.
#   ./motrane.sh run    install what is missing, build, launch Motrane on its bundled word lists
#   ./motrane.sh test   install what is missing, build, run every test
#   ./motrane.sh package  install what is missing, build, and make the Debian package
#                       build/package/motrane_<version>_<arch>.deb (then checked by lintian)
#   ./motrane.sh bench  build and run the benchmarks
#   ./motrane.sh fuzz [SECONDS] [TARGET]
#                       build the fuzz targets with clang's libFuzzer and the address and
#                       undefined-behaviour sanitizers, then fuzz each (or TARGET) for SECONDS (60)
#   ./motrane.sh sanitize
#                       build everything with the address and undefined-behaviour sanitizers in
#                       build-sanitize/ and run every test there
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${MOTRANE_BUILD_DIR:-build}
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxxhash-dev
          qt6-webengine-dev libqt6webenginecore6-bin
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool imagemagick
          qt6-translations-l10n
          dpkg-dev lintian appstream bash-completion)

FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev pkg-config libxxhash-dev)
FUZZ_TARGETS=(saved_game gcg_reader configuration dictionary_loader move_search duplicate_answers index_image)

install_missing() {
  local missing=()
  for p in "$@"; do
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
    install_missing "${PACKAGES[@]}"
    build
    exec "$BUILD_DIR/bin/Motrane"
    ;;
  test)
    install_missing "${PACKAGES[@]}"
    build
    cd "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  package)
    install_missing "${PACKAGES[@]}"
    build
    (cd "$BUILD_DIR" && cpack -G DEB)
    for deb in "$BUILD_DIR"/package/motrane_*.deb; do
      echo "== lintian $deb"
      lintian --info "$deb" || true
    done
    ;;
  bench)
    install_missing "${PACKAGES[@]}"
    build
    for b in "$BUILD_DIR"/bin/*_bench; do "$b"; done
    ;;
  fuzz)
    seconds=${2:-60}
    targets=("${FUZZ_TARGETS[@]}")
    [ $# -ge 3 ] && targets=("$3")
    install_missing cmake ninja-build "${FUZZ_PACKAGES[@]}"
    fuzz_dir=${MOTRANE_FUZZ_BUILD_DIR:-build-fuzz}
    cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DMOTRANE_FUZZ=ON -DMOTRANE_GUI=OFF -DMOTRANE_TESTS=OFF -DMOTRANE_BENCH=OFF >/dev/null
    cmake --build "$fuzz_dir" -j "$(nproc)"
    for t in "${targets[@]}"; do
      # Each target grows its own corpus in the build folder, seeded with the committed one.
      work="$fuzz_dir/runs/$t"
      mkdir -p "$work/corpus" "$work/artifacts"
      echo "== fuzz_$t for ${seconds}s"
      extra=()
      # A board of at most 60 tiles and a rack of 9 bytes: longer inputs only slow the literal check.
      [ "$t" = move_search ] && extra=(-max_len=128)
      # A configuration file is a few hundred bytes; a kilobyte holds dozens of lines and sections.
      [ "$t" = configuration ] && extra=(-max_len=1024)
      # The image of the mini lists takes a few kilobytes.
      [ "$t" = index_image ] && extra=(-max_len=16384)
      "$fuzz_dir/bin/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "${extra[@]}" \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "fuzz/corpus/$t"
    done
    ;;
  sanitize)
    install_missing "${PACKAGES[@]}"
    san_dir=${MOTRANE_SANITIZE_BUILD_DIR:-build-sanitize}
    cmake -S . -B "$san_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOTRANE_SANITIZE=ON \
      -DMOTRANE_BENCH=OFF >/dev/null
    cmake --build "$san_dir" -j "$(nproc)"
    supp="$PWD/tools/sanitize"
    cd "$san_dir"
    # A report ends the test that meets it; reports inside system libraries, with no frame of ours,
    # are named in asan.supp and lsan.supp.
    export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1:suppressions=$supp/asan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export QT_QPA_PLATFORM=offscreen
    # The system's web engine (libQt6WebEngineCore) frees one of its own objects with a sized delete
    # of another size than it made it with, with no frame of ours on either stack. GCC 12's runtime
    # cannot suppress that report by function or library, only switch its check off: it is off for
    # the tests named here, which start the real web engine, and on for every other test.
    web_engine_tests='^web_engine_tests$'
    status=0
    ctest --output-on-failure -j "$(nproc)" -E "$web_engine_tests" || status=1
    ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
      ctest --output-on-failure -R "$web_engine_tests" || status=1
    exit "$status"
    ;;
  *)
    echo "usage: $0 [run|test|package|bench|fuzz [SECONDS] [TARGET]|sanitize]" >&2
    exit 2
    ;;
esac
