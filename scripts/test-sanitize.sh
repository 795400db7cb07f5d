#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there (unit, ui, program, package), as scripts/test.sh does for build/.
# Any undefined behaviour ends the process with a report. Leaks are checked; the one leak that Qt's
# D-Bus connection leaves in libdbus at exit is suppressed by name (scripts/lsan.supp), nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null   # installs what is missing; build/ is left as it was

cmake --preset asan >/dev/null
cmake --build build-asan
exec scripts/ctest-xvfb.sh asan
