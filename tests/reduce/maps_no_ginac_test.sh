#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# quelmar-solve maps GiNaC only for a line the basic reader refuses (which
# the reducer then reads): the dynamic linker's record of the files it loads
# (LD_DEBUG=files, dlopen included) holds no libginac for a solve, an
# equation line, an explanation and a batch; for a reduced line it does,
# which shows that the record would show it if it were loaded.
set -eu
solve=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
loads() {
  LD_DEBUG=files LD_DEBUG_OUTPUT="$dir/ld" "$solve" "$@" >/dev/null 2>&1 <"$input" || true
  cat "$dir"/ld.*
  rm -f "$dir"/ld.*
}
echo '{"equation": "2sin x = 1", "theta1": "0", "theta2": "360"}' >"$dir/batch.jsonl"
input=/dev/null
status=0
check() {
  name=$1
  shift
  if loads "$@" | grep -q 'libginac'; then
    echo "FAIL: $name maps GiNaC"; status=1
  fi
}
check "a solve" sin 1 0.5 1 0 0 360
check "an equation line" "2sin x = 1" 0 360
check "an explanation" --explain "2sin x = 1" 0 360
input=$dir/batch.jsonl
check "a batch"
input=/dev/null
if ! loads "2sin²x − sin x − 1 = 0" 0 360 | grep -q 'file=.*libginac'; then
  echo "FAIL: a reduced line shows no GiNaC in the record: the check sees nothing"; status=1
fi
exit $status
