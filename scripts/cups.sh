#!/usr/bin/env bash
# Prepares a real print queue for the tests: starts the CUPS scheduler when it
# is not running and sets up the queue QuillbayPDF, which turns every job into
# a PDF file in one fixed folder. Prints that folder as the last line.
# Cheap to run again: what is already in place is left alone.
# Needs the packages cups and printer-driver-cups-pdf (scripts/deps.sh test).
set -euo pipefail

queue=QuillbayPDF
# cups-pdf reads cups-pdf-<name>.conf for a device URI cups-pdf:/<name>, so this
# queue gets its own settings and the system's PDF queue, if any, keeps its own.
instance=quillbay
uri="cups-pdf:/$instance"
conf="/etc/cups/cups-pdf-$instance.conf"
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
out=/var/spool/cups-pdf/quillbay-tests

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

for tool in cupsd lpstat lpadmin; do
    if ! command -v "$tool" >/dev/null && [ ! -x "/usr/sbin/$tool" ]; then
        echo "$0: $tool is missing; run scripts/deps.sh test" >&2
        exit 1
    fi
done
[ -x /usr/lib/cups/backend/cups-pdf ] || {
    echo "$0: the cups-pdf backend is missing; run scripts/deps.sh test" >&2
    exit 1
}

# No service manager here: the scheduler is started by hand and forks itself
# into the background.
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    "${sudo[@]}" mkdir -p /run/cups
    "${sudo[@]}" "$(command -v cupsd || echo /usr/sbin/cupsd)"
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.1
    done
    lpstat -r 2>/dev/null | grep -q 'is running' || {
        echo "$0: the CUPS scheduler did not start; see /var/log/cups/error_log" >&2
        exit 1
    }
fi

# Jobs of a known user (root, when the tests run as root) go to Out, jobs of an
# unknown one to AnonDirName: both to the same folder. The job number in front
# of each name keeps two prints of one title apart.
wanted_conf="Out $out
AnonDirName $out
UserUMask 0022
AnonUMask 0022
Grp lpadmin
Label 1
DecodeHexStrings 1"
if [ "$(cat "$conf" 2>/dev/null || true)" != "$wanted_conf" ]; then
    printf '%s\n' "$wanted_conf" | "${sudo[@]}" tee "$conf" >/dev/null
fi
"${sudo[@]}" mkdir -p "$out"
"${sudo[@]}" chmod 0755 "$out"

if [ "$(lpstat -v "$queue" 2>/dev/null || true)" != "device for $queue: $uri" ]; then
    # lpadmin warns that PPD drivers are deprecated; they still work in CUPS 2.4.
    "${sudo[@]}" lpadmin -p "$queue" -E -v "$uri" -m "$ppd" 2>/dev/null
fi
# A queue stopped by an earlier failed job would hold every later job.
if ! lpstat -p "$queue" | grep -q 'enabled'; then
    "${sudo[@]}" cupsenable "$queue"
fi
"${sudo[@]}" cupsaccept "$queue"

echo "$out"
