#!/usr/bin/env bash
# The preview shows the cover exactly, as the user sees it on the screen: the
# real program under a real window manager (openbox in a virtual X server),
# driven by real mouse events and keys. For each of the title block, the
# header block and the photo, and for the photo zoomed by Ctrl and the wheel
# and turned by "]": the change leaves the screen as a full repaint (a resize
# and back) paints it, and its undo leaves the screen as it was before.
# Only the preview is compared, pixel for pixel.
#
#   previewdrag.sh QUILLBAY_BINARY OUTPUT_DIR
#
# Needs xvfb-run, openbox, xdotool and ImageMagick (convert, import, compare).
set -euo pipefail

# shellcheck source=waiting.sh
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

# Right-hand edge of the editing panel with its margins, in window pixels.
readonly PREVIEW_LEFT=330
# What changes, where the mouse goes (in thousandths of the page's width and
# height) and what it does there: a drag lands in screen pixels from there,
# about 170 down and to the left, as a user drags; the blocks are taken inside
# their first text, the photo, which fills the page, in the blank band
# between the blocks. A wheel row turns the wheel that many notches with Ctrl
# held; a key row presses the key with the preview focused.
readonly ROWS=(
    "title drag 180 130 -170 170"
    "header drag 180 730 -170 170"
    "photo drag 500 500 -170 170"
    "photo-zoom wheel 300 450 3"
    "photo-turn key 500 500 bracketright"
)
# The zoom and ppi note stays this long in the margin after a framing change.
readonly NOTE_SECONDS=2
# The cover page's height for its width.
readonly PAGE_ASPECT=1.2985

inner() {
    local app=$1 out=$2 photo=$3
    start_openbox "$out/previewdrag-openbox.log"

    "$app" "$photo" >"$out/previewdrag-run.log" 2>&1 &
    local pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    local wid
    wid=$(quillbay_window "no window titled 'Quillbay'")

    # shellcheck disable=SC2034 # set by the eval; only the size is used
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    local width=$WIDTH height=$HEIGHT

    preview() { import -window "$wid" png:- 2>/dev/null | convert - -crop "+$PREVIEW_LEFT+0" +repage "png:$1"; }
    same() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }
    # The screen has settled once two pictures a moment apart agree.
    settled() { preview "$1" && sleep 0.2 && preview "$1.again.png" && same "$1" "$1.again.png"; }
    painted_like() { settled "$1" && same "$1" "$2"; }
    differs() { settled "$1" && ! same "$1" "$2"; }
    has_width() { xdotool getwindowgeometry --shell "$wid" | grep -qx "WIDTH=$1"; }
    # Away from every control and the window, so that no hover shows.
    mouse_away() { xdotool mousemove 1270 1010; }

    # The preview takes the focus, as the user's first click on it gives it,
    # so that the focus mark is the same in every picture; the click lands in
    # the grey margin left of the page, on nothing of the cover.
    local middle=$((height / 2))
    xdotool mousemove --window "$wid" $((PREVIEW_LEFT + 20)) "$middle" click 1
    mouse_away
    local before="$out/previewdrag-before.png"
    wait_until "the window did not settle" settled "$before"

    # The page's edges: out from the middle of the preview, where the photo
    # fills the page, to the grey around it.
    local edges left right
    edges=$(convert "$before" -crop "x1+0+$middle" +repage -depth 8 txt:- |
        awk -F'[,: ]+' -v c=$(((width - PREVIEW_LEFT) / 2)) '
            /^[0-9]/ { grey[$1] = ($0 ~ /#888888/) }
            END { l = c; while (l > 0 && !grey[l - 1]) l--;
                  r = c; while ((r + 1) in grey && !grey[r + 1]) r++;
                  print l, r }')
    read -r left right <<<"$edges"
    local page_w=$((right - left + 1)) page_h page_top
    ((page_w > 100)) || fail "no page found in the preview (see $before)"
    page_h=$(awk -v w="$page_w" -v a="$PAGE_ASPECT" 'BEGIN { printf "%d", w * a }')
    page_top=$((middle - page_h / 2))
    note "page at $((PREVIEW_LEFT + left)),$page_top, ${page_w}x$page_h in the window"

    local row name kind fx fy dx dy x y step
    for row in "${ROWS[@]}"; do
        read -r name kind fx fy dx dy <<<"$row"
        x=$((PREVIEW_LEFT + left + page_w * fx / 1000))
        y=$((page_top + page_h * fy / 1000))
        case $kind in
        drag)
            xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
            # In steps, as a hand moves, so that the preview paints the way.
            for step in 1 2 3 4 5 6 7 8 9 10; do
                xdotool mousemove --window "$wid" $((x + dx * step / 10)) $((y + dy * step / 10))
            done
            xdotool mouseup 1
            ;;
        wheel)
            xdotool mousemove --window "$wid" "$x" "$y" keydown ctrl
            for ((step = 0; step < dx; step++)); do xdotool click 4; done
            xdotool keyup ctrl
            ;;
        key)
            xdotool key "$dx"
            ;;
        esac
        mouse_away
        # Framing tells its zoom in the margin for a moment; the screen is
        # compared once that has gone.
        [[ $kind == drag ]] || sleep "$NOTE_SECONDS"
        local dragged="$out/previewdrag-$name-dragged.png"
        wait_until "the $name's $kind changed nothing" differs "$dragged" "$before"

        # A full repaint: the window a little wider, and back.
        xdotool windowsize "$wid" $((width + 40)) "$height"
        wait_until "the window did not grow" has_width $((width + 40))
        xdotool windowsize "$wid" "$width" "$height"
        wait_until "the window did not come back to its size" has_width "$width"
        local repainted="$out/previewdrag-$name-repainted.png"
        wait_until "after the $name's $kind the screen differs from a full repaint (see $dragged)" \
            painted_like "$repainted" "$dragged"
        note "$name's $kind: the screen is a full repaint"

        xdotool key ctrl+z
        local undone="$out/previewdrag-$name-undone.png"
        wait_until "the $name's $kind undone does not show the preview as before (see $undone)" \
            painted_like "$undone" "$before"
        note "$name's $kind undone: the screen is as before"
    done

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    trap - EXIT
    note "PASS"
}

run_inner_if_asked "$@"
(($# == 2)) || { echo "usage: $0 QUILLBAY_BINARY OUTPUT_DIR" >&2; exit 2; }
require_tools xvfb-run openbox xdotool xprop import compare convert
app=$(realpath -e "$1")
mkdir -p "$2"
out=$(realpath -e "$2")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
private_home "$tmp"
# A landscape photo fills the page's height and overhangs its sides; its
# colours run from red to blue and are never the preview's grey.
convert -size 600x400 gradient:'#e03020-#2030e0' -rotate 90 -resize 600x400! "$tmp/photo.png"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" --inner "$app" "$out" "$tmp/photo.png"
