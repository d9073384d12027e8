#!/bin/sh
# Draws the pages' images with ImageMagick.  Run once by hand.
# The images are committed; the build does not run this.
set -e
cd "$(dirname "$0")/static/images"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
c() { convert "$@"; }
# Small marks and arrows.
c -size 9x9 xc:white -fill none -stroke '#555' -draw 'rectangle 0,0 8,8' -draw 'line 2,4 6,4' collapse.gif
c -size 9x9 xc:white -fill none -stroke '#555' -draw 'rectangle 0,0 8,8' -draw 'line 2,4 6,4' -draw 'line 4,2 4,6' expand.gif
c -size 17x17 xc:'#dde6ef' -fill '#2a5d8f' -draw 'polygon 4,6 12,6 8,11' dropdown-arrow-active.gif
c -size 17x17 xc:'#eeeeee' -fill '#777777' -draw 'polygon 4,6 12,6 8,11' dropdown-arrow.gif
# The busy indicator: eight frames of a turning dot ring.
frames=""
for i in 0 1 2 3 4 5 6 7; do
  c -size 16x16 xc:white -fill '#cccccc' -draw 'circle 8,2 8,3.5' -draw 'circle 14,8 14,9.5' \
    -draw 'circle 8,14 8,15.5' -draw 'circle 2,8 2,9.5' -fill '#2a5d8f' \
    -draw "translate 8,8 rotate $((i * 45)) circle 0,-6 0,-4.2" /tmp/kw-ind-$i.gif
  frames="$frames /tmp/kw-ind-$i.gif"
done
c -delay 10 -loop 0 $frames indicator.gif
rm -f $frames
c -size 12x12 xc:none -fill '#555' -draw 'polygon 2,4 10,4 6,9' arr_collapse.png
c -size 12x12 xc:none -fill '#555' -draw 'polygon 4,2 9,6 4,10' arr_expand.png
c -size 14x14 xc:none -fill '#e8a317' -draw 'polygon 7,1 13,13 1,13' -fill black -draw 'rectangle 6,5 7,9' -draw 'rectangle 6,11 7,11' att_small.png
c -size 16x16 xc:none -fill '#c0392b' -draw 'circle 8,8 8,1' -stroke white -strokewidth 2 -draw 'line 5,5 11,11' -draw 'line 11,5 5,11' error.png
c -size 16x16 xc:none -fill '#2e8b57' -draw 'circle 8,8 8,1' -stroke white -strokewidth 2 -fill none -draw 'polyline 4,8 7,11 12,5' ok.png
c -size 14x14 xc:none -fill '#2e8b57' -draw 'roundrectangle 1,1 12,12 2,2' installed.png
c -size 14x14 xc:none -fill '#e8a317' -draw 'roundrectangle 1,1 12,12 2,2' mixed.png
c -size 14x14 xc:none -fill none -stroke '#999999' -draw 'roundrectangle 1,1 12,12 2,2' not-installed.png
# The logo and the page headers: gradients with a word.
c -size 220x60 gradient:'#2a5d8f'-'#1b3a5a' -fill white -font "$FONT" -pointsize 30 -gravity center -annotate +0+0 'Korvu' company_logo.png
for h in add_remove_components:'#3c7a3c' install_upgrade_product:'#2a5d8f' login:'#1b3a5a' main:'#2a5d8f' \
         repair_products:'#8f6a2a' uninstall_patch:'#7a3c3c' uninstall_product:'#8f2a2a' update_components:'#2a7a8f'; do
  name=${h%%:*}; colour=${h#*:}
  c -size 84x760 gradient:"$colour"-'#2a5d8f' -rotate 90 header_${name}_bg.png
done
# Product and action icons.
for i in add_remove_components:'#3c7a3c' install_upgrade_product:'#2a5d8f' repair_product:'#8f6a2a' \
         uninstall_patch:'#7a3c3c' uninstall_product:'#8f2a2a' update_components:'#2a7a8f' \
         updates_available:'#e8a317' installed:'#2e8b57' not_installed:'#999999' partly_installed:'#e8a317' \
         default:'#5a7fa8'; do
  name=${i%%:*}; colour=${i#*:}
  c -size 48x48 xc:none -fill "$colour" -draw 'roundrectangle 2,2 45,45 8,8' icon_${name}_bg.png
done
c -size 48x48 xc:none -fill '#bbbbbb' -draw 'roundrectangle 2,2 45,45 8,8' icon_add_remove_components_disabled_bg.png
c -size 24x24 xc:none -fill '#2a5d8f' -draw 'polygon 6,4 18,12 6,20' icon_arrow.png
c -size 24x24 xc:none -fill '#bbbbbb' -draw 'polygon 6,4 18,12 6,20' icon_arrow_disabled_bg.png
c -size 48x48 xc:none -fill '#2a5d8f' -draw 'roundrectangle 4,4 43,43 6,6' -fill white -draw 'rectangle 14,14 33,33' icon_default_product.png
c -size 48x48 xc:none -fill '#bbbbbb' -draw 'roundrectangle 4,4 43,43 6,6' -fill white -draw 'rectangle 14,14 33,33' icon_default_product_disabled.png
c -size 48x48 xc:none -fill '#6a3c8f' -draw 'circle 24,24 24,4' -fill white -font "$FONT" -pointsize 18 -gravity center -annotate +0+0 'A' icon_tvxa.png
c -size 48x48 xc:none -fill '#3c6a8f' -draw 'circle 24,24 24,4' -fill white -font "$FONT" -pointsize 18 -gravity center -annotate +0+0 'B' icon_tvxb.png
# The progress gauge.
cd gauge
c -size 4x14 xc:'#dddddd' -fill '#999999' -draw 'line 0,0 0,13' begin-empty.gif
c -size 4x14 xc:'#2a5d8f' -fill '#1b3a5a' -draw 'line 0,0 0,13' begin-filled.gif
c -size 8x14 xc:'#dddddd' empty.gif
c -size 8x14 gradient:'#4a7daf'-'#2a5d8f' fill.gif
c -size 4x14 xc:'#dddddd' -fill '#999999' -draw 'line 3,0 3,13' end-empty.gif
c -size 4x14 xc:'#2a5d8f' -fill '#1b3a5a' -draw 'line 3,0 3,13' end-filled.gif
