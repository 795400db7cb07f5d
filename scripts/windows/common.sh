# Shared by the Windows scripts: where things live and how missing Debian packages get installed.
# Sourced, not run.

# The Windows Qt is built once into this folder and reused by every later build.
CORVANE_QT_MINGW_DIR=${CORVANE_QT_MINGW_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane-vx/qt6-mingw-6.4.2}
CORVANE_QT_MINGW_STAMP=$CORVANE_QT_MINGW_DIR/.complete

# Installs the Debian packages given that are not installed yet.
corvane_apt_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
}

# Seconds since the script started, as "12 min 34 s".
corvane_elapsed() {
  local s=$SECONDS
  printf '%d min %02d s' $((s / 60)) $((s % 60))
}

# Wine for the test runs: its own prefix (never the user's ~/.wine), no debug chatter, and the
# MinGW runtime DLLs on its search path for programs that do not carry them beside them.
corvane_wine_env() {
  export WINEPREFIX=${CORVANE_WINEPREFIX:-$1}
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko install prompts in a fresh prefix
  local gcc_dir
  gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  export WINEPATH="Z:${gcc_dir//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
  mkdir -p "$(dirname "$WINEPREFIX")"
}
