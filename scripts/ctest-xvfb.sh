#!/usr/bin/env bash
# Runs a test preset of CMakePresets.json (default, soft, asan) on its own X server.
# Usage: scripts/ctest-xvfb.sh PRESET [more ctest arguments]
# The window and program tests need a real X server; Xvfb provides one. -noreset: by default Xvfb
# resets when its last client leaves, and a program started during the reset cannot connect
# ("could not connect to display"), which made the program tests fail at random.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --preset "$preset" "$@"
