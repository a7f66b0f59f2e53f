#!/usr/bin/env bash
# Cross-compiles the Windows version reader (app/fileversion_win.cpp) with
# mingw-w64 into a small console program and runs it under wine:
#   - a program stamped by resources/windows/quillbay.rc with the default
#     1.0.0.0 reads 1.0.0.0 from its own file,
#   - it reads 2.5.13.7 and 10.0.65535.0 from programs stamped that way,
#   - a program linked without the version resource gives no version.
#
# Needs the Debian packages mingw-w64 and wine64 (or wine). Usage:
#   tests/windows/check.sh [work-dir]
# The work dir (default: a fresh temporary one) holds the executables and
# the wine prefix; reusing it saves wine's first-start setup.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if (($#)); then
    mkdir -p "$1"
    work=$(cd "$1" && pwd)
else
    work=$(mktemp -d -t quillbay-wincheck.XXXXXX)
    # wineserver outlives the programs for a few seconds and keeps the
    # prefix open; wait for it before removing the directory.
    trap 'WINEPREFIX="$work/wineprefix" wineserver -w 2>/dev/null || true; rm -rf "$work"' EXIT
fi

cxx=x86_64-w64-mingw32-g++
windres=x86_64-w64-mingw32-windres
wine=$(command -v wine || command -v wine64 || true)
if [[ -z $wine && -x /usr/lib/wine/wine64 ]]; then
    wine=/usr/lib/wine/wine64
fi
missing=()
command -v "$cxx" >/dev/null || missing+=(mingw-w64)
command -v "$windres" >/dev/null || missing+=(mingw-w64)
[[ -n $wine ]] || missing+=(wine64)
if ((${#missing[@]})); then
    echo "check.sh: missing tools; install with: apt-get install ${missing[*]}" >&2
    exit 2
fi

rc=$root/resources/windows/quillbay.rc
cxxflags=(-std=c++17 -O2 -Wall -Wextra -Werror -municode -I"$root/app")
# Static runtime, so that wine needs no mingw DLLs next to the programs.
ldflags=(-static -lversion)

echo "== compiling in $work"
"$cxx" "${cxxflags[@]}" -c "$root/app/fileversion_win.cpp" -o "$work/fileversion_win.o"
"$cxx" "${cxxflags[@]}" -c "$root/tests/windows/printversion.cpp" -o "$work/printversion.o"

# stamp NAME [MAJOR MINOR PATCH TWEAK]: links NAME.exe with the version
# resource, stamped with the given numbers or the rc file's defaults.
stamp() {
    local name=$1
    shift
    local defines=()
    if (($#)); then
        defines=(-DQUILLBAY_VERSION_MAJOR="$1" -DQUILLBAY_VERSION_MINOR="$2"
                 -DQUILLBAY_VERSION_PATCH="$3" -DQUILLBAY_VERSION_TWEAK="$4")
    fi
    "$windres" "${defines[@]}" -O coff -i "$rc" -o "$work/$name.res.o"
    "$cxx" -municode "$work/printversion.o" "$work/fileversion_win.o" "$work/$name.res.o" \
        -o "$work/$name.exe" "${ldflags[@]}"
}
stamp printversion
stamp stamped_2_5_13_7 2 5 13 7
stamp stamped_10_0_65535_0 10 0 65535 0
"$cxx" -municode "$work/printversion.o" "$work/fileversion_win.o" \
    -o "$work/unversioned.exe" "${ldflags[@]}"

echo "== running under $wine"
export WINEPREFIX=$work/wineprefix
export WINEDEBUG=-all
# No Mono or Gecko install prompts while the prefix is created.
export WINEDLLOVERRIDES="mscoree,mshtml="
cd "$work"

passes=0
failures=0
# expect DESCRIPTION EXPECTED-OUTPUT EXPECTED-EXIT PROGRAM [ARG]
expect() {
    local what=$1 want=$2 wantStatus=$3
    shift 3
    local got status=0
    got=$("$wine" "$@" 2>/dev/null | tr -d '\r') || status=$?
    if [[ $got == "$want" && $status == "$wantStatus" ]]; then
        echo "PASS: $what"
        passes=$((passes + 1))
    else
        echo "FAIL: $what: got '$got' (exit $status), want '$want' (exit $wantStatus)"
        failures=$((failures + 1))
    fi
}

expect "own file, default stamp" 1.0.0.0 0 printversion.exe
expect "other file stamped 2.5.13.7" 2.5.13.7 0 printversion.exe stamped_2_5_13_7.exe
expect "other file stamped 10.0.65535.0" 10.0.65535.0 0 printversion.exe stamped_10_0_65535_0.exe
expect "own file, stamped 2.5.13.7" 2.5.13.7 0 stamped_2_5_13_7.exe
expect "file without version resource" "" 1 printversion.exe unversioned.exe
expect "own file without version resource" "" 1 unversioned.exe
expect "missing file" "" 1 printversion.exe no-such-file.exe

echo "$passes passed, $failures failed"
((failures == 0))
