#!/usr/bin/env bash
# Builds the picture painter and repaints assets/sprites/ and the desktop icons in
# desktop/icons/. Arguments go to the painter.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p build-tools
g++ -std=c++20 -O2 -Wall -Wextra -o build-tools/make_art tools/art/*.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -pthread
build-tools/make_art --out assets/sprites --icons desktop/icons "$@"
