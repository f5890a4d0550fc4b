#!/usr/bin/env bash
# Draws the program's picture: a green slate in a wooden frame with "7x8" in
# chalk. With no arguments it writes the 83 x 71 24-bit bitmap of the About
# box to src/info/numbrook.bmp; with "png SIZE FILE" it writes the same
# drawing as a square SIZE x SIZE PNG with a transparent margin (for desktop
# icons); with "ico FILE" it writes the Windows icon, the same square drawing
# in the sizes Windows shows. Run it only to redraw; the pictures are kept in
# the repository.
source "$(dirname "$0")/common.sh"

# The drawing on a 830 x 710 canvas, ten times the bitmap, so that it scales
# down cleanly to every size; $1 is the colour behind the rounded corners.
draw_slate() {
    convert -size 830x710 xc:"$1" \
        -fill 'rgb(181,123,62)' -stroke 'rgb(112,70,28)' -strokewidth 10 \
        -draw "roundrectangle 10,10 820,700 48,48" \
        -fill 'rgb(96,168,56)' -stroke 'rgb(70,120,40)' -strokewidth 6 \
        -draw "roundrectangle 78,72 752,620 18,18" \
        -fill none -stroke 'rgb(250,250,238)' -strokewidth 40 \
        -draw "stroke-linecap round stroke-linejoin round path 'M 150,200 L 300,200 L 200,500'" \
        -strokewidth 30 \
        -draw "stroke-linecap round path 'M 345,300 L 455,410 M 455,300 L 345,410'" \
        -strokewidth 36 \
        -draw "circle 600,268 600,198" \
        -draw "circle 600,420 600,336" \
        -fill 'rgb(250,250,238)' -stroke none \
        -draw "roundrectangle 520,640 680,676 10,10" \
        "$2"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "${1:-bmp}" in
bmp)
    # Grey behind the corners: the About box's picture box is grey too.
    draw_slate 'rgb(192,192,192)' "$work/slate.png"
    convert "$work/slate.png" -resize 83x71\! -type TrueColor BMP3:"$top/src/info/numbrook.bmp"
    ;;
png)
    size=${2:?size in pixels}
    file=${3:?output file}
    draw_slate none "$work/slate.png"
    convert "$work/slate.png" -background none -gravity center -extent 830x830 \
        -resize "${size}x${size}" PNG32:"$file"
    ;;
ico)
    file=${2:?output file}
    draw_slate none "$work/slate.png"
    convert "$work/slate.png" -background none -gravity center -extent 830x830 \
        -depth 8 -define icon:auto-resize=256,48,32,24,16 "$file"
    ;;
*)
    echo "usage: $0 [bmp | png SIZE FILE | ico FILE]" >&2
    exit 2
    ;;
esac
