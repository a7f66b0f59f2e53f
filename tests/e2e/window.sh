#!/usr/bin/env bash
# End-to-end check of the real program in a virtual X server.
#
#   window.sh QUILLBAY_BINARY WMCLOSE_BINARY OUTPUT_DIR [FIRST_SIZE]
#
# First start with no saved settings: the window is titled exactly "Quillbay",
# is FIRST_SIZE (default 922x659, the form's size), paints the form and the
# cover preview (a screenshot is saved as OUTPUT_DIR/quillbay-window.png), is
# resized to 1000x740, is closed the way a window manager closes it, exits
# with status 0 and leaves its geometry and state in the settings file; it
# never loads the OpenGL stack, as it draws in software alone. Second
# start with those settings: the window comes back at 1000x740 (screenshot
# OUTPUT_DIR/quillbay-window-restored.png) and again closes cleanly.
#
# Needs xvfb-run, xdotool and ImageMagick (import, identify).

set -euo pipefail

# Bounds, in seconds, on every wait.
readonly WINDOW_TIMEOUT=30
readonly PAINT_TIMEOUT=20
readonly RESIZE_TIMEOUT=10
readonly EXIT_TIMEOUT=20

# A build whose form needs more height than the form's own 659 (see
# tests/e2e/CMakeLists.txt) passes its first size as the fourth argument.
FIRST_SIZE=922x659
# Right-hand edge of the editing panel with its margins, in window pixels; the
# panel keeps this width whatever the window size.
readonly EDIT_PANEL_RIGHT=330
# Taller than the first size of every build, so the resize is never refused.
readonly RESIZED_W=1000
readonly RESIZED_H=740

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() {
    echo "-- $*"
}

# ---------------------------------------------------------------------------
# Inside the X server.
# ---------------------------------------------------------------------------

APP=""
WMCLOSE=""
OUTDIR=""
APP_PID=""
APP_LOG=""
WID=""

