#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (qtbase: Core, Gui, Widgets, Network, the windows platform plugin
# and the Windows style; nothing else, see below) from Debian's source package qt6-base
# 6.4.2+dfsg, cross-compiled with MinGW-w64, into a cache folder outside the work tree. Debian's own moc, rcc and uic serve
# as host tools. Safe to re-run: does nothing when the cache is complete.
#
# Usage: scripts/windows/build-qt.sh
# Cache: $CORVANE_QT_MINGW_DIR, default ~/.cache/corvane-vx/qt6-mingw-6.4.2
# Takes about 25 minutes on two cores; set CORVANE_JOBS to change the number of parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/common.sh"

qt_version=6.4.2
prefix=$CORVANE_QT_MINGW_DIR
if [ -f "$CORVANE_QT_MINGW_STAMP" ]; then
  echo "Windows Qt $qt_version already built in $prefix: nothing to do."
  exit 0
fi
echo "Building the Windows Qt $qt_version into $prefix"

corvane_apt_install g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev cmake ninja-build \
  qt6-base-dev qt6-base-dev-tools

work=$prefix.work
mkdir -p "$work"

# The machine's own apt sources, each `deb` entry turned into a `deb-src` one: the one-line lists
# into $1, the deb822 stanzas into $2. The system's apt setup stays as it is; the source package
# comes from the same archives as the machine's packages.
corvane_source_lists() {
  local list parts f
  eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
  : > "$1"
  : > "$2"
  for f in "$list" "$parts"/*.list; do
    if [ -f "$f" ]; then sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f" >> "$1"; fi
  done
  for f in "$parts"/*.sources; do
    [ -f "$f" ] || continue
    # A stanza ends at a blank line; a disabled one, or one without `deb` among its types, is left.
    awk '
      function flush() {
        if (types ~ /(^|[[:space:]])deb($|[[:space:]])/ && !disabled) printf "%s\n", body
        body = ""; types = ""; disabled = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      tolower($1) == "types:" { types = $0; sub(/^[^:]*:/, "", types); body = body "Types: deb-src\n"; next }
      tolower($1) == "enabled:" && tolower($2) == "no" { disabled = 1 }
      { body = body $0 "\n" }
      END { flush() }' "$f" >> "$2"
  done
  if ! grep -q . "$1" "$2"; then
    echo "No deb entry in the machine's apt sources ($list, $parts) to fetch qt6-base from" >&2
    return 1
  fi
}

# 1. The source, fetched with apt through a private list made from the machine's own sources.
src=$(find "$work/source" -maxdepth 1 -type d -name "qt6-base-$qt_version*" 2>/dev/null | head -n1 || true)
if [ -z "$src" ] || [ ! -f "$work/source/.unpacked" ]; then
  echo "[$(corvane_elapsed)] Fetching Debian's source package qt6-base $qt_version"
  apt_dir=$work/apt
  rm -rf "$apt_dir" "$work/source"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$work/source"
  corvane_source_lists "$apt_dir/sources.list" "$apt_dir/parts/machine.sources"
  apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get -qq "${apt_opts[@]}" update
  (cd "$work/source" && apt-get -q "${apt_opts[@]}" source "qt6-base=$qt_version+dfsg-10" \
     || apt-get -q "${apt_opts[@]}" source "qt6-base")
  src=$(find "$work/source" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
  [ -n "$src" ] || { echo "The qt6-base source did not unpack" >&2; exit 1; }
  touch "$work/source/.unpacked"
fi
echo "[$(corvane_elapsed)] Source: $src"

# 2. Configure. The toolchain file is copied into the cache: Qt's installed qt.toolchain.cmake
# loads it again from there whenever a program is configured with qt-cmake.
mkdir -p "$prefix/lib/cmake"
cp "$repo/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
build=$work/build
# Only what the program uses: Core, Gui, Widgets and, for the one-copy guard's local socket,
# Network, with the windows platform plugin and the Windows styles. Turned off:
# - modules: Sql, PrintSupport, DBus, Concurrent, Xml, Test, OpenGL and OpenGLWidgets (no OpenGL
#   or Vulkan at all; Direct2D stays, Qt's DirectWrite font database is built only with it);
# - in Gui: Markdown and ODF text, PDF, animated images, the JPEG, GIF and ICO readers (the
#   pictures are PNG), tablet events, tray icons, session management, the undo framework;
# - widgets and dialogs the windows never show: docks, tool boxes, MDI, graphics view and effects,
#   calendar and date edits, dial, LCD, splash screen, command links, key-sequence edits, text
#   browser, table and tree widgets, column view, data-widget mapper, undo view, syntax
#   highlighter, the file, colour, font, progress and error dialogs, wizard, font list, kinetic
#   scrolling;
# - in Network everything but local sockets: HTTP, TLS and DTLS (and the Schannel back end), OCSP,
#   proxies and SOCKS5, UDP, SCTP, DNS look-ups, the disk cache, the top-level-domain list, SSPI,
#   GSSAPI, Brotli, libproxy, the network-information plugin.
lean=()
for feature in sql printsupport dbus concurrent xml testlib vulkan \
    textmarkdownreader textmarkdownwriter textodfwriter pdf movie jpeg gif ico tabletevent \
    systemtrayicon sessionmanager undocommand undostack undogroup \
    dockwidget toolbox mdiarea graphicsview graphicseffect calendarwidget \
    datetimeedit dial lcdnumber splashscreen commandlinkbutton keysequenceedit textbrowser \
    tablewidget treewidget columnview datawidgetmapper undoview syntaxhighlighter \
    filedialog colordialog fontdialog progressdialog errormessage wizard fontcombobox \
    scroller \
    http ssl schannel dtls ocsp networkproxy socks5 udpsocket sctp dnslookup \
    networkdiskcache topleveldomain sspi gssapi networklistmanager brotli libproxy; do
  lean+=("-DFEATURE_$feature=OFF")
done
lean+=(-DINPUT_opengl=no -DFEATURE_png=ON)
echo "[$(corvane_elapsed)] Configuring in $build"
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  "${lean[@]}" \
  > "$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log" >&2; exit 1; }
grep -E "^(-- )?(Qt modules|Building for|Platform|  Windows|    Windows)" "$work/configure.log" || true

# 3. Build and install.
jobs=${CORVANE_JOBS:-$(nproc)}
echo "[$(corvane_elapsed)] Building with $jobs jobs (about 1,000 steps)"
cmake --build "$build" --parallel "$jobs"
echo "[$(corvane_elapsed)] Installing into $prefix"
cmake --install "$build" > "$work/install.log"

for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Network.dll \
         plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll bin/qt-cmake; do
  [ -e "$prefix/$f" ] || { echo "Missing after install: $prefix/$f" >&2; exit 1; }
done
echo "$qt_version built in $(corvane_elapsed) on $(date -u +%FT%TZ)" > "$CORVANE_QT_MINGW_STAMP"
echo "[$(corvane_elapsed)] Done: Windows Qt in $prefix (the build folder $work can be deleted)"
