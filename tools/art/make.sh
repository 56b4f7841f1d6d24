#!/bin/sh
# Regenerates the pictures in assets/ (developer-time only; needs Qt 6 dev files, cmake, ninja, ImageMagick).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
build=${ARTBUILD:-/tmp/artbuild}
frames="$build/frames"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"

rm -rf "$frames"
QT_QPA_PLATFORM=offscreen "$build/makeart" "$assets" "$frames"

# One banner per language: banner.gif in Dutch, banner_fr.gif and banner_en.gif. One shared
# palette for all frames of a banner (no flicker), no dithering (smaller file), loop forever.
# Each also drawn at twice the size (banner@2x.gif ...), for screens scaled to 150 % and more.
for language in nl fr en; do
    for scale in "" @2x; do
        gif="$assets/banner_$language$scale.gif"
        [ "$language" = nl ] && gif="$assets/banner$scale.gif"
        convert "$frames/$language"/banner${scale}_*.png -append +dither -colors 255 \
            -unique-colors "$build/palette.png"
        convert -delay 8 -loop 0 "$frames/$language"/banner${scale}_*.png +dither \
            -remap "$build/palette.png" -layers Optimize "$gif"
    done
done

echo "Wrote: $(cd "$assets" && ls open.png save.png save_disabled.png exit.png banner*.gif icons/*.png | tr '\n' ' ')"
