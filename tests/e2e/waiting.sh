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
