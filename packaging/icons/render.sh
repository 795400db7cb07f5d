#!/usr/bin/env bash
# Renders the program icon (resources/icons/corvane-vx.svg) into the committed pictures that
# packages need: hicolor PNGs for Linux desktops and a multi-size .ico for Windows.
# Needs rsvg-convert (Debian: librsvg2-bin) and python3. Run it again whenever the SVG changes:
# the build renders the program's own pictures with the same command (src/app/CMakeLists.txt),
# and pictures_test fails when the window icon and these PNGs no longer agree.
set -euo pipefail
cd "$(dirname "$0")/../.."

svg=resources/icons/corvane-vx.svg
sizes=(16 24 32 48 64 128 256)

for size in "${sizes[@]}"; do
  out=packaging/icons/hicolor/${size}x${size}/apps/corvane-vx.png
  mkdir -p "$(dirname "$out")"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$svg" --output "$out"
done

# An .ico is a small directory of images; since Windows Vista each entry may be a whole PNG.
python3 - packaging/windows/corvane-vx.ico "${sizes[@]}" <<'PY'
import struct, sys
out, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
blobs = [open(f"packaging/icons/hicolor/{s}x{s}/apps/corvane-vx.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(blobs))
offset = len(header) + 16 * len(blobs)
entries = b""
for size, blob in zip(sizes, blobs):
    dim = 0 if size >= 256 else size  # 0 stands for 256 in the directory
    entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(blob), offset)
    offset += len(blob)
with open(out, "wb") as f:
    f.write(header + entries + b"".join(blobs))
PY
echo "Rendered ${#sizes[@]} PNG sizes and packaging/windows/corvane-vx.ico"
