#!/usr/bin/env bash
# Runs one test command in a world of its own, so that any number of tests can run side by side
# and none of them touches a desktop: its own X server (Xvfb picks a free display itself and tells
# its number, with its own authority cookie), its own temporary, runtime, cache and configuration
# folders, and either its own D-Bus session (with --session-bus: the accessibility bus is started
# inside it) or none at all. Everything is removed when the command ends; its exit status is the
# command's.
# Usage (from CMake): isolated.sh [--session-bus] COMMAND [ARGUMENTS...]
set -euo pipefail
session_bus=false
if [ "${1:-}" = "--session-bus" ]; then
  session_bus=true
  shift
fi

# Short names: the single-copy tests build socket paths near the 107-byte limit under TMPDIR.
own=$(mktemp -d "${TMPDIR:-/tmp}/ct.XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
  fi
  rm -rf "$own"
}
trap cleanup EXIT
# The temporary folder stands in for /tmp: other users (the tests' second user) may make their own
# folders in it. The others are the user's alone.
chmod 755 "$own"
mkdir -m 1777 "$own/t"
mkdir -m 700 "$own/runtime" "$own/cache" "$own/config"
export TMPDIR=$own/t XDG_RUNTIME_DIR=$own/runtime XDG_CACHE_HOME=$own/cache XDG_CONFIG_HOME=$own/config
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

if command -v Xvfb > /dev/null && command -v xauth > /dev/null; then
  # A cookie for any display number: the number is known only once the server has chosen it.
  export XAUTHORITY=$own/Xauthority
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  echo "ffff 0000  0000  0012 $(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n') 0010 $cookie" \
    | xauth -q -f "$XAUTHORITY" nmerge - 2> /dev/null
  # -noreset: by default Xvfb resets when its last client leaves, and a program started during the
  # reset cannot connect. -displayfd: the server takes the first free display and writes its
  # number once it accepts connections.
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 1280x1024x24 \
    3> "$own/display" > "$own/xvfb.log" 2>&1 &
  server=$!
  for _ in $(seq 200); do
    [ -s "$own/display" ] && break
    kill -0 "$server" 2> /dev/null || break
    sleep 0.05
  done
  if [ ! -s "$own/display" ]; then
    echo "Xvfb did not start within 10 s:" >&2
    cat "$own/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=:$(tr -d '\n' < "$own/display")
else
  # The tests skip themselves without a display.
  echo "Xvfb or xauth not found (Debian: xvfb, xauth; scripts/setup.sh installs them)" >&2
  unset DISPLAY
fi

status=0
if $session_bus; then
  dbus-run-session -- "$@" || status=$?
else
  "$@" || status=$?
fi
exit "$status"
