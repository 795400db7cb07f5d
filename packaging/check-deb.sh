#!/usr/bin/env bash
# Installs a built .deb on this machine, starts the program the way a desktop menu would (the
# entry's Exec in the entry's Path), waits for its window, takes a screenshot, then uninstalls.
# Usage (as root, or with sudo): packaging/check-deb.sh build/corvane-vx_*.deb [screenshot.png] [locale]
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail
deb=$(realpath "$1")
shot=${2:-corvane-vx-installed.png}
lang=${3:-de_DE.UTF-8}
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

$sudo apt-get install -y -qq "$deb"
trap '$sudo apt-get remove -y -qq corvane-vx >/dev/null' EXIT

entry=$(dpkg -L corvane-vx | grep '/applications/.*\.desktop$')
exec_cmd=$(sed -n 's/^Exec=//p' "$entry")
work_dir=$(sed -n 's/^Path=//p' "$entry")
echo "Menu entry $entry: Exec=$exec_cmd Path=$work_dir"

# Inside one X server: start as the menu would, wait until the window is mapped, capture it.
xvfb-run -a -s "-screen 0 800x600x24 -noreset" bash -c '
  cd "$2" || exit 1
  LC_ALL=$4 "$1" & pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  if [ -z "$window" ]; then echo "no window appeared" >&2; kill "$pid"; exit 1; fi
  sleep 1
  echo "Window title: $(xdotool getwindowname "$window")"
  /usr/bin/import -window root "$3"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' check "$exec_cmd" "$work_dir" "$(realpath -m "$shot")" "$lang"
echo "Screenshot: $shot"
