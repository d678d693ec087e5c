#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quelmar-solve's bash completion, word by word: options and their values
# before the function name, the function names, nothing for parameter texts.
# Usage: completion_test.sh path/to/quelmar-solve.bash-completion
set -u
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$1"

failed=0
# expect "offered words" word...: the last word is the one being completed.
expect() {
  local want=$1
  shift
  COMP_WORDS=(quelmar-solve "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quelmar_solve
  local got="${COMPREPLY[*]}"
  if [[ $got != "$want" ]]; then
    echo "quelmar-solve $*: offered '$got', expected '$want'"
    failed=1
  fi
}

expect "--radians" --ra
expect "--decimal-separator" --radians --de
expect "0 1 2 3" --precision ""
expect ". ," --thousands-separator ""
# A value is not taken for the function name.
expect "--explain" --precision 2 --ex
expect "sin sec" --radians s
expect "cos cotan cosec" co
# After "--" every word is the function name or a text.
expect "" -- --ra
expect "tan" -- t
# From the function name on, every word is a parameter text.
expect "" sin 2 ""
expect "" sin --ra
expect "" cos -- s
exit $failed
