#!/usr/bin/env bash
# Builds the program alone into build/ (installing what it needs first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The program's own check, made before minutes of installing and building that would be wasted.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Corvane.vx needs a graphical session: no display was found." >&2
  exit 1
fi
scripts/setup.sh --program
exec build/src/app/corvane-vx
