#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The EXAMPLES of a manual page, run: each "$ command" line as the page
# renders it, in an empty folder with the built programs first on the PATH
# and the C locale, and its standard output compared with the lines below it.
# Usage: manual_examples_test.sh mandoc page.1 bin-folder
set -u
mandoc=$1 page=$2 bin=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The section as a terminal shows it, without the overstrike of bold text and
# the indentation.
"$mandoc" -Tutf8 "$page" | sed 's/.\x08//g' |
  sed -n '/^EXAMPLES$/,/^[A-Z]/{/^ /p;/^$/p}' | sed 's/^       //' > "$work/examples"

failed=0 count=0 command="" expected=""
run() {
  [[ -n $command ]] || return
  count=$((count + 1))
  local got
  got=$(cd "$work/run" && PATH="$bin:$PATH" LC_ALL=C.UTF-8 sh -c "$command" 2>&1)
  if [[ $got != "$expected" ]]; then
    printf '%s\nprints:\n%s\nthe page says:\n%s\n\n' "$command" "$got" "$expected"
    failed=1
  fi
  command="" expected=""
}
mkdir "$work/run"
while IFS= read -r line; do
  if [[ $line == '$ '* ]]; then
    run
    command=${line#'$ '}
  elif [[ -z $line ]]; then
    run
  elif [[ -n $command ]]; then
    expected+=${expected:+$'\n'}$line
  fi
done < "$work/examples"
run
if ((count == 0)); then
  echo "no example found in $page"
  failed=1
fi
exit $failed
