#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there (unit, ui, program, package), as scripts/test.sh does for build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null   # installs what is missing; build/ is left as it was

cmake --preset asan >/dev/null
cmake --build build-asan
cd build-asan
# Any undefined behaviour ends the process with a report. Leaks are checked; the one leak that
# Qt's D-Bus connection leaves in libdbus at exit is suppressed by name, nothing else.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/../scripts/lsan.supp:print_suppressions=0
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure
