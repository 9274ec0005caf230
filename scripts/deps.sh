# Sourced by the other scripts: the Debian packages the project needs, and a
# quiet way to run a set-up step.

# What building and running Tolvane need (and `cpack -G DEB` after it).
TOLVANE_RUN_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libjpeg62-turbo-dev qt6-base-dev libexif-dev libcli11-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libpng-dev libwebp-dev libheif-dev libtiff-dev zlib1g-dev
    libtesseract-dev tesseract-ocr-eng tesseract-ocr-osd
    icc-profiles-free libgs-common
    dpkg-dev file
)
# What the tests and CI add: the test frameworks, the readers and tools that
# check what we write, a display server, the formatter, and chmcmd for the
# CHM guide (its Free Pascal sources alone take 200 MB; the window falls back
# to the HTML guide without it), and Apache PDFBox's Preflight, which judges
# archival PDFs.
TOLVANE_TEST_PACKAGES=(
    libgtest-dev fp-utils
    mupdf-tools imagemagick qpdf poppler-utils libjpeg-turbo-progs
    xvfb xauth clang-format fonts-dejavu-core git
    desktop-file-utils man-db
    python3-pil libheif-examples webp libtiff-tools ghostscript tesseract-ocr
    default-jre-headless libpdfbox2-java libactivation-java libjaxb-api-java
)

# Where the steps' full output goes.
TOLVANE_LOG="${TOLVANE_LOG:-$PWD/build/setup.log}"

# tolvane_step WHAT COMMAND...: runs COMMAND with its output in the log and
# says one line; on failure, the end of the log and where the rest is.
tolvane_step() {
    local what=$1 start=$SECONDS
    shift
    mkdir -p "$(dirname "$TOLVANE_LOG")"
    printf '%s ... ' "$what"
    if "$@" >>"$TOLVANE_LOG" 2>&1; then
        echo "done ($((SECONDS - start)) s)"
    else
        local status=$?
        echo "failed"
        tail -n 40 "$TOLVANE_LOG" | sed 's/^/    /'
        echo "The whole log: $TOLVANE_LOG"
        return $status
    fi
}

# Installs the packages given that are not installed yet.
tolvane_install() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    tolvane_step "Updating the package lists" $sudo apt-get update -qq
    tolvane_step "Installing ${#missing[@]} packages (${missing[*]})" \
        env DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# What building and running need, and any packages given.
tolvane_install_packages() {
    tolvane_install "${TOLVANE_RUN_PACKAGES[@]}" "$@"
}

# That and what the tests need.
tolvane_install_test_packages() {
    tolvane_install "${TOLVANE_RUN_PACKAGES[@]}" "${TOLVANE_TEST_PACKAGES[@]}" "$@"
}
