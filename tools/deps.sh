#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only when one is missing.
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config ccache libpugixml-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  zlib1g-dev libarchive-dev libasound2-dev liblcms2-dev libgettextpo-dev
  fonts-wqy-microhei fonts-dejavu-core fontconfig libcurl4-openssl-dev)
# The tests check the desktop entry and the metainfo with Debian's own validators, and the
# message catalog with gettext's tools; the window's fullscreen is tried under a window
# manager (IceWM) on Xvfb.
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xdotool icewm imagemagick python3 desktop-file-utils appstream gettext)
fi
# The Debian package (cpack -G DEB): dpkg-shlibdeps finds its dependencies, lintian checks it.
if [ "${1:-}" = "--release" ]; then
  packages+=(dpkg-dev lintian desktop-file-utils appstream)
fi
# Only the fuzzing build (tools/fuzz.sh) uses clang and its fuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)
fi
# The level-curve report of the simulated player (tools/simplayer/report.sh) plots with gnuplot.
if [ "${1:-}" = "--report" ]; then
  packages+=(gnuplot-nox)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
