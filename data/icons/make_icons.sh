#!/usr/bin/env bash
# Draws the program's icon, a model aircraft seen from above with the centre-of-gravity mark on
# its wing, at 256 pixels, and scales it to the smaller sizes a desktop asks for.
# Needs ImageMagick; run it from anywhere, it writes beside itself.
set -euo pipefail
cd "$(dirname "$0")"
convert=/usr/bin/convert
"$convert" -size 256x256 xc:none \
  -fill '#2f6db5' -stroke '#1d4b85' -strokewidth 4 -draw 'roundrectangle 10,10 246,246 40,40' \
  -fill white -stroke none \
  -draw 'polygon 128,26 138,42 136,222 120,222 118,42' \
  -draw 'polygon 22,96 234,96 228,132 28,132' \
  -draw 'polygon 84,194 172,194 166,216 90,216' \
  -fill white -stroke '#1a1a1a' -strokewidth 4 -draw 'circle 128,114 128,136' \
  -fill '#1a1a1a' -stroke none \
  -draw "path 'M 128,114 L 150,114 A 22,22 0 0,1 128,136 Z'" \
  -draw "path 'M 128,114 L 106,114 A 22,22 0 0,1 128,92 Z'" \
  -strip tolvane-256.png
for size in 16 32 48 64 128; do
  "$convert" tolvane-256.png -filter Lanczos -resize "${size}x${size}" -strip "tolvane-${size}.png"
done
