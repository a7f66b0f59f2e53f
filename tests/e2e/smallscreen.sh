#!/usr/bin/env bash
# A laptop at 100 %, 150 % and 200 %: the real program's first start under a
# real window manager (openbox in a virtual X server of 1920x1080), with
# QT_SCALE_FACTOR as the scale. The window, frame included, lies inside the
# screen. Where the form does not fit (150 % and 200 %), the window asks for a
# minimum height of at most 960 pixels, the form scrolls under the mouse
# wheel, and the Print button, scrolled to, opens the print dialog; answered,
# the cover is printed. At 100 % the whole form shows, unscrolled.
#
#   smallscreen.sh QUILLBAY_BINARY OUTPUT_DIR
#
# Printing goes to the queue that QUILLBAY_PRINTER names and is looked for in
# QUILLBAY_PRINT_DIR (scripts/cups.sh sets both up). Without them the dialog
# is cancelled instead; under CI (CI=true) that fails.
#
# Needs xvfb-run, openbox, xdotool, xprop, xwininfo, ImageMagick (import, convert)
# and pdfinfo.
set -euo pipefail

# shellcheck source=waiting.sh
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

readonly SCREEN_W=1920 SCREEN_H=1080
readonly MAX_MIN_HEIGHT=960
# A column of the editing panel, in window pixels at 100 %, that crosses the
# four output buttons right of their captions and nothing but grey below them.
readonly BUTTON_COLUMN=300

