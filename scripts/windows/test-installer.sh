#!/usr/bin/env bash
# The Windows installer under Wine on a private Xvfb display, as a user would meet it: a silent
# install into Program Files, the program started from its Start-menu shortcut, keys typed with
# xdotool, results read back through the clipboard (English and French Windows locales), a
# second start that must leave without a window, then the uninstaller, which must leave nothing.
# Usage: scripts/windows/test-installer.sh [installer, default build-windows/app/corvane-vx-*-win64.exe]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

installer=${1:-}
if [ -z "$installer" ]; then
  installer=$(ls build-windows/app/corvane-vx-*-win64.exe 2>/dev/null | head -n 1 || true)
fi
[ -f "$installer" ] || { echo "No installer given or found (scripts/build-windows.sh makes it)" >&2; exit 1; }
installer=$(realpath "$installer")

if [ -z "${CORVANE_WINE_TEST_INNER:-}" ]; then
  corvane_apt_install wine wine64 xvfb xauth xdotool xclip imagemagick binutils
  # A display, folders and no session bus of its own, as the program tests have (1280x1024).
  CORVANE_WINE_TEST_INNER=1 exec tests/isolated.sh "$PWD/scripts/windows/test-installer.sh" "$installer"
fi

work=$(mktemp -d /tmp/corvane-wine-test.XXXXXX)
corvane_wine_env "$work/prefix"
unset WINEPATH # the installed program must bring its own runtime
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
shots=${CORVANE_WINE_TEST_SHOTS:-build-windows/wine-test}
mkdir -p "$shots"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

step() { echo "[$(corvane_elapsed)] $*"; }
fail() {
  echo "FAIL: $*" >&2
  import -window root "$shots/failure.png" 2>/dev/null && echo "Screen at the failure: $shots/failure.png" >&2
  exit 1
}

step "Fresh Wine prefix in $work ($("$wine" --version))"
"$wine" wineboot --init > /dev/null 2>&1
wineserver -w

step "Silent install: $(basename "$installer") /S"
"$wine" "$installer" /S
wineserver -w
install_dir="$WINEPREFIX/drive_c/Program Files/Corvane.vx"
menu_dir="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Corvane.vx"
for f in corvane-vx.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll Languages/Corvane_vx.en.po Desinstaller.exe; do
  [ -f "$install_dir/$f" ] || fail "not installed: Program Files/Corvane.vx/$f"
done
shortcut="$menu_dir/Corvane.vx.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut: $shortcut"
# A shortcut stores its working folder as a UTF-16 string.
strings -e l "$shortcut" | grep -qxi 'C:\\Program Files\\Corvane.vx' \
  || fail "the shortcut's working folder is not the install folder: $(strings -e l "$shortcut" | tr '\n' '|')"
step "Installed: $(du -sh "$install_dir" | cut -f1) in Program Files\\Corvane.vx, shortcut in the Start menu"

# The window is 393 x 473 whatever the platform; these points lie inside its controls.
real_edit="271 132"; reduced_edit="271 164"; quit_button="316 436"

visible_windows() { xdotool search --onlyvisible --name '^Corvane\.vx$' 2>/dev/null || true; }

# Starts the program through its shortcut, in a given Unix locale (Wine takes its Windows locale
# from it), and waits for its window.
start_from_shortcut() {
  LC_ALL=$1 "$wine" start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Corvane.vx\Corvane.vx.lnk'
  local started=$SECONDS
  window=""
  while [ -z "$window" ] && ((SECONDS - started < 60)); do
    window=$(visible_windows | head -n 1)
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window within 60 s of starting the program ($1)"
  step "Window mapped $((SECONDS - started)) s after the start ($1)"
  sleep 1
}

click() { xdotool mousemove --window "$window" $1 click "${2:-1}"; sleep 0.4; }

