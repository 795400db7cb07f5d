#!/usr/bin/env bash
# Starts the real program on a private Xvfb display, brings up each tab and the About window the
# way a user would (mouse clicks and typed keys through xdotool), and saves a picture of each
# window in docs/screenshots/. The interface is shown as a French user sees it (fr_FR locale:
# decimal comma). Usage: scripts/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/src/app/corvane-vx

if [ -z "${CORVANE_SCREENSHOTS_INNER:-}" ]; then
  if [ ! -x "$program" ]; then scripts/setup.sh; fi
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  done
  CORVANE_SCREENSHOTS_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$build"
fi

out=docs/screenshots
mkdir -p "$out"

# The window has a fixed size (393 x 473), so its controls sit at fixed places; these are
# window-relative points inside them.
declare -A tab=([scale]=46 [rail]=120 [leds]=188 [regulators]=255 [tools]=322)   # x of each tab, y = 36
real_edit="271 132"; time_edit="271 270"; wanted_speed_edit="271 301"; voltage_edit="271 133"; current_edit="271 278"; about_button="84 434"

click() { xdotool mousemove --window "$window" $1 click 1; sleep 0.3; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.3; }
key() { xdotool key --delay 40 "$@"; sleep 0.3; }
# Types each value into the next field down the tab order.
fill_fields() { for value in "$@"; do key Tab; type_text "$value"; done; }
capture() { import -window "$1" "$out/$2.png"; echo "$out/$2.png"; }

LC_ALL=fr_FR.UTF-8 "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 0.5

click "${tab[scale]} 36"; click "$real_edit"; type_text "12.5"
click "$time_edit"; type_text "10"; click "$wanted_speed_edit"; type_text "80"
capture "$window" scale
click "${tab[rail]} 36"
capture "$window" rail
click "${tab[leds]} 36"
capture "$window" leds
click "${tab[regulators]} 36"
click "$voltage_edit"; type_text "5"
click "$current_edit"; type_text "20"
capture "$window" regulators
# The tools tab opens with the focus in its list of tools (the focus was in the page left); each
# tool's page is reached from the list with the arrow keys, its fields with Tab.
click "${tab[tools]} 36"
fill_fields 40 200 2.5
capture "$window" ramp
key shift+Tab shift+Tab shift+Tab Down
fill_fields 45 80 3 15 380
capture "$window" helix
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Tab
fill_fields 10 5 15 0.5 5
capture "$window" wiring
# From the wiring's last field back past its five fields and its own list to the tools list, then
# the next tool; the stay-alive's two lists are passed with Tab.
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down
fill_fields 14 150 7 2200
key Tab Tab
fill_fields 25 100
capture "$window" stay-alive
# From the resistor back past the eight controls of the stay-alive to the list, then the turnout.
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down
fill_fields 6
capture "$window" turnout

click "$about_button"
about=""
for _ in $(seq 50); do
  about=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$window" | head -n 1 || true)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || { echo "the About window did not appear" >&2; exit 1; }
sleep 0.5
capture "$about" about
