#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running or testing needs,
# and only those that are missing. Usage: scripts/deps.sh run|test|bench|sanitize|fuzz|package
set -euo pipefail

run_packages=(
    cmake g++ make
    qtbase5-dev qtbase5-dev-tools
    qt5-image-formats-plugins   # TIFF, WebP and friends for photos
    fonts-crosextra-carlito     # metric twin of the cover font Calibri
    libzip-dev pkg-config       # cover files are ZIP containers
    zlib1g-dev                  # PNG export's compression
    libqpdf-dev libjpeg-dev     # the cover's PDF: finished and read back by qpdf
    icc-profiles-free argyll    # the PDFs' colour profiles: sRGB, and coated offset made from FOGRA39 data
    libcsv-dev                  # the command line's tables of covers (CSV)
    qttools5-dev qttools5-dev-tools  # lupdate and lrelease for the translations
    qttranslations5-l10n        # the toolkit's own dialogs in the user's language
)
test_packages=(
    "${run_packages[@]}"
    xvfb xauth xdotool libx11-dev  # the real program under a virtual display
    openbox x11-utils              # a real window manager there, and xprop to see it start
    imagemagick poppler-utils      # reading screenshots, images and PDFs
    ghostscript mupdf-tools        # two more renderers of the PDFs
    unzip                          # reading recovery records as any unzip does
    qpdf                           # qpdf --check on every PDF written
    libimage-exiftool-perl         # photo orientation fixtures
    cups printer-driver-cups-pdf   # a real print queue that writes PDF
    mingw-w64 wine64               # the Windows version reader, cross-built and run
    fonts-noto-color-emoji         # colour emoji in the cover texts and outputs
    fonts-wqy-microhei fonts-dejavu-core  # Chinese and Arabic among them
    libpng-dev pngcheck            # exported PNGs read back and checked
    desktop-file-utils appstream   # the translated desktop entry and metainfo validated
)
sanitize_packages=(
    "${test_packages[@]}"
    libasan8 libubsan1             # gcc's AddressSanitizer and UBSan runtimes
)
fuzz_packages=(
    "${run_packages[@]}"
    clang libclang-rt-14-dev       # libFuzzer and clang's sanitizer runtimes
)
package_packages=(
    "${test_packages[@]}"
    dpkg-dev                       # dpkg-shlibdeps, for the package's dependencies
    desktop-file-utils appstream   # validators of the desktop entry and metainfo
    shared-mime-info xdg-utils     # the cover file type, as file managers see it
    libfile-mimeinfo-perl          # lets xdg-mime ask shared-mime-info, not libmagic
    lintian devscripts             # the package checked as Debian checks its own (hardening-check)
)
bench_packages=(
    "${run_packages[@]}"
    libbenchmark-dev               # Google Benchmark
    imagemagick                    # the camera-like photo fixture
    xvfb xauth                     # start-up on the X11 platform plugin
    python3                        # turns the results into one table
)
# QUILLBAY_QT_MAJOR=6 scripts/test builds and tests against Qt 6 as well.
# qt6-base-dev brings its tools, platform plugins and OpenGL headers along.
if [ "${QUILLBAY_QT_MAJOR:-5}" = 6 ]; then
    test_packages+=(qt6-base-dev qt6-image-formats-plugins
                    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
fi

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    bench) wanted=("${bench_packages[@]}") ;;
    sanitize) wanted=("${sanitize_packages[@]}") ;;
    fuzz) wanted=("${fuzz_packages[@]}") ;;
    package) wanted=("${package_packages[@]}") ;;
    *) echo "usage: $0 run|test|bench|sanitize|fuzz|package" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
