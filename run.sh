#!/usr/bin/env bash
# Builds Тамирон with the demo textbook packed into build/bin/interface.dat and starts
# the shell on it. Without a display the shell runs under Xvfb, writes a picture of
# its main window to build/screenshot.png and ends.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only the shell and the packed demo: the tests are ./test.sh's business.
cmake --build build --target tamiron demo_pack demo_disk_files
book=build/bin  # interface.dat and the files read from disk lie beside the program

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/tamiron --dir "$book" "$@"
fi
screenshot=build/screenshot.png
rm -f "$screenshot"
xvfb-run -a -s "-screen 0 1280x800x24" build/bin/tamiron --dir "$book" --screenshot "$screenshot"
echo "No display: the main window's picture is in $screenshot"
