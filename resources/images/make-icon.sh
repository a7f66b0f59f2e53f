#!/bin/bash
# Rebuilds main_icon.ico from main_icon.svg, and the PNG icons that a Linux
# desktop finds in the hicolor theme (resources/icons/hicolor).
#
# The ICO holds eight 32-bit RGBA images, largest first: 256, 128, 96, 64, 48,
# 32, 24 and 16 pixels square, all stored as 32-bit bitmaps with an alpha
# channel. Windows reads an uncompressed 256 px image as well as a PNG one.
# The ICO is the program file's icon on Windows; the window icon is made of
# the hicolor PNGs, which the toolkit decodes without an image plug-in.
#
# Needs rsvg-convert (Debian: librsvg2-bin) and icotool (Debian: icoutils).
# The resulting ICO is kept in the source tree, so a normal build needs
# neither tool.
#
# Usage: resources/images/make-icon.sh     (from any directory)

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
svg="$here/main_icon.svg"
ico="$here/main_icon.ico"
sizes=(256 128 96 64 48 32 24 16)

for tool in rsvg-convert icotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-icon.sh: '$tool' not found (install librsvg2-bin and icoutils)" >&2
        exit 1
    fi
done
if [[ ! -f "$svg" ]]; then
    echo "make-icon.sh: $svg not found" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

args=()
for size in "${sizes[@]}"; do
    png="$work/icon-$size.png"
    # rsvg-convert always writes 8-bit RGBA; the artwork has no background,
    # so the surroundings stay transparent.
    rsvg-convert --width="$size" --height="$size" --keep-aspect-ratio \
        --format=png --output="$png" "$svg"
    args+=("$png")
done

icotool --create --output="$work/main_icon.ico" "${args[@]}"

# Check the result before replacing the committed icon: eight images of the
# expected sizes, in order, all 32 bits per pixel.
listing="$(icotool --list "$work/main_icon.ico")"
expected=""
for size in "${sizes[@]}"; do
    expected+="${size}x${size}x32"$'\n'
done
actual="$(sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' <<<"$listing")"$'\n'
if [[ "$actual" != "$expected" ]]; then
    echo "make-icon.sh: unexpected icon layout:" >&2
    echo "$listing" >&2
    exit 1
fi

mv -f "$work/main_icon.ico" "$ico"
echo "$listing"
echo "wrote $ico ($(stat -c %s "$ico") bytes)"

hicolor="$here/../icons/hicolor"
for size in "${sizes[@]}"; do
    mkdir -p "$hicolor/${size}x${size}/apps"
    cp "$work/icon-$size.png" "$hicolor/${size}x${size}/apps/example.tessaron.Quillbay.png"
done
echo "wrote the hicolor icons in $hicolor"
