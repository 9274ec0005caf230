# Sourced by the other scripts: installs the Debian packages the project needs,
# skipping those already present.

TOLVANE_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libjpeg62-turbo-dev qt6-base-dev libexif-dev libcli11-dev
    libtesseract-dev tesseract-ocr-eng mupdf-tools imagemagick
    libgtest-dev libbenchmark-dev
    qpdf poppler-utils libjpeg-turbo-progs
    xvfb xauth fp-utils clang-format fonts-dejavu-core git
    dpkg-dev file desktop-file-utils man-db
)

tolvane_install_packages() {
    local missing=()
    local p
    for p in "${TOLVANE_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
