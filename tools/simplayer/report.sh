#!/usr/bin/env bash
# Plays the career and the time attack with the three simulated players and
# writes docs/level_curve.md, docs/level_curve.csv and docs/level_curve.png.
# Extra arguments go to simplayer (for example --seeds 2).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/deps.sh --report
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target simplayer
status=0
build/simplayer --seeds 5 --out docs "$@" || status=$?
gnuplot -e "csv='docs/level_curve.csv'; png='docs/level_curve.png'" tools/simplayer/level_curve.gp
exit $status
