#!/bin/bash
# Makes the README's labelled picture of glyphora's start screen: glyphplay
# takes the shot on the headless PC, ImageMagick scales it and draws the
# numbered outlines and the legend. Run by the build's screen_guide target;
# a test checks that docs/glyphora-guide.png is what this makes.
# Usage: make_screen_guide.sh GLYPHPLAY OUT.png
set -euo pipefail
glyphplay=$(realpath "$1")
out=$(realpath -m "$2")
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -r "$font" ] || { echo "make_screen_guide: $font is missing (fonts-dejavu-core)" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The banner is closed with a click on the background; the pointer rests off
# the panels.
printf 'wait 100\nclick 230 62\nwait 100\nshot start.png\n' > "$dir/guide.txt"
(cd "$dir" && "$glyphplay" glyphora guide.txt > /dev/null 2>&1)
[ -s "$dir/start.png" ] || { echo "make_screen_guide: glyphplay made no shot" >&2; exit 1; }

# The screen at twice its size, 20 pixels in from the picture's corner.
scale=2 margin=20
colour='#d0105a'
# number, label, the region drawn (x1 y1 x2 y2 in screen pixels), and where
# its number sits (screen pixels).
regions=(
  "1|character table: press a character to edit it|0 0 195 198|160 190"
  "2|editing grid: paint with the current colour|201 109 237 165|245 137"
  "3|palette swatches: choose the current colour|280 71 318 198|272 150"
  "4|width bar: the advance width|202 95 276 104|240 91"
  "5|colour box: pick a colour from the glyph|251 73 272 87|262 66"
  "6|arrow pad: rotate the glyph by one pixel|202 74 227 86|214 66"
  "7|menu bar: ten commands|248 0 319 60|238 30"
)
at() { echo $((margin + scale * $1)); }

draw=()
for region in "${regions[@]}"; do
  IFS='|' read -r number label box badge <<< "$region"
  read -r x1 y1 x2 y2 <<< "$box"
  read -r bx by <<< "$badge"
  draw+=(-fill none -stroke "$colour" -strokewidth 2
         -draw "rectangle $(at "$x1"),$(at "$y1") $(($(at "$x2") + 1)),$(($(at "$y2") + 1))")
  draw+=(-stroke none -fill "$colour"
         -draw "circle $(at "$bx"),$(at "$by") $(($(at "$bx") + 10)),$(at "$by")")
  draw+=(-fill white -pointsize 14 -annotate "+$(($(at "$bx") - 4))+$(($(at "$by") - 9))" "$number")
done

legend=()
y=60
for region in "${regions[@]}"; do
  IFS='|' read -r number label _ _ <<< "$region"
  legend+=(-stroke none -fill "$colour" -draw "circle 700,$y 710,$y")
  legend+=(-fill white -pointsize 14 -annotate "+696+$((y - 9))" "$number")
  legend+=(-fill black -pointsize 15 -annotate "+720+$((y - 10))" "$label")
  y=$((y + 44))
done

convert "$dir/start.png" -scale "$((100 * scale))%" -background white \
  -gravity northwest -splice "${margin}x${margin}" -extent 1080x440 -font "$font" \
  "${draw[@]}" "${legend[@]}" -strip -define png:exclude-chunks=date,time "$out"
