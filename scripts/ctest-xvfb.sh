#!/usr/bin/env bash
# Runs a test preset of CMakePresets.json (default, soft, asan) with one Xvfb shared by all the
# tests that need a display, instead of one each (tests/with_xvfb.sh): a little faster, otherwise
# the same as `ctest --preset PRESET`.
# Usage: scripts/ctest-xvfb.sh PRESET [more ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  bash -c 'CORVANE_TEST_DISPLAY=$DISPLAY exec ctest --preset "$@"' ctest-xvfb "$preset" "$@"
