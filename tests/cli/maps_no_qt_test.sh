#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quelmar-solve maps Qt only for a PDF. The dynamic linker's own record of
# the files it loads (LD_DEBUG=files, dlopen included) holds no libQt6 for a
# solve, an explanation, a checked answer, a batch, the locale's separators
# and a Markdown or LaTeX worksheet; for a PDF worksheet it does, which shows
# that the record would show a Qt library if one were loaded.
set -eu
solve=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The files loaded by one run; its exit status does not matter here.
loads() {
  LD_DEBUG=files LD_DEBUG_OUTPUT="$dir/ld" "$solve" "$@" >/dev/null 2>&1 || true
  cat "$dir"/ld.*
  rm -f "$dir"/ld.*
}

echo '{"function": "sin", "a": "2", "b": "1", "n": "1", "k": "0", "theta1": "0", "theta2": "360"}' \
  >"$dir/batch.jsonl"
status=0
input=/dev/null
check() {
  name=$1
  shift
  if loads "$@" <"$input" | grep -q 'libQt6'; then
    echo "FAIL: $name maps a Qt library:"; loads "$@" <"$input" | grep 'file=.*libQt6' | head -3
    status=1
  fi
}
check "a solve" sin 1 0.5 1 0 0 360
check "an explanation" --explain sin 2 1 1 0 0 360
check "a checked answer" --check "30° ; 150°" sin 2 1 1 0 0 360
check "a worksheet in Markdown" --worksheet 3 --seed 1 --output "$dir/s.md"
check "a worksheet in LaTeX" --worksheet 3 --seed 1 --output "$dir/s.tex"
LC_ALL=de_DE.UTF-8
export LC_ALL
check "the locale's separators" sin 1 0,5 1 0 0 360
unset LC_ALL
input=$dir/batch.jsonl
check "a batch"
if ! loads --worksheet 3 --seed 1 --output "$dir/s.pdf" | grep -q 'file=.*libQt6Gui'; then
  echo "FAIL: a PDF worksheet shows no Qt Gui in the record: the check sees nothing"; status=1
fi
exit $status
