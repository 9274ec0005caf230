// tolvane-cli: the conversion job for scripts and batch use.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "engine/convert.h"
#include "platform/files.h"
#include "resize/resize_pass.h"

namespace {

using namespace tolvane;

constexpr int kExitUsage = 4;

const char kHelp[] = R"(Usage: tolvane-cli -o OUTPUT.pdf [options] FILE...

Writes one PDF with one page per JPEG FILE, in the order given. Each page is
as large as its image in pixels (one pixel per point).

Without --resize the files' bytes are embedded unchanged ("Original size").
Files must be baseline or progressive JPEGs with 3 (RGB) or 4 (CMYK)
components; anything else is refused and no PDF is written.

Options:
  -o, --output FILE      the PDF to write (required); an existing file is
                         replaced only when the new one is complete
  --resize WIDTHxHEIGHT  decode, resample and re-encode every file at this
                         size ("Same size"); 0 for one side keeps the aspect
                         ratio, 0x0 re-encodes at the image's own size.
                         Sources that cannot be brought to the size are
                         skipped; grayscale and CMYK sources become RGB
  --quality N            JPEG quality of resized pages, 1 to 100 (default 100)
  --filter NAME          lanczos3 (default) or tent
  -h, --help             show this help

Exit status:
  0  the PDF was written
  1  nothing was written: a file is missing or not a supported JPEG
  2  writing the PDF failed; no output was left behind
  3  stopped (Ctrl-C); no output was left behind
  4  bad usage, or the output or a source could not be handled

Ctrl-C stops the conversion at the next safe point; a PDF already at the
output path is left as it was.
)";

// Progress-bar state; the job's callback is a plain function.
bool g_showProgress = false;
std::size_t g_fileCount = 0;
std::size_t g_filesDone = 0;
bool g_resizeMode = false;
std::string g_copyFolder;

void ClearProgressLine() {
    if (g_showProgress) std::fputs("\r\033[K", stderr);
}

void DrawBar(const char* what, double fraction, const std::string& detail) {
    constexpr int kWidth = 30;
    if (fraction < 0) fraction = 0;
    if (fraction > 1) fraction = 1;
    const int filled = static_cast<int>(fraction * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kWidth - filled), '.');
    std::fprintf(stderr, "\r\033[K%s [%s] %s", what, bar.c_str(), detail.c_str());
    std::fflush(stderr);
}

void OnProgress(const std::string& text, std::int32_t total, std::int32_t done) {
    if (!g_showProgress) return;
    if (text == "converting.." || text == "Finished!") return;
    if (g_resizeMode && text.rfind(g_copyFolder, 0) != 0) {
        // A resize-pass call: total is the file count minus one, done the
        // 1-based index of the source. Copies live in the private folder.
        DrawBar("resizing ", static_cast<double>(done) / static_cast<double>(g_fileCount),
                std::to_string(done) + "/" + std::to_string(g_fileCount) + " files");
        return;
    }
    ++g_filesDone;
    const double mb = 1024.0 * 1024.0;
    const auto totalBytes = static_cast<std::uint32_t>(total);
    const auto doneBytes = static_cast<std::uint32_t>(done);
    char detail[96];
    std::snprintf(detail, sizeof detail, "%zu files, %.1f/%.1f MB", g_filesDone, doneBytes / mb,
                  totalBytes / mb);
    DrawBar("writing  ", totalBytes ? static_cast<double>(doneBytes) / totalBytes : 1.0, detail);
}

void OnSignal(int) {
    // Lock-free atomics: safe to store from a signal handler.
    ResizeStopRequested.store(true);
    ConvertStopRequested.store(true);
}

[[noreturn]] void UsageError(const std::string& message) {
    std::fprintf(stderr, "tolvane-cli: %s\nTry 'tolvane-cli --help'.\n", message.c_str());
    std::exit(kExitUsage);
}

bool ParseNumber(const std::string& text, unsigned long max, unsigned long& value) {
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::strtoul(text.c_str(), nullptr, 10);
    return value <= max;
}

