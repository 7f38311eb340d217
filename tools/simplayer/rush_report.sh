#!/usr/bin/env bash
# Plays the rush as campaigns with the three simulated players and writes
# docs/rush_curve.md, docs/rush_curve.csv and docs/rush_curve.png, every shift
# on the kitchen scene (about five minutes; --rush without --in-kitchen plays
# the model alone in a second).
# Extra arguments go to simplayer --rush (for example --seeds 5).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/deps.sh --report
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target simplayer
status=0
build/simplayer --rush --in-kitchen --seeds 20 --out docs "$@" || status=$?
gnuplot -e "csv='docs/rush_curve.csv'; png='docs/rush_curve.png'" tools/simplayer/rush_curve.gp
exit $status
