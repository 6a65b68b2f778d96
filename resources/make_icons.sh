#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the application's icon files from horalix.svg: a PNG at each size the desktops ask for,
# and the Windows icon file holding the same sizes. Run after a change of the SVG, then commit
# the files it wrote. Needs rsvg-convert (Debian: librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")"
sizes=(16 22 24 32 48 64 128 256)
pngs=()
for s in "${sizes[@]}"; do
  rsvg-convert --width "$s" --height "$s" --output "icons/horalix-$s.png" horalix.svg
  pngs+=("icons/horalix-$s.png")
done
# The 256-pixel image goes in as PNG, the smaller ones as bitmaps, which every Windows reads.
icotool --create --output horalix.ico --raw=icons/horalix-256.png \
  $(printf '%s\n' "${pngs[@]}" | grep -v -- '-256.png$')
