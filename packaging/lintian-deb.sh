#!/usr/bin/env bash
# Builds the Debian package from a configured build folder and checks it as Debian would:
# lintian must report no error and no warning (info tags are shown), and the menu entry and
# AppStream file taken from the package must pass their validators.
# Usage: packaging/lintian-deb.sh <build folder> <scratch folder>
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out"

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/*.deb)
deb=${debs[0]}
echo "Package: $deb"

# The top changelog entry names the version being packaged.
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -x "$deb" "$out/root"
top=$(gzip -dc "$out/root/usr/share/doc/corvane-vx/changelog.gz" | head -n 1)
if [[ $top != "corvane-vx ($version) "* ]]; then
  echo "The changelog's first entry is '$top', the package is version $version" >&2
  exit 1
fi

status=0
report=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
grep -v "running with root privileges" <<<"$report" || true
if ((status != 0)); then
  echo "lintian failed (status $status)" >&2
  exit "$status"
fi
echo "lintian: no error, no warning"

desktop-file-validate "$out"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$out"/root/usr/share/metainfo/*.metainfo.xml
