#!/usr/bin/env bash
# Runs one test command on an X server of its own, so that `ctest --preset <name>` and
# `cmake --workflow --preset <name>` need no display around them and the test's windows and typed
# keys never land on a desktop. scripts/ctest-xvfb.sh starts one Xvfb for a whole run instead and
# passes it on in CORVANE_TEST_DISPLAY.
# -noreset: by default Xvfb resets when its last client leaves, and a program started during the
# reset cannot connect ("could not connect to display").
# Usage (from CMake): with_xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if [ -n "${CORVANE_TEST_DISPLAY:-}" ]; then
  DISPLAY=$CORVANE_TEST_DISPLAY exec "$@"
fi
if ! command -v xvfb-run > /dev/null; then
  # The tests skip themselves without a display.
  echo "xvfb-run not found (Debian: xvfb; scripts/setup.sh installs it)" >&2
  unset DISPLAY
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
