#!/usr/bin/env bash
# The Debian package as a player's system gets it:
#   package_test.sh BUILD_DIR
# builds it with CPack, checks its control fields and contents, runs lintian (no error allowed) and
# the AppStream validator on it, then extracts it and runs motrane-cli from there with a home of its
# own: the word lists and the shipped index images are found, nothing is written in the extracted
# program folder, and what the program keeps lands under the test's XDG folders. As root, the
# package is also installed into and removed from a throw-away root with dpkg.
# Exit status 77 (skipped) where CPack or dpkg-deb are missing.
set -euo pipefail

build=$(cd "$1" && pwd)
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: the package cannot be made here"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/motrane-package-test.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

echo "== building the package"
if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  exit 1
fi
shopt -s nullglob
debs=("$work"/out/motrane_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one motrane_*.deb, found: ${debs[*]-none}"; ls -la "$work/out"; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
check "the file is named motrane_<version>_<arch>.deb" test "$(basename "$deb")" = "motrane_${version}_${arch}.deb"
check "the package is named motrane" test "$(dpkg-deb -f "$deb" Package)" = motrane
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "its dependencies come from the programs' libraries" \
  bash -c '[[ "$1" == *libqt6widgets6* && "$1" == *libqt6core6* && "$1" == *libc6* && "$1" == *libstdc++6* ]]' _ "$depends"

echo "== contents"
dpkg-deb -c "$deb" | awk '{ print $6 ($7 == "->" ? " -> " $8 : "") }' | sed 's|^\./|/|' >"$work/contents"
expect_path() { check "ships $1" grep -qxF -- "$1" "$work/contents"; }
for path in /usr/lib/motrane/Motrane /usr/lib/motrane/motrane-cli /usr/lib/motrane/Motrane_installed.txt \
            /usr/lib/motrane/Skins/Cooller.skn /usr/lib/motrane/Aide/Motrane_Aide.htm /usr/lib/motrane/Aide/Motrane_Help.htm \
            /usr/lib/motrane/Definitions/ \
            "/usr/bin/motrane -> ../lib/motrane/Motrane" "/usr/bin/motrane-cli -> ../lib/motrane/motrane-cli" \
            /usr/share/applications/motrane.desktop /usr/share/icons/hicolor/48x48/apps/motrane.png \
            /usr/share/icons/hicolor/scalable/apps/motrane.svg /usr/share/metainfo/example.motrane.motrane.metainfo.xml \
            /usr/share/man/man6/motrane.6.gz /usr/share/man/man6/motrane-cli.6.gz \
            /usr/share/bash-completion/completions/motrane-cli \
            /usr/share/doc/motrane/copyright /usr/share/doc/motrane/changelog.gz; do
  expect_path "$path"
done
for list in ODS7 SOW TWL; do
  for n in $(seq 2 15); do expect_path "/usr/lib/motrane/Dicos/$list/dico$n.txt"; done
  expect_path "/usr/lib/motrane/Dicos/$list/Motrane_index.bin"
done
check "ships nothing of a build or a run (tests, configuration, leftovers)" \
  bash -c '! grep -E "_tests$|\.ini$|/bundled/|\.tmp-|motrane-shot|solver-shot|windowshot" "$1"' _ "$work/contents"

echo "== lintian"
if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit --info "$deb" >"$work/lintian.log" 2>&1 || true
  grep -E '^[EWI]: ' "$work/lintian.log" | sort | uniq -c || true
  check "lintian finds no error" bash -c '! grep -q "^E: " "$1"' _ "$work/lintian.log"
else
  fail "lintian is not installed (./motrane.sh installs it)"
fi

echo "== extracted"
root="$work/root"
dpkg-deb -x "$deb" "$root"
if command -v appstreamcli >/dev/null; then
  check "the metainfo passes appstreamcli validate --no-net" \
    appstreamcli validate --no-net "$root/usr/share/metainfo/example.motrane.motrane.metainfo.xml"
else
  fail "appstreamcli is not installed (./motrane.sh installs it)"
fi
for command in $("$root/usr/lib/motrane/motrane-cli" --help | sed -n '/^commands:/,$p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }'); do
  check "motrane-cli(6) tells of the command $command" \
    bash -c 'zcat "$1" | grep -qx "\.B motrane-cli $2"' _ "$root/usr/share/man/man6/motrane-cli.6.gz" "$command"
done
if command -v man >/dev/null; then
  man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man6/motrane-cli.6.gz" >/dev/null 2>"$work/man.log" || true
  man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man6/motrane.6.gz" >/dev/null 2>>"$work/man.log" || true
  check "man finds no fault in the two pages" test ! -s "$work/man.log"
  cat "$work/man.log"
fi
check "the desktop entry starts /usr/bin/motrane" grep -qx "Exec=/usr/bin/motrane" "$root/usr/share/applications/motrane.desktop"

home="$work/home"
mkdir -p "$home"
snapshot() { (cd "$root/usr/lib/motrane" && find . -printf '%p %y %s %T@\n' | sort); }
snapshot >"$work/before"
# A player's environment of its own: the XDG folders under the test's home.
cli() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_DATA_HOME="$home/data" "$root/usr/bin/motrane-cli" "$@"
}
check "check finds a word of the bundled list" test "$(cli check --list TWL COLOR)" = accepted
check "check refuses a word the list lacks" test "$(cli check --list TWL COLOUR || true)" = refused
first=$(cli solve --list SOW --rack QUIXOTE | head -n 1)
starts_with() { [[ "$1" == "$2"* ]]; }
check "solve lists QUIXOTE first on an empty board" starts_with "$first" $'QUIXOTE\t'

