#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quelmar-solve's bash completion, word by word: options and their values
# before the function name and after every option's value, the function
# names, options written in full after the texts, nothing for parameter
# texts; and every option the program has, as its --help lists them.
# Usage: completion_test.sh path/to/quelmar-solve.bash-completion path/to/quelmar-solve
set -u
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$1"
program=$2

failed=0
# expect "offered words" word...: the last word is the one being completed.
expect() {
  local want=$1
  shift
  COMP_WORDS=("$program" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quelmar_solve "$program"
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
expect "1 2 3 4" --worksheet 3 --level ""
expect "1 2" --worksheet 3 --versions ""
expect "lines" --worksheet 3 --work-space=li
expect "--title" --worksheet 3 --work-space box --ti
# A value is not taken for the function name, whatever it holds.
expect "--explain" --precision 2 --ex
expect "--explain" --check "30°, 150°" --ex
expect "--explain" --check --radians --ex
expect "--output" --worksheet 3 --interval -180 180 --ou
expect "--explain" --precision=2 --ex
expect "sin sec" --radians s
expect "sin sec" --check "x" s
expect "cos cotan cosec" co
# After "--" every word is the function name or a text.
expect "" -- --ra
expect "tan" -- t
# From the function name on, every word is a parameter text, or an option
# written in full.
expect "" sin 2 ""
expect "" sin -h
expect "--radians" sin 2 1 1 0 0 360 --ra
expect "0 1 2 3" sin 2 1 1 0 0 360 --precision ""
expect "" cos -- s
expect "" cos -- --ra

# Every option of the program's --help is offered, and nothing else.
listed=$("$program" --help | grep -oE '^  (-h, )?--[a-z-]+|^      --[a-z-]+' |
  sed -E 's/^ +//; s/^-h, /-h\n/' | sort | tr '\n' ' ')
COMP_WORDS=("$program" "-")
COMP_CWORD=1
COMP_LINE="$program -"
COMP_POINT=${#COMP_LINE}
_quelmar_solve "$program"
offered=$(printf '%s\n' "${COMPREPLY[@]}" | grep -vx -- '--' | sort | tr '\n' ' ')
if [[ $offered != "$listed" || $(wc -w <<<"$listed") -lt 17 ]]; then
  echo "offered '$offered', the program lists '$listed'"
  failed=1
fi
# The function names offered are the program's, as its message for an
# unknown one lists them.
COMP_WORDS=("$program" "")
COMP_CWORD=1
COMP_LINE="$program "
COMP_POINT=${#COMP_LINE}
_quelmar_solve "$program"
known=$("$program" nosuch 1 1 1 0 0 360 2>&1 | sed -n 's/.*unknown function "nosuch" (\(.*\))$/\1/p' | tr -d ,)
if [[ "${COMPREPLY[*]}" != "$known" || -z $known ]]; then
  echo "offered the functions '${COMPREPLY[*]}', the program knows '$known'"
  failed=1
fi
exit $failed
