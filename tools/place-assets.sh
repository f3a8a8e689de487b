#!/usr/bin/env bash
# Generates the small asset set (fixed seed) into a folder of its own and
# places it in a client's base folder (the parent of its executable's
# folder) when it is missing there or stale. The set's checksum file
# "assets.json.sha256" is the stamp: it is copied last, so an interrupted
# copy is redone next time.
#   tools/place-assets.sh <base folder> [<generation folder>]
# The generation folder defaults to "<base folder>/assets-small"; the
# generator leaves a current set there alone.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <base folder> [<generation folder>]" >&2
  exit 2
fi
HERE="$(cd "$(dirname "$0")" && pwd)"
BASE="$1"
GENERATED="${2:-$BASE/assets-small}"
PYTHON="${ORVAN_PYTHON3:-python3}"

mkdir -p "$BASE"
"$PYTHON" -B "$HERE/assetgen/assetgen.py" --out "$GENERATED" --seed 1 --size small --jobs 1 --keep-current >/dev/null
# The build's sound encoder writes the Ogg Vorbis and FLAC files Python cannot.
ENCODER="${ORVAN_SOUNDENCODE:-$BASE/tools/orvan-soundencode}"
if [ -x "$ENCODER" ]; then
  "$ENCODER" "$GENERATED"
fi

STAMP=assets.json.sha256
if [ -f "$BASE/$STAMP" ] && cmp -s "$BASE/$STAMP" "$GENERATED/$STAMP" && [ -d "$BASE/assets" ]; then
  exit 0
fi
# Never remove folders this script did not place.
for folder in assets sounds; do
  if [ -e "$BASE/$folder" ] && [ ! -f "$BASE/assets.json" ]; then
    echo "place-assets: refusing to replace $BASE/$folder: no generated set was placed there" >&2
    exit 2
  fi
done
rm -f "$BASE/$STAMP"
rm -rf "$BASE/assets" "$BASE/sounds"
cp -R "$GENERATED/assets" "$GENERATED/sounds" "$BASE/"
cp "$GENERATED/assets.json" "$BASE/"
cp "$GENERATED/$STAMP" "$BASE/$STAMP"
echo "place-assets: the small asset set is in $BASE"