check "solve read the shipped index image and wrote none" test ! -e "$home/cache/motrane/Dicos/SOW/Motrane_index.bin"
check "the user's configuration folder was made" test -d "$home/config/motrane"

printf 'zzxq\r\nColor\r\nquixotic\r\n3d\r\n' >"$work/mine.txt"
imported=$(cli import --list TWL "$work/mine.txt")
echo "$imported"
check "import writes the list under XDG_DATA_HOME" test "$(cat "$home/data/motrane/Dicos/TWL/dico4.txt")" = $'ZZXQ\r'
check "the imported list is the one in use" test "$(cli check --list TWL ZZXQ)" = accepted
cli solve --list TWL --rack ZZXQ >/dev/null
check "the index of the imported list is kept under XDG_CACHE_HOME" test -s "$home/cache/motrane/Dicos/TWL/Motrane_index.bin"
cli restore --list TWL >/dev/null
check "restore goes back to the bundled list" test "$(cli check --list TWL ZZXQ || true)" = refused
snapshot >"$work/after"
check "nothing was written in the extracted program folder" cmp -s "$work/before" "$work/after"
cmp -s "$work/before" "$work/after" || diff "$work/before" "$work/after" || true

echo "== installed with dpkg"
if [ "$(id -u)" -eq 0 ] && command -v dpkg >/dev/null; then
  target="$work/target"
  mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
  : >"$target/var/lib/dpkg/status"
  dpkgr() { dpkg --root="$target" --log=/dev/null --force-depends --force-script-chrootless "$@"; }
  if dpkgr -i "$deb" >"$work/dpkg.log" 2>&1; then
    check "dpkg installs /usr/bin/motrane-cli" test -L "$target/usr/bin/motrane-cli"
    check "dpkg lists the package installed" bash -c 'dpkg --root="$1" -s motrane | grep -q "^Status: install ok installed"' _ "$target"
    dpkgr -r motrane >>"$work/dpkg.log" 2>&1 || fail "dpkg -r motrane: $(cat "$work/dpkg.log")"
    check "dpkg -r leaves nothing of /usr/lib/motrane" test ! -e "$target/usr/lib/motrane"
    check "dpkg -r removes /usr/bin/motrane" test ! -e "$target/usr/bin/motrane"
  else
    fail "dpkg -i into a throw-away root: $(cat "$work/dpkg.log")"
  fi
else
  echo "not root, or no dpkg: the installation into a throw-away root is not tried"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "the package is as expected"
