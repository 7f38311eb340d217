#!/usr/bin/env bash
# Writes the seed corpus of the asset-bundle harness, fuzz/corpus/AssetBundle/,
# from the game's own files: good bundles (gzip'd and bare tar), one with
# folder entries and a UTF-8 name, and the hostile shapes the unpacker refuses
# (a link, a name that climbs out, an unlisted file, a trailer cut short).
set -euo pipefail
cd "$(dirname "$0")/.."
out=fuzz/corpus/AssetBundle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$out"/*
mkdir -p "$out"
tarball() {  # DIR NAME... -> a reproducible pax tar on standard output
  local dir=$1; shift
  LC_ALL=C.UTF-8 tar -C "$dir" --format=pax --pax-option=delete=atime,delete=ctime --sort=name --mtime=@0 \
    --owner=0 --group=0 --numeric-owner --no-recursion --blocking-factor=1 -cf - "$@"
}
manifest() {  # DIR FILE... -> DIR/manifest.json listing the files
  local dir=$1; shift
  local list; list=$(printf '"%s",' "$@"); list=${list%,}
  printf '{"format": 1, "name": "seed", "files": [%s]}' "$list" >"$dir/manifest.json"
}

good=$work/good
mkdir -p "$good/sprites/ui" "$good/scenes" "$good/Levels"
cp assets/sprites/ui/white.png "$good/sprites/ui/white.png"
printf 'object Banner\n  + Image\n    sprite = ui/white\n' >"$good/scenes/Extra.scene"
cp assets/Characters/Characters.xml "$good/Levels/Characters.xml"
manifest "$good" sprites/ui/white.png scenes/Extra.scene Levels/Characters.xml
tarball "$good" manifest.json sprites/ui/white.png scenes/Extra.scene Levels/Characters.xml >"$out/good.tar"
gzip -n -9 <"$out/good.tar" >"$out/good.bundle"

folders=$work/folders
mkdir -p "$folders/scenes/菜单"
printf 'object A\n' >"$folders/scenes/菜单/A.scene"
manifest "$folders" scenes/菜单/A.scene
tarball "$folders" manifest.json scenes scenes/菜单 scenes/菜单/A.scene | gzip -n -9 >"$out/folders-utf8.bundle"

link=$work/link
mkdir -p "$link/sprites"
ln -s /etc/passwd "$link/sprites/a.png"
manifest "$link" sprites/a.png
tarball "$link" manifest.json sprites/a.png >"$out/symlink.tar"

climb=$work/climb
mkdir -p "$climb/scenes"
printf 'object A\n' >"$climb/scenes/A.scene"
manifest "$climb" "scenes/../../A.scene"
tarball "$climb" manifest.json scenes/A.scene --transform='s,^scenes/A.scene$,scenes/../../A.scene,' >"$out/climbs-out.tar"

unlisted=$work/unlisted
mkdir -p "$unlisted/scenes"
printf 'object A\n' >"$unlisted/scenes/A.scene"
manifest "$unlisted"
tarball "$unlisted" manifest.json scenes/A.scene >"$out/unlisted.tar"

head -c -4 "$out/good.bundle" >"$out/trailer-cut.bundle"
ls -l "$out"
