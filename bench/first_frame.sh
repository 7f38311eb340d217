#!/usr/bin/env bash
# Window start to first frame, whole process, side by side with an empty SDL2
# window that draws one text: each is started, draws its first frame and quits,
# five times, under /usr/bin/time -v (wall clock and peak memory, medians).
# Runs on the current display, or on a private Xvfb when there is none.
# Usage: bench/first_frame.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBURGER_TESTS=OFF >/dev/null
cmake --build build-bench --target burger >/dev/null
font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null || true)
cc -O2 -o build-bench/one_text bench/one_text.c $(pkg-config --cflags --libs sdl2 SDL2_ttf)

xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    for d in $(seq 180 220); do [ -e "/tmp/.X$d-lock" ] || { export DISPLAY=":$d"; break; }; done
    Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
fi
trap '[ -n "$xvfb" ] && kill "$xvfb"' EXIT

data=$(mktemp -d)
measure() {  # name command...: median wall seconds and peak kB over the runs
    local name=$1; shift
    local walls=() rss=()
    local report
    report=$(mktemp)
    for _ in $(seq "$runs"); do
        echo exit | /usr/bin/time -v -o "$report" "$@" >/dev/null 2>&1 || true
        walls+=("$(grep 'Elapsed (wall' "$report" | awk '{print $NF}' | awk -F: '{printf "%d", ($1*60+$2)*1000}')")
        rss+=("$(grep 'Maximum resident' "$report" | awk '{print $NF}')")
    done
    rm -f "$report"
    med() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
    printf '%-44s %6s ms  %6s MB\n' "$name" "$(med "${walls[@]}")" "$(( $(med "${rss[@]}") / 1024 ))"
}
echo "start to first frame and exit, whole process (median of $runs):"
# The yardstick draws the way the game does here: SDL's software renderer
# when the machine has no graphics device (see UseSoftwareRenderer).
yardstick_renderer=software
ls /dev/dri/renderD* >/dev/null 2>&1 && yardstick_renderer=""
SDL_RENDER_DRIVER=$yardstick_renderer SDL_FRAMEBUFFER_ACCELERATION=${yardstick_renderer:+0} measure "empty SDL2 window drawing one text" build-bench/one_text "$font"
measure "burger (window, sound probing)" build-bench/burger --driver --agreed --data "$data"
SDL_AUDIODRIVER=dummy measure "burger (window, SDL_AUDIODRIVER=dummy)" build-bench/burger --driver --agreed --data "$data"
grep -h "first frame drawn" "$data/burger.log" | tail -3 | sed 's/^/  the game says: /'
rm -rf "$data"
