#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, ui, program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The program tests start the real executable on a real X server; Xvfb provides one. -noreset:
# by default Xvfb resets when its last client leaves, and a program started during the reset
# cannot connect ("could not connect to display"), which made the program tests fail at random.
cd build
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure
