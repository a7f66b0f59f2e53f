#!/usr/bin/env bash
# The user's work survives a minimise: the real program under a real window
# manager (openbox in a virtual X server). A title is typed, the window is
# minimised and restored, and the window, fields and cover included, must
# look exactly as before. Closing it then asks about the unsaved title;
# cancelling keeps the window, and once the typing is undone the quit key
# closes it without a question.
#
#   minimise.sh QUILLBAY_BINARY WMCLOSE_BINARY OUTPUT_DIR TITLE_FIELD_Y
#
# TITLE_FIELD_Y is where the title field lies in the window, in pixels from
# its top: Qt 6 lays the form's text out taller than Qt 5.
#
# Needs xvfb-run, openbox, xdotool and ImageMagick (import, convert, compare).
set -euo pipefail

# shellcheck source=waiting.sh
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

# The colour of the keyboard focus mark on the form's tool buttons.
readonly FOCUS_MARK='#0b57d0'

inner() {
    local app=$1 wmclose=$2 out=$3 title_y=$4
    start_openbox "$out/openbox.log"

    "$app" >"$out/minimise-run.log" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    local wid
    wid=$(quillbay_window "no window titled 'Quillbay'")
    shot() { import -window "$wid" "png:$1" 2>/dev/null; }
    same() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }
    painted_like() { shot "$1" && same "$1" "$2"; }

    wait_until "the window was not painted" shot "$out/minimise-start.png"
    # Into the title field, as a user clicks there, and a new title typed.
    xdotool mousemove --window "$wid" 130 "$title_y" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "An Afternoon of Work"
    # Away from the field, so that no text cursor blinks in the screenshots.
    # The Tab comes after every typed key: once its focus mark shows on the
    # title's colour button, the program has taken all of them, however far
    # behind a busy machine lets it fall. Two pictures a moment apart then
    # agree once the last of it has been painted.
    xdotool key Tab
    focus_marked() {
        (($(convert "$1" -fill black +opaque "$FOCUS_MARK" -fill white -opaque "$FOCUS_MARK" \
            -format '%[fx:mean*w*h]' info:) > 0))
    }
    settled() {
        shot "$out/minimise-before.png" && focus_marked "$out/minimise-before.png" &&
            sleep 0.3 && shot "$out/minimise-settled.png" &&
            same "$out/minimise-before.png" "$out/minimise-settled.png"
    }
    wait_until "the window did not settle after typing" settled
    ! same "$out/minimise-start.png" "$out/minimise-before.png" || fail "typing changed nothing"

    xdotool windowminimize --sync "$wid"
    note "minimised"
    xdotool windowactivate --sync "$wid"
    note "restored"
    wait_until "the restored window differs from before the minimise (see $out/minimise-after.png)" \
        painted_like "$out/minimise-after.png" "$out/minimise-before.png"
    note "restored window is unchanged"

    "$wmclose" "$wid"
    local question
    # Qt 6 adds the program's name to a dialog's title.
    question=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name '^Unsaved changes' |
        head -n1) || true
    [[ -n "$question" ]] || fail "closing with an unsaved title asked nothing"
    note "asked about the unsaved title"
    xdotool windowactivate --sync "$question" key Escape
    wait_until "the question did not go away" \
        bash -c "! xdotool search --onlyvisible --name '^Unsaved changes' >/dev/null"
    kill -0 "$pid" || fail "cancelling the question closed the program"
    note "cancelled; still open"

    xdotool windowactivate --sync "$wid" key ctrl+z
    # The platform's quit key closes the window as its close button does.
    xdotool key ctrl+q
    wait "$pid" || fail "the program exited with status $? after the quit key"
    trap - EXIT
    note "PASS"
}

run_inner_if_asked "$@"
(($# == 4)) || { echo "usage: $0 QUILLBAY_BINARY WMCLOSE_BINARY OUTPUT_DIR TITLE_FIELD_Y" >&2; exit 2; }
require_tools xvfb-run openbox xdotool xprop import convert compare
app=$(realpath -e "$1")
wmclose=$(realpath -e "$2")
mkdir -p "$3"
out=$(realpath -e "$3")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
private_home "$tmp"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" --inner "$app" "$wmclose" "$out" "$4"
