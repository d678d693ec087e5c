#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's command line: --version and --help print and exit without a
# display (none is set here, so opening one would fail); Qt's own options
# reach Qt (an unknown -platform makes it stop and name the plugin).
# Usage: window_options_test.sh path/to/quelmar
set -u
failed=0
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

out=$(bare "$1" --version) || { echo "--version: exit $?"; failed=1; }
case $out in "quelmar (Quelmar) "[0-9]*"
Copyright (C) "*) ;; *) echo "--version wrote: $out"; failed=1 ;; esac
out=$(bare "$1" -reverse --help) || { echo "--help: exit $?"; failed=1; }
case $out in "Usage: quelmar [OPTION]..."*"Report bugs to: "*) ;; *) echo "--help wrote: $out"; failed=1 ;; esac

err=$(timeout 30 env QT_QPA_PLATFORM=offscreen "$1" -platform no-such-platform 2>&1 >/dev/null)
status=$?
if [ $status -eq 0 ] || [ $status -eq 124 ]; then echo "-platform no-such-platform: exit $status"; failed=1; fi
case $err in *no-such-platform*) ;; *) echo "-platform no-such-platform said: $err"; failed=1 ;; esac
exit $failed
