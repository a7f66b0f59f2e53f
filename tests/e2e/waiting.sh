# Sourced by the end-to-end scripts that wait on the real program: failing
# with a reason, progress notes, and waiting on a condition instead of sleeping
# for a guessed time.

readonly TIMEOUT=30

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
note() { echo "-- $*"; }

# Waits until COMMAND succeeds, up to TIMEOUT seconds.
wait_until() {
    local why=$1 deadline=$((SECONDS + TIMEOUT))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$why within ${TIMEOUT}s"
        sleep 0.2
    done
}

# Each script runs itself again inside the virtual X server with --inner;
# that run is the script's own `inner`, and ends there.
run_inner_if_asked() {
    if [[ "${1:-}" == "--inner" ]]; then
        shift
        inner "$@"
        exit 0
    fi
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# Starts openbox on the current display, its output in LOG, and waits until
# it manages the screen.
start_openbox() {
    openbox >"$1" 2>&1 &
    wait_until "openbox did not take the screen" \
        bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# The program's window titled "Quillbay" once it shows, activated; fails
# with WHY when none shows within TIMEOUT seconds.
quillbay_window() { # WHY
    local wid
    wid=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name '^Quillbay$' | head -n1) || true
    [[ -n "$wid" ]] || fail "$1"
    xdotool windowactivate --sync "$wid"
    echo "$wid"
}

# A home, settings, data and runtime folder of the test's own under DIR, so
# that a run neither reads nor leaves the user's settings, and no platform or
# scale from outside reaches the program.
private_home() { # DIR
    mkdir -p "$1/home" "$1/config" "$1/data" "$1/runtime"
    chmod 700 "$1/runtime"
    export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data"
    export XDG_RUNTIME_DIR="$1/runtime"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
}
