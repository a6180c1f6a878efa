#!/usr/bin/env bash
# Redraws the screenshots in docs/screenshots from the current build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --target screenshots -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/tools/screenshots docs/screenshots
