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
# says one line; a long step adds a line every TOLVANE_PROGRESS_EVERY seconds
# (15) with how far it is (ninja's count and the time left at its pace, or the
# packages unpacked and set up so far). On failure, the end of the log and
# where the rest is.
tolvane_step() {
    local what=$1 start=$SECONDS
    shift
    mkdir -p "$(dirname "$TOLVANE_LOG")"
    touch "$TOLVANE_LOG"
    local from last=$SECONDS said=0 status=0
    from=$(($(stat -c %s "$TOLVANE_LOG") + 1))
    printf '%s ... ' "$what"
    "$@" >>"$TOLVANE_LOG" 2>&1 &
    local pid=$!
    # A job in the background ignores Ctrl-C: stopping the script stops it.
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 130' INT TERM HUP
    while kill -0 "$pid" 2>/dev/null; do
        sleep 0.2
        if [ $((SECONDS - last)) -ge "${TOLVANE_PROGRESS_EVERY:-15}" ]; then
            last=$SECONDS
            [ $said -eq 0 ] && echo
            said=1
            echo "    $(tolvane_progress "$from" $((SECONDS - start)))"
        fi
    done
    wait "$pid" || status=$?
    trap - INT TERM HUP
    [ $said -eq 1 ] && printf '    '
    if [ $status -eq 0 ]; then
        echo "done ($((SECONDS - start)) s)"
    else
        echo "failed"
        tail -n 40 "$TOLVANE_LOG" | sed 's/^/    /'
        echo "The whole log: $TOLVANE_LOG"
        return $status
    fi
}

# tolvane_progress FROM ELAPSED: how far the step writing the log from byte
# FROM on has come, ELAPSED seconds in.
tolvane_progress() {
    local from=$1 elapsed=$2 count unpacked configured
    count=$(tail -c +"$from" "$TOLVANE_LOG" | grep -o '^\[[0-9]*/[0-9]*\]' | tail -n 1 || true)
    if [ -n "$count" ]; then
        local done=${count#[} total
        total=${done#*/}
        total=${total%]}
        done=${done%/*}
        if [ "$done" -gt 0 ] && [ "$total" -gt "$done" ]; then
            echo "$done of $total steps built, about $((elapsed * (total - done) / done / 60 + 1)) min left"
        else
            echo "$done of $total steps built"
        fi
        return
    fi
    unpacked=$(tail -c +"$from" "$TOLVANE_LOG" | grep -c '^Unpacking ' || true)
    configured=$(tail -c +"$from" "$TOLVANE_LOG" | grep -c '^Setting up ' || true)
    if [ "$unpacked" -gt 0 ]; then
        echo "$unpacked packages unpacked, $configured set up ($elapsed s)"
    else
        echo "still at work ($elapsed s)"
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