struct Options {
    std::string output;
    std::vector<std::string> files;
    bool resize = false;
    std::uint16_t width = 0, height = 0;
    std::uint8_t quality = 100;
    std::uint8_t filter = 0;  // 0 selects Lanczos-3, nonzero the tent filter
};

Options ParseArguments(int argc, char** argv) {
    Options o;
    bool haveOutput = false;
    auto value = [&](int& i, const std::string& name) -> std::string {
        if (i + 1 >= argc) UsageError("option '" + name + "' needs a value");
        return argv[++i];
    };
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsDone || arg.empty() || arg[0] != '-' || arg == "-") {
            o.files.push_back(arg);
        } else if (arg == "--") {
            optionsDone = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kHelp, stdout);
            std::exit(0);
        } else if (arg == "-o" || arg == "--output") {
            o.output = value(i, arg);
            haveOutput = true;
        } else if (arg == "--resize") {
            const std::string v = value(i, arg);
            const auto x = v.find_first_of("xX");
            unsigned long w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), 65535, w) ||
                !ParseNumber(v.substr(x + 1), 65535, h))
                UsageError("--resize wants WIDTHxHEIGHT with whole numbers from 0 to 65535, not '" +
                           v + "'");
            o.resize = true;
            o.width = static_cast<std::uint16_t>(w);
            o.height = static_cast<std::uint16_t>(h);
        } else if (arg == "--quality") {
            const std::string v = value(i, arg);
            unsigned long q = 0;
            if (!ParseNumber(v, 100, q) || q < 1)
                UsageError("--quality wants a whole number from 1 to 100, not '" + v + "'");
            o.quality = static_cast<std::uint8_t>(q);
        } else if (arg == "--filter") {
            const std::string v = value(i, arg);
            if (v == "lanczos3")
                o.filter = 0;
            else if (v == "tent")
                o.filter = 1;
            else
                UsageError("--filter wants 'lanczos3' or 'tent', not '" + v + "'");
        } else {
            UsageError("unknown option '" + arg + "'");
        }
    }
    if (!haveOutput || o.output.empty()) UsageError("no output file given (-o OUTPUT.pdf)");
    if (o.files.empty()) UsageError("no input files given");
    return o;
}

std::string WhyRefused(const std::string& path) {
    if (path.empty()) return "an empty file name was given";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return "cannot read '" + path + "': " + std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "'" + path + "' is not a regular file";
    if (!OpenForReading(path, ShareMode::ReadShared))
        return "cannot read '" + path + "': it cannot be opened or is locked by another program";
    return "'" + path +
           "' is not a supported JPEG (baseline or progressive, with 3 or 4 colour components)";
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = ParseArguments(argc, argv);

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    g_showProgress = ::isatty(STDERR_FILENO) != 0;
    g_fileCount = o.files.size();
    g_resizeMode = o.resize;
    g_copyFolder = PrivateTempFolderPath();

    ConvertReport report;
    std::int32_t result = 0;
    try {
        result = ConvertJpegsToPdf(o.files, o.output, &OnProgress, o.resize, o.quality, o.width,
                                   o.height, o.filter, &report);
    } catch (const std::exception& e) {
        ClearProgressLine();
        std::fprintf(stderr, "tolvane-cli: %s\n", e.what());
        return kExitUsage;
    }
    ClearProgressLine();
    switch (result) {
        case crDone:
            return 0;
        case crNoFiles:
            std::fprintf(stderr, "tolvane-cli: %s; no PDF written\n",
                         WhyRefused(report.failedFile).c_str());
            return 1;
        case crAborted:
            std::fprintf(stderr, "tolvane-cli: %s; no PDF written\n", report.error.c_str());
            return 2;
        case crStopped:
            std::fprintf(stderr, "tolvane-cli: stopped; no PDF written\n");
            return 3;
        default:
            return kExitUsage;
    }
}
