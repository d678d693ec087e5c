// SPDX-License-Identifier: GPL-3.0-or-later
// The leak checker's suppressions for a program that loads the reducer,
// linked only into sanitized builds (the tests, quelmar-solve under
// AddressSanitizer). CLN and GiNaC keep a few bytes of their own caches
// (the digits of π at a precision asked for once, products met while
// normalising) for the life of the process, found by the leak checker only
// inside the two libraries: not a leak of ours. The checker asks the main
// program for them once at start, so a module cannot bring them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libcln.so\nleak:libginac.so\n";
}

// Without the count of suppressed leaks on standard error at exit, which
// the tests compare with what the program writes there.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