# Types a length into "Réel" and reads what "Réduit" shows through its "Copier" menu.
reduced_for() {
  click "$real_edit"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 60 "$1"
  sleep 0.5
  local attempt text=""
  for attempt in 1 2 3; do # a menu opened before the window is ready to take it gets lost
    printf '' | xclip -selection clipboard
    click "$reduced_edit" 3
    xdotool key Down Return # the menu's first and only entry, "Copier"
    sleep 0.5
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$text" ] && break
  done
  printf '%s' "$text"
}

quit_program() {
  click "$quit_button"
  local started=$SECONDS
  while [ -n "$(visible_windows)" ] && ((SECONDS - started < 20)); do sleep 0.2; done
  [ -z "$(visible_windows)" ] || fail "the window stayed after Quitter"
  wineserver -w
}

start_from_shortcut en_US.UTF-8
import -window "$window" "$shots/english.png"
got=$(reduced_for "12.5")
[ "$got" = "143.7" ] || fail "HO, 12.5 m gave \"$got\" instead of \"143.7\" (English locale)"
step "English locale: HO, 12.5 m gives $got mm"

step "A second start while the first runs"
second_started=$SECONDS
LC_ALL=en_US.UTF-8 timeout 60 "$wine" "C:\\Program Files\\Corvane.vx\\corvane-vx.exe" & second=$!
most=0
while kill -0 "$second" 2>/dev/null; do
  count=$(visible_windows | wc -l)
  ((count > most)) && most=$count
  sleep 0.1
done
status=0
wait "$second" || status=$?
((status == 0)) || fail "the second copy ended with status $status"
((most <= 1)) || fail "a second window appeared"
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "the first window is gone after the second start"
step "The second copy ended with status 0 after $((SECONDS - second_started)) s, without a window; the first one still runs"
quit_program

start_from_shortcut fr_FR.UTF-8
import -window "$window" "$shots/french.png"
got=$(reduced_for "12,5")
[ "$got" = "143,7" ] || fail "HO, 12,5 m gave \"$got\" instead of \"143,7\" (French locale)"
step "French locale: HO, 12,5 m gives $got mm"
# The English window's labels ("Scale", "Full size", "Model") come from
# Languages/Corvane_vx.en.po, found only when the program runs in its install folder; the French
# ones are built in. Both pictures were taken before typing, so only the texts can differ.
labels() { convert "$1" -crop 180x120+30+55 +repage "$2"; }
labels "$shots/english.png" "$work/english-labels.png"
labels "$shots/french.png" "$work/french-labels.png"
differing=$(compare -metric AE "$work/english-labels.png" "$work/french-labels.png" null: 2>&1 || true)
[ "${differing%% *}" != 0 ] || fail "the English window shows the French texts: Languages/ was not found"
step "English texts loaded from Languages/ ($differing pixels of the labels differ from the French window)"
quit_program

# The README's picture. Wine's GDI font engine draws the text of input fields above their boxes
# (the values are there, as read above), so the picture is taken with Qt's FreeType engine,
# chosen through a per-user environment variable of the prefix.
"$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d windows:fontengine=freetype /f > /dev/null
start_from_shortcut fr_FR.UTF-8
click "$real_edit"
xdotool type --delay 60 "12,5"
sleep 1
import -window "$window" "$shots/windows.png"
quit_program
"$wine" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f > /dev/null
step "Picture for the README: $shots/windows.png"

step "Uninstall (silent)"
"$wine" "C:\\Program Files\\Corvane.vx\\Desinstaller.exe" /S
wineserver -w
sleep 2 # the uninstaller copies itself to %TEMP% and finishes from there
wineserver -w
[ ! -e "$install_dir" ] || fail "left behind: $(find "$install_dir" | head -n 20 | tr '\n' ' ')"
[ ! -e "$menu_dir" ] || fail "Start-menu folder left behind: $(ls "$menu_dir")"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvane.vx' > /dev/null 2>&1 \
  && fail "the uninstall entry is still in the registry"
"$wine" reg query 'HKLM\Software\Corvane.vx' > /dev/null 2>&1 && fail "HKLM\\Software\\Corvane.vx is still in the registry"
step "Uninstalled: no files, no Start-menu folder, no registry entries left"
step "Wine test passed"
