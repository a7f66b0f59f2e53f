#!/usr/bin/env bash
# Nothing lost in a crash: the real program under a real window manager
# (openbox in a virtual X server). A title and a body are typed, and once
# the recovery record holds them the program is killed with SIGKILL. The
# next start asks about the cover; Enter takes its default, and the preview
# must be pixel for pixel what it was before the kill, with closing asking
# to save. A second instance started meanwhile is asked nothing about the
# first's record, and after a clean quit a start asks nothing at all.
#
#   recovery.sh QUILLBAY_BINARY WMCLOSE_BINARY OUTPUT_DIR TITLE_FIELD_Y
#
# Needs xvfb-run, openbox, xdotool, ImageMagick (import, compare) and unzip.
set -euo pipefail

# shellcheck source=waiting.sh
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

records() { find "$XDG_DATA_HOME/Tessaron/Quillbay/recovery" -name record.json 2>/dev/null; }

# Whether a record's cover holds TEXT, read from its cover file as any unzip reads it.
record_holds() {
    local note cover
    note=$(records | head -n1)
    [[ -n "$note" ]] || return 1
    cover=$(grep -o 'cover-[0-9]*\.quillbay' "$note") || return 1
    unzip -p "$(dirname "$note")/$cover" cover.json 2>/dev/null | grep -q "$1"
}

main_window() { # PID
    timeout "$TIMEOUT" xdotool search --sync --all --onlyvisible --pid "$1" --name '^Quillbay$' | head -n1
}
no_question() { ! xdotool search --onlyvisible --name '^Recover Cover' >/dev/null; }

inner() {
    local app=$1 wmclose=$2 out=$3 title_y=$4
    start_openbox "$out/openbox.log"

    # The preview only: the form keeps a text cursor and a focus mark.
    preview() { import -window "$1" png:- 2>/dev/null | convert - -crop +330+0 +repage "png:$2"; }
    same() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }
    painted_like() { preview "$1" "$2" && same "$2" "$3"; }

    "$app" >"$out/recovery-first.log" 2>&1 &
    local first=$!
    local wid
    wid=$(main_window "$first")
    [[ -n "$wid" ]] || fail "no window titled 'Quillbay'"
    xdotool windowactivate --sync "$wid"
    xdotool mousemove --window "$wid" 130 "$title_y" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "Kept Through a Crash"
    # From the title field to the body text, as the keyboard goes.
    xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab ctrl+a
    xdotool type --delay 20 "Every word of this body"
    xdotool key Tab
    wait_until "the record never held the body" record_holds "Every word of this body"
    record_holds "Kept Through a Crash" || fail "the record lacks the title"
    preview "$wid" "$out/recovery-before.png"
    kill -9 "$first"
    wait "$first" 2>/dev/null || true
    note "killed with the cover kept"

    "$app" >"$out/recovery-second.log" 2>&1 &
    local second=$!
    trap 'kill $second 2>/dev/null || true' EXIT
    local question
    question=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name '^Recover Cover' |
        head -n1) || true
    [[ -n "$question" ]] || fail "the start after the kill asked nothing"
    xdotool windowactivate --sync "$question" key Return
    wid=$(main_window "$second")
    [[ -n "$wid" ]] || fail "no window after recovering"
    wait_until "the recovered preview differs (see $out/recovery-after.png)" \
        painted_like "$wid" "$out/recovery-after.png" "$out/recovery-before.png"
    note "recovered, pixel for pixel"

    "$wmclose" "$wid"
    question=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name '^Unsaved changes' |
        head -n1) || true
    [[ -n "$question" ]] || fail "closing the recovered cover asked nothing"
    xdotool windowactivate --sync "$question" key Escape
    wait_until "the question did not go away" \
        bash -c "! xdotool search --onlyvisible --name '^Unsaved changes' >/dev/null"
    note "closing asks to save"

    # The running window's record is its own.
    "$app" >"$out/recovery-third.log" 2>&1 &
    local third=$!
    local third_wid
    third_wid=$(main_window "$third")
    [[ -n "$third_wid" ]] || fail "the second instance showed no window"
    no_question || fail "a second instance was asked about a running window's record"
    "$wmclose" "$third_wid"
    wait "$third" || fail "the second instance exited with status $?"
    note "a second instance asked nothing"

    # A clean quit: saved under a name, then closed.
    xdotool windowactivate --sync "$wid" key ctrl+s
    local dialog
    dialog=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name '^Save Cover' |
        head -n1) || true
    [[ -n "$dialog" ]] || fail "saving a recovered cover that never had a file asked no name"
    xdotool windowactivate --sync "$dialog" key ctrl+a
    xdotool type --delay 10 "$out/recovered.quillbay"
    xdotool key Return
    wait_until "the cover was not saved" test -s "$out/recovered.quillbay"
    "$wmclose" "$wid"
    wait "$second" || fail "the recovered window exited with status $?"
    trap - EXIT
    [[ -z "$(records)" ]] || fail "a clean quit left a record behind"

    "$app" >"$out/recovery-fourth.log" 2>&1 &
    local fourth=$!
    wid=$(main_window "$fourth")
    [[ -n "$wid" ]] || fail "no window after the clean quit"
    no_question || fail "a start after a clean quit asked about a record"
    "$wmclose" "$wid"
    wait "$fourth" || fail "the last start exited with status $?"
    note "PASS"
}

run_inner_if_asked "$@"
(($# == 4)) || { echo "usage: $0 QUILLBAY_BINARY WMCLOSE_BINARY OUTPUT_DIR TITLE_FIELD_Y" >&2; exit 2; }
require_tools xvfb-run openbox xdotool xprop import compare convert unzip
app=$(realpath -e "$1")
wmclose=$(realpath -e "$2")
mkdir -p "$3"
out=$(realpath -e "$3")
rm -f "$out/recovered.quillbay"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
private_home "$tmp"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" --inner "$app" "$wmclose" "$out" "$4"
