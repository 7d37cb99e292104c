#!/usr/bin/env bash
# Draws lantern's own pictures with ImageMagick: the program icon, the status panel's state
# pictures, the server picture, the wizard's help button and background. The shapes are drawn
# four times larger than their size and reduced, which smooths their edges. Run it from anywhere
# after changing a picture; the PNGs it writes beside itself are kept in the tree.
set -euo pipefail
cd "$(dirname "$0")"

blue='#0086E6'
green='#2EA55A'
amber='#E8A020'
red='#D64541'
grey='#9096A0'
slate='#505A64'
white='#FFFFFF'

# draw NAME WIDTH HEIGHT DRAW-ARGUMENTS...: a transparent canvas of 4 x WIDTH by 4 x HEIGHT,
# the ImageMagick drawing arguments, then reduced to WIDTH by HEIGHT.
draw() {
  local name=$1 width=$2 height=$3
  shift 3
  convert -size "$((width * 4))x$((height * 4))" xc:none "$@" -resize "${width}x${height}" \
    -define png:exclude-chunks=date,time -strip "PNG32:${name}.png"
}


# The program icon: a white ring that comes round again, arrow first (a backup that repeats),
# around a bold H, on a blue rounded square. Sizes are fractions of the side, worked out by awk.
program_icon() {
  local side=$1 name=$2
  local shapes
  shapes=$(awk -v s="$((side * 4))" 'BEGIN {
    pi = atan2(0, -1); m = s / 2; r = s * 0.31; w = s * 0.075; t = 265 * pi / 180
    # A ring, open from 265 to 360 degrees (screen angles, y down); the arrow on its end points on.
    ex = m + r * cos(t); ey = m + r * sin(t); dx = -sin(t); dy = cos(t); nx = cos(t); ny = sin(t)
    printf "circle %d,%d %d,%d\n", m, m, m + r, m
    # The gap: a wedge of the background from the end of the arc round to its start.
    printf "polygon %d,%d", m, m
    for (a = 265; a <= 360; a += 19) printf " %d,%d", m + 1.5 * r * cos(a * pi / 180), m + 1.5 * r * sin(a * pi / 180)
    printf "\n"
    printf "polygon %d,%d %d,%d %d,%d\n", ex + dx * w * 2.4, ey + dy * w * 2.4,
      ex - nx * w * 1.5 - dx * w * 0.3, ey - ny * w * 1.5 - dy * w * 0.3,
      ex + nx * w * 1.5 - dx * w * 0.3, ey + ny * w * 1.5 - dy * w * 0.3
    h = s * 0.13; v = s * 0.14; b = s * 0.055
    printf "rectangle %d,%d %d,%d\n", m - h, m - v, m - h + b, m + v
    printf "rectangle %d,%d %d,%d\n", m + h - b, m - v, m + h, m + v
    printf "rectangle %d,%d %d,%d\n", m - h, m - b / 2, m + h, m + b / 2
    printf "%d\n", w
  }')
  local ring gap arrow left right bar stroke
  { read -r ring; read -r gap; read -r arrow; read -r left; read -r right; read -r bar; read -r stroke; } <<<"$shapes"
  local s=$((side * 4))
  draw "$name" "$side" "$side" \
    -fill "$blue" -stroke none -draw "roundrectangle 0,0 $((s - 1)),$((s - 1)) $((s / 6)),$((s / 6))" \
    -fill none -stroke "$white" -strokewidth "$stroke" -draw "$ring" -fill "$blue" -stroke none -draw "$gap" \
    -fill "$white" -draw "$arrow" -draw "$left" -draw "$right" -draw "$bar"
}

program_icon 64 app_img
program_icon 72 icon_agent

# Idle: two bars, waiting for the next run.
draw status_m_pause 72 72 -fill "$grey" -draw 'circle 144,144 144,12' \
  -fill "$white" -draw 'roundrectangle 104,92 130,196 8,8' -draw 'roundrectangle 158,92 184,196 8,8'

# Completed: a tick.
draw status_m_done 72 72 -fill "$green" -draw 'circle 144,144 144,12' \
  -fill none -stroke "$white" -strokewidth 26 \
  -draw 'stroke-linecap round stroke-linejoin round polyline 86,150 126,190 202,108'

# Partially complete: the disc half filled.
draw status_m_partial 72 72 -fill "$amber" -draw 'circle 144,144 144,12' \
  -fill none -stroke "$white" -strokewidth 18 -draw 'circle 144,144 144,66' \
  -fill "$white" -stroke none -draw 'path "M 144,66 A 78,78 0 0,1 144,222 Z"'

# Canceled: a cross.
draw status_m_cancel 72 72 -fill "$grey" -draw 'circle 144,144 144,12' \
  -fill none -stroke "$white" -strokewidth 26 \
  -draw 'stroke-linecap round line 100,100 188,188' -draw 'stroke-linecap round line 188,100 100,188'

# Error or failed: an exclamation mark.
draw status_m_error 72 72 -fill "$red" -draw 'circle 144,144 144,12' \
  -fill "$white" -draw 'roundrectangle 130,64 158,166 12,12' -draw 'circle 144,204 144,188'

# Backing up or restoring: an arrow going up, towards the server.
draw status_m_backing_up 72 72 -fill "$blue" -draw 'circle 144,144 144,12' \
  -fill "$white" -draw 'polygon 144,66 214,140 170,140 170,214 118,214 118,140 74,140'

# The server: three stacked units, each with a lamp.
server=()
for top in 28 112 196; do
  server+=(-fill "$slate" -draw "roundrectangle 40,$top 248,$((top + 64)) 12,12"
    -fill '#5DDC8C' -draw "circle 76,$((top + 32)) 76,$((top + 22))"
    -fill '#AAB4BE' -draw "roundrectangle 108,$((top + 26)) 220,$((top + 38)) 5,5")
done
draw g_icon_server 72 72 "${server[@]}"

# The wizard's help button, on the wizard's blue: a question mark in a ring, pale blue while the
# pointer is over it.
help_button() {
  draw "$1" 24 28 -fill none -stroke "$2" -strokewidth 7 -draw 'circle 48,56 48,15' \
    -stroke none -fill "$2" -font DejaVu-Sans-Bold -pointsize 58 -gravity center -annotate +0+2 '?' -gravity northwest
}
help_button bt_help "$white"
help_button bt_help_hover '#BFE0FF'

# The wizard's background, tiled over the whole window: blue darkening downwards over the window's
# height at factor 1, then even, so that neither a taller window nor the tiling shows a seam. Dark
# enough at the top for white title text to read at 4.5:1 or more.
convert -size 620x410 gradient:'#2A6FB5'-'#1E5A96' \( -size 620x410 xc:'#1E5A96' \) -append \
  -define png:exclude-chunks=date,time -strip PNG24:wizard_bkg_h.png
