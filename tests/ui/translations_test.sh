#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue of the window is whole and up to date: lupdate run over the
# window's sources finds no text the catalogue lacks and none it holds that
# the sources no longer have (the catalogue comes out unchanged), and every
# text is translated (lrelease: none unfinished).
# Usage: translations_test.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE... -- SOURCE...
set -eu
lupdate=$1 lrelease=$2 ui=$3
shift 3
catalogues=""
while [ "$1" != "--" ]; do catalogues="$catalogues $1"; shift; done
shift
sources=""
for s in "$@"; do sources="$sources $ui/$s"; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in $catalogues; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  # shellcheck disable=SC2086
  "$lupdate" $sources -no-obsolete -locations none -ts "$copy" >"$work/lupdate.log" 2>&1
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the sources:" >&2
    diff "$ts" "$copy" >&2 || true
    status=1
  fi
  "$lrelease" "$ts" -qm "$work/out.qm" >"$work/lrelease.log" 2>&1
  if ! grep -q " 0 unfinished)" "$work/lrelease.log"; then
    echo "$(basename "$ts") has untranslated texts:" >&2
    cat "$work/lrelease.log" >&2
    status=1
  fi
done
exit $status
