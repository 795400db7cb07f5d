#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program as a German user would
# from a terminal in a folder without Languages/ (LANG=de_DE.UTF-8). Its buttons must read exactly
# as when it starts in the installed data folder (as the menu entry starts it), and not as the
# French ones: the row of buttons is compared on screen.
# Usage: packaging/check-installed-translations.sh <build folder> <scratch folder>
# Needs an X display, xdotool and ImageMagick; ends with status 77 (skipped) without them.
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
if [ -z "${DISPLAY:-}" ]; then echo "needs an X display (DISPLAY)"; exit 77; fi
for tool in xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 77; }
done

rm -rf "$out"
mkdir -p "$out/elsewhere"
cmake --install "$build" --prefix "$out/prefix" >"$out/install.log"
program=$out/prefix/bin/corvane-vx
data=$out/prefix/share/corvane-vx
[ -d "$data/Languages" ] || { echo "no $data/Languages after the install" >&2; exit 1; }

# Number of differing pixels between two pictures.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# buttons <picture> <start folder> <locale>: starts the program, saves its About and Quit buttons
# (the window's bottom 80 pixel rows), ends it.
buttons() {
  local picture=$1 folder=$2 locale=$3 runtime window pid
  runtime=$(mktemp -d "$out/runtime.XXXX")
  xdotool mousemove 0 0
  (cd "$folder" && exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" \
     XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "$program") &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1 || true)
  if [ -z "$window" ]; then echo "no window from $program in $folder" >&2; kill "$pid" || true; exit 1; fi
  # The picture once the window is drawn: two captures in a row alike, with more than one
  # colour (a window not yet drawn is one plain colour); 20 s at most.
  local previous=$out/$picture.previous.png tries=0
  rm -f "$previous"
  while :; do
    import -window "$window" -gravity South -crop x80+0+0 +repage "$out/$picture.png"
    if [ -f "$previous" ] && [ "$(differing "$previous" "$out/$picture.png")" = "0" ] \
       && (($(identify -format %k "$out/$picture.png") > 1)); then
      break
    fi
    if ((++tries > 100)); then
      echo "the window of $program in $folder was never drawn still" >&2
      kill "$pid"
      exit 1
    fi
    cp "$out/$picture.png" "$previous"
    sleep 0.2
  done
  kill "$pid"
  wait "$pid" || true
}

buttons german-elsewhere "$out/elsewhere" de_DE.UTF-8
buttons german-in-data "$data" de_DE.UTF-8
buttons french-elsewhere "$out/elsewhere" fr_FR.UTF-8

status=0
same=$(differing "$out/german-elsewhere.png" "$out/german-in-data.png")
if [ "$same" != "0" ]; then
  echo "Started from $out/elsewhere, the German buttons differ from those in the data folder" \
       "($same pixels): the installed translations were not found" >&2
  status=1
fi
apart=$(differing "$out/german-elsewhere.png" "$out/french-elsewhere.png")
if [ "$apart" = "0" ]; then
  echo "The German and French buttons look the same: nothing was translated" >&2
  status=1
fi
echo "German from elsewhere vs in the data folder: $same pixels differ; vs French: $apart"
exit $status
