#!/usr/bin/env bash
# Builds Тамирон with the demo textbook packed into build/bin/interface.dat and lists it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages

cmake -S . -B build -G Ninja
cmake --build build
./build/bin/tamiron-pack list build/bin/interface.dat
