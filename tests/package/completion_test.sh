#!/usr/bin/env bash
# The bash completion of motrane-cli offers its commands, each command's options and their values:
#   completion_test.sh COMPLETION_FILE [MOTRANE_CLI]
# With MOTRANE_CLI, the commands and options offered are also compared with those the program's
# own --help lists, so that a command or an option added later is not forgotten here.
# Exit status 77 (skipped) where bash-completion is not installed.
set -uo pipefail
[ -r /usr/share/bash-completion/bash_completion ] || { echo "bash-completion is not installed"; exit 77; }
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$1"

# What the completion offers for the words typed, the last one being completed.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _motrane_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
expect() {
  local wanted=$1; shift
  local got
  got=$(offers "$@")
  if [ "$got" = "$wanted" ]; then
    echo "ok: $* -> $got"
  else
    echo "FAIL: $* -> '$got', expected '$wanted'"
    failures=$((failures + 1))
  fi
}

expect "--help autoplay check duplicate endgame find gcg import index restore solve" motrane-cli ""
expect "solve" motrane-cli so
expect "--board --dir --help --length --list --rack" motrane-cli solve --
expect "--dir --help --into --list" motrane-cli import --
expect "ODS SOW TWL" motrane-cli check --list ""
expect "SOW" motrane-cli find --list S
expect "0 1 2" motrane-cli find --jokers ""
expect "any end: start:" motrane-cli find --letter1 A --pos1 ""
expect "" motrane-cli solve --rack ""
expect "--dir --gcg --help --list --seed" motrane-cli autoplay --
expect "--check --dir --gcg --help --list --load --save --seed" motrane-cli duplicate --

if [ -n "${2:-}" ]; then
  cli=$2
  # The commands: the indented first word of each line after "commands:".
  commands=$("$cli" --help | sed -n '/^commands:/,$p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }' | sort | tr '\n' ' ' | sed 's/ $//')
  [ -n "$commands" ] || { echo "FAIL: $cli --help lists no command"; failures=$((failures + 1)); }
  expect "--help $commands" motrane-cli ""
  for command in $commands; do
    options=$("$cli" "$command" --help 2>&1 | grep -oE -- '--[a-z0-9]+' | sort -u | tr '\n' ' ' | sed 's/ $//')
    expect "$(printf '%s\n' --help $options | sort -u | tr '\n' ' ' | sed 's/ $//')" motrane-cli "$command" --
  done
fi
[ "$failures" -eq 0 ]