# Prints the middle of the Print button, "X Y" in window pixels, once the four
# output buttons show whole at the bottom of the form with only the notice
# below them; fails otherwise. The buttons are the only white there.
print_button() { # SHOT SCALE
    local x
    x=$(awk -v s="$2" -v c="$BUTTON_COLUMN" 'BEGIN { printf "%d", c * s }')
    convert "$1" -crop "1x+$x+0" +repage -depth 8 txt:- |
        awk -F'[,: ]+' -v s="$2" -v x="$x" '
            /^[0-9]/ { white[$2] = ($0 ~ /#FFFFFF/); if ($2 > last) last = $2 }
            END {
                # White runs from the bottom up: their tops and bottoms.
                n = 0; y = last
                while (y >= 0 && n < 4) {
                    while (y >= 0 && !white[y]) y--
                    if (y < 0) break
                    bottom[n] = y
                    while (y >= 0 && white[y]) y--
                    top[n] = y + 1
                    n++
                }
                if (n < 4 || last - bottom[0] < 20 * s) exit 1
                h = bottom[0] - top[0]
                for (i = 1; i < 4; i++) {
                    # Two of them have more padding than the others.
                    if (bottom[i] - top[i] < h - 5 * s || bottom[i] - top[i] > h + 5 * s) exit 1
                    if (top[i - 1] - bottom[i] > 10 * s) exit 1
                }
                print x, int((top[0] + bottom[0]) / 2)
            }'
}

# The first PDF printed since STAMP, once the queue has finished every job:
# cups-pdf writes the file while the job runs.
printouts() {
    [[ -z "$(lpstat -W not-completed -o "$QUILLBAY_PRINTER")" ]] || return 0
    find "$QUILLBAY_PRINT_DIR" -name '*.pdf' -newer "$1" 2>/dev/null | head -n1
}

one_scale() { # APP OUT SCALE
    local app=$1 out=$2 scale=$3
    rm -rf "$XDG_CONFIG_HOME/Tessaron"
    QT_SCALE_FACTOR=$scale "$app" >"$out/smallscreen-$scale.log" 2>&1 &
    local pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    local wid
    wid=$(quillbay_window "at $scale: no window titled 'Quillbay'")
    framed() { xprop -id "$wid" _NET_FRAME_EXTENTS | grep -q '= '; }
    wait_until "at $scale: openbox did not frame the window" framed

    # xwininfo, as xdotool counts a reparented window's offset in its frame twice.
    local X Y WIDTH HEIGHT left right top bottom
    read -r X Y WIDTH HEIGHT <<<"$(xwininfo -id "$wid" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')"
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    ((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= SCREEN_W &&
        Y + HEIGHT + bottom <= SCREEN_H)) ||
        fail "at $scale: the window and its frame ($((X - left)),$((Y - top))" \
             "$((WIDTH + left + right))x$((HEIGHT + top + bottom))) are not inside the screen"
    note "at $scale: window ${WIDTH}x$HEIGHT at $X,$Y lies inside the screen, frame included"

    local min_height
    min_height=$(xprop -id "$wid" WM_NORMAL_HINTS | sed -n 's/.*minimum size: [0-9]* by \([0-9]*\).*/\1/p')
    [[ -n "$min_height" ]] || fail "at $scale: the window asks for no minimum size"
    note "at $scale: minimum height $min_height"

    local shot="$out/smallscreen-$scale.png"
    if [[ "$scale" == 1 ]]; then
        # The whole form shows: the window is at least as tall as the form asks.
        ((min_height > MAX_MIN_HEIGHT * 2 / 3)) ||
            fail "at 100 % the form scrolls: the minimum height is only $min_height"
    else
        ((min_height <= MAX_MIN_HEIGHT)) ||
            fail "at $scale: the minimum height $min_height is over $MAX_MIN_HEIGHT"
        # The mouse wheel over the form, well past its end.
        local form_x form_y
        form_x=$(awk -v s="$scale" 'BEGIN { printf "%d", 100 * s }')
        form_y=$((HEIGHT / 2))
        xdotool mousemove --window "$wid" "$form_x" "$form_y" click --repeat 30 --delay 10 5
        # Off the form, so that no button under the mouse shows its hover colour.
        xdotool mousemove --window "$wid" $((WIDTH - 20)) "$form_y"
        local button
        find_button() { import -window "$wid" "png:$shot" 2>/dev/null && button=$(print_button "$shot" "$scale"); }
        wait_until "at $scale: the Print button never showed after scrolling (see $shot)" find_button
        note "at $scale: scrolled; the Print button is at $button"

        local stamp="$E2E_TMP/before-print"
        touch "$stamp"
        # shellcheck disable=SC2086 # "X Y"
        xdotool mousemove --window "$wid" $button click 1
        local dialog
        dialog=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name '^Print' | head -n1) || true
        [[ -n "$dialog" ]] || fail "at $scale: clicking Print opened no print dialog"
        if [[ -n "$QUILLBAY_PRINTER" ]]; then
            xdotool windowactivate --sync "$dialog" key Return
            local printout
            has_printout() { printout=$(printouts "$stamp") && [[ -n "$printout" ]]; }
            wait_until "at $scale: nothing was printed to $QUILLBAY_PRINT_DIR" has_printout
            pdfinfo "$printout" | grep -qx 'Pages: *1' || fail "at $scale: $printout is not one page"
            note "at $scale: printed $printout"
            rm -f "$printout"
        else
            xdotool windowactivate --sync "$dialog" key Escape
            note "at $scale: the print dialog opened; no print queue, so it was cancelled"
        fi
    fi

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    trap - EXIT
}

inner() {
    local app=$1 out=$2
    start_openbox "$out/smallscreen-openbox.log"
    local scale
    for scale in 1 1.5 2; do
        one_scale "$app" "$out" "$scale"
    done
    note "PASS"
}

run_inner_if_asked "$@"
(($# == 2)) || { echo "usage: $0 QUILLBAY_BINARY OUTPUT_DIR" >&2; exit 2; }
require_tools xvfb-run openbox xdotool xprop xwininfo import convert pdfinfo
app=$(realpath -e "$1")
mkdir -p "$2"
out=$(realpath -e "$2")

printer=""
if [[ -n "${QUILLBAY_PRINTER:-}" && -d "${QUILLBAY_PRINT_DIR:-}" ]] &&
    lpstat -p "$QUILLBAY_PRINTER" 2>/dev/null | grep -q enabled; then
    printer=$QUILLBAY_PRINTER
elif [[ "${CI:-}" == true ]]; then
    fail "CI=true, and there is no print queue: run scripts/cups.sh and set" \
         "QUILLBAY_PRINTER and QUILLBAY_PRINT_DIR"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
private_home "$tmp"
export E2E_TMP="$tmp"
# The print dialog offers the test queue first.
export QUILLBAY_PRINTER=$printer QUILLBAY_PRINT_DIR=${QUILLBAY_PRINT_DIR:-} PRINTER=$printer
xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24 -dpi 96" bash "$0" --inner "$app" "$out"
