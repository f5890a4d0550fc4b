#!/usr/bin/env bash
# Draws the two face pictures (happy for a right answer, sad for a wrong one)
# as 24-bit bitmaps: 64 x 64 for ordinary screens and 128 x 128 (@2x) for
# high-density ones. The results are kept in data/; run this only to redraw.
source "$(dirname "$0")/common.sh"
out="$top/data"

draw() { # name scale face-colour mouth
    local name=$1 s=$2 fill=$3 mouth=$4 size=$((64 * $2))
    local suffix=""
    [ "$s" -gt 1 ] && suffix="@${s}x"
    convert -size ${size}x${size} xc:'rgb(192,255,255)' \
        -stroke black -strokewidth $((2 * s)) -fill "$fill" \
        -draw "circle $((32 * s)),$((32 * s)) $((32 * s)),$((3 * s))" \
        -fill black -stroke none \
        -draw "ellipse $((22 * s)),$((24 * s)) $((4 * s)),$((6 * s)) 0,360" \
        -draw "ellipse $((42 * s)),$((24 * s)) $((4 * s)),$((6 * s)) 0,360" \
        -fill none -stroke black -strokewidth $((3 * s)) -draw "$mouth" \
        -type TrueColor BMP3:"$out/${name}${suffix}.bmp"
}

for s in 1 2; do
    draw gsmile $s 'rgb(255,214,0)' "path 'M $((18 * s)),$((38 * s)) Q $((32 * s)),$((54 * s)) $((46 * s)),$((38 * s))'"
    draw bsmile $s 'rgb(150,190,255)' "path 'M $((18 * s)),$((50 * s)) Q $((32 * s)),$((36 * s)) $((46 * s)),$((50 * s))'"
done