stop_app() {
    if [[ -n "$APP_PID" ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
}

show_app_log() {
    if [[ -s "$APP_LOG" ]]; then
        echo "---- program output ----" >&2
        cat "$APP_LOG" >&2
        echo "------------------------" >&2
    fi
}

start_app() {
    APP_LOG="$1"
    "$APP" >"$APP_LOG" 2>&1 &
    APP_PID=$!
    note "started $APP (pid $APP_PID)"
}

list_visible_windows() {
    local id
    echo "visible windows:" >&2
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        echo "  $id: '$(xdotool getwindowname "$id" 2>/dev/null || true)'" >&2
    done
}

# Sets WID to the program's one visible top-level window titled "Quillbay".
wait_for_window() {
    local ids deadline=$((SECONDS + WINDOW_TIMEOUT))
    while :; do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            show_app_log
            fail "the program exited before showing a window titled 'Quillbay'"
        fi
        ids=$(xdotool search --onlyvisible --name '^Quillbay$' 2>/dev/null || true)
        [[ -n "$ids" ]] && break
        if ((SECONDS >= deadline)); then
            list_visible_windows
            show_app_log
            fail "no visible window titled exactly 'Quillbay' within ${WINDOW_TIMEOUT}s"
        fi
        sleep 0.1
    done
    if (($(wc -l <<<"$ids") != 1)); then
        fail "more than one visible window titled 'Quillbay': ${ids//$'\n'/ }"
    fi
    WID=$ids
    note "window $WID is up"
}

check_title() {
    local title
    title=$(xdotool getwindowname "$WID") || fail "cannot read the title of window $WID"
    [[ "$title" == "Quillbay" ]] || fail "window title is '$title', expected exactly 'Quillbay'"
    note "title is '$title'"
}

window_size() {
    # shellcheck disable=SC2034 # set by the eval; only the size is used
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    echo "${WIDTH}x${HEIGHT}"
}

# Waits until the window reports the given size; fails with the last size seen.
expect_size() {
    local want=$1 why=$2 got deadline=$((SECONDS + RESIZE_TIMEOUT))
    while :; do
        got=$(window_size) || fail "cannot read the geometry of window $WID"
        [[ "$got" == "$want" ]] && break
        if ((SECONDS >= deadline)); then
            fail "$why: window is $got, expected $want"
        fi
        sleep 0.1
    done
    note "window is $got ($why)"
}

pixel() { # FILE X Y -> RRGGBB
    identify -format "%[hex:p{$2,$3}]" "$1" | cut -c1-6
}

# Takes screenshots of the window until the cover preview has been painted:
# the grey of the preview panel at its right-hand edge and the white of the
# cover page in the middle of the panel, then keeps the last one as FILE.
screenshot_when_painted() {
    local file=$1 shot size w h gx gy px py grey white
    local deadline=$((SECONDS + PAINT_TIMEOUT))
    shot="$E2E_TMP/shot.png"
    size=$(window_size) || fail "cannot read the geometry of window $WID"
    w=${size%x*}
    h=${size#*x}
    # The preview panel fills everything right of the fixed-width editing panel
    # and the page is centred in it. The middle of the page is blank (the texts
    # sit in blocks at its top and bottom and there is no photo), so it shows
    # the page's white at any window size.
    gx=$((w - 14))
    gy=$((h / 2))
    px=$(((w + EDIT_PANEL_RIGHT) / 2))
    py=$((h / 2))
    while :; do
        if import -window "$WID" "png:$shot" 2>/dev/null; then
            grey=$(pixel "$shot" "$gx" "$gy")
            white=$(pixel "$shot" "$px" "$py")
            if [[ "$grey" == "888888" && "$white" == "FFFFFF" ]]; then
                break
            fi
        fi
        if ((SECONDS >= deadline)); then
            cp "$shot" "$file" 2>/dev/null || true
            fail "window not painted within ${PAINT_TIMEOUT}s: pixel ($gx,$gy) is '${grey:-?}'" \
                 "(expected 888888, the preview panel), pixel ($px,$py) is '${white:-?}'" \
                 "(expected FFFFFF, the cover page); last screenshot in $file"
        fi
        sleep 0.2
    done
    mv "$shot" "$file"
    note "painted; screenshot $file"
}

resize_window() {
    xdotool windowsize "$WID" "$1" "$2" || fail "xdotool could not resize window $WID"
    expect_size "${1}x${2}" "after resizing"
}

# Closes the window as a window manager would and expects a clean exit.
close_and_wait() {
    local rc=0 deadline=$((SECONDS + EXIT_TIMEOUT))
    "$WMCLOSE" "$WID" || fail "wmclose could not send the close request to window $WID"
    while kill -0 "$APP_PID" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            show_app_log
            fail "the program did not exit within ${EXIT_TIMEOUT}s of the close request"
        fi
        sleep 0.1
    done
    wait "$APP_PID" || rc=$?
    APP_PID=""
    if ((rc != 0)); then
        show_app_log
        fail "the program exited with status $rc after the close request, expected 0"
    fi
    note "closed; exit status 0"
}

# The window draws in software: a program that maps the OpenGL stack has paid
# for loading it, a tenth of a second of its start with a software renderer.
check_no_opengl() {
    local loaded
    loaded=$(grep -oE '[^/]*(libGLX_mesa|_dri|libLLVM)[^/ ]*$' "/proc/$APP_PID/maps" | sort -u) || true
    [[ -z "$loaded" ]] || fail "the program loaded the OpenGL stack: ${loaded//$'\n'/ }"
    note "no OpenGL stack loaded"
}

check_settings_file() {
    local conf="$XDG_CONFIG_HOME/Tessaron/Quillbay.conf"
    [[ -f "$conf" ]] || {
        find "$XDG_CONFIG_HOME" "$HOME" -type f >&2 2>/dev/null || true
        fail "no settings file at $conf after closing the window"
    }
    grep -q '^geometry=@ByteArray(' "$conf" || {
        cat "$conf" >&2
        fail "$conf has no geometry entry"
    }
    grep -q '^state=@ByteArray(' "$conf" || {
        cat "$conf" >&2
        fail "$conf has no state entry"
    }
    note "settings file $conf holds geometry and state"
}

inner() {
    APP=$1
    WMCLOSE=$2
    OUTDIR=$3
    FIRST_SIZE=$4
    trap stop_app EXIT

    local conf="$XDG_CONFIG_HOME/Tessaron/Quillbay.conf"
    [[ ! -e "$conf" ]] || fail "settings file $conf exists before the first start"

    note "first start, no saved settings"
    start_app "$OUTDIR/quillbay-first-run.log"
    wait_for_window
    check_title
    expect_size "$FIRST_SIZE" "first start"
    screenshot_when_painted "$OUTDIR/quillbay-window.png"
    check_no_opengl
    resize_window "$RESIZED_W" "$RESIZED_H"
    close_and_wait
    check_settings_file

    note "second start, with the settings of the first"
    start_app "$OUTDIR/quillbay-second-run.log"
    wait_for_window
    check_title
    expect_size "${RESIZED_W}x${RESIZED_H}" "second start, restored from settings"
    screenshot_when_painted "$OUTDIR/quillbay-window-restored.png"
    close_and_wait
    check_settings_file

    note "PASS"
}

# ---------------------------------------------------------------------------
# Outside: a private home and settings folder, then the X server.
# ---------------------------------------------------------------------------

if [[ "${1:-}" == "--inner" ]]; then
    shift
    inner "$@"
    exit 0
fi

if (($# != 3 && $# != 4)); then
    echo "usage: $0 QUILLBAY_BINARY WMCLOSE_BINARY OUTPUT_DIR [FIRST_SIZE]" >&2
    exit 2
fi
first_size=${4:-$FIRST_SIZE}
[[ "$first_size" =~ ^[0-9]+x[0-9]+$ ]] || fail "FIRST_SIZE '$first_size' is not WIDTHxHEIGHT"

app=$(realpath -e "$1") || fail "no program at $1"
wmclose=$(realpath -e "$2") || fail "no wmclose at $2"
[[ -x "$app" ]] || fail "$app is not executable"
[[ -x "$wmclose" ]] || fail "$wmclose is not executable"
mkdir -p "$3"
outdir=$(realpath -e "$3")
for tool in xvfb-run xdotool import identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_RUNTIME_DIR="$tmp/runtime"
export E2E_TMP="$tmp"
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" --inner "$app" "$wmclose" "$outdir" "$first_size"
