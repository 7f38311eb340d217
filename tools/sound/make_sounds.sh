#!/usr/bin/env bash
# Builds the synthesiser and rewrites assets/sounds/.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p build-tools
g++ -std=c++20 -O2 -Wall -Wextra -o build-tools/synth tools/sound/synth.cpp
build-tools/synth --out assets/sounds
