// tolvane-cli: the conversion job for scripts and batch use.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "engine/convert.h"
#include "engine/resize_pass.h"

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
                         replaced only when the new one is complete. A pipe,
                         terminal or device is written straight through;
                         - is standard output
  --resize WIDTHxHEIGHT  decode, resample and re-encode every file at this
                         size ("Same size"); 0 for one side keeps the aspect
                         ratio, 0x0 re-encodes at the image's own size.
                         Sources that are missing or cannot be brought to
                         the size are skipped and named on stderr; when none
                         is left, nothing is written (exit 1). Grayscale and
                         CMYK sources become RGB
  --quality N            JPEG quality of resized pages, 1 to 100 (default 100)
  --filter NAME          lanczos3 (default) or tent
  --jobs N               resize N pictures at once (default: one per
                         processor thread; 1: one after another). The PDF is
                         the same whatever N
  -h, --help             show this help
  --version              show the version

Exit status:
  0  the PDF was written
  1  nothing was written: a file is missing or not a supported JPEG, or
     (with --resize) no source gave a page
  2  writing the PDF failed; no output was left behind
  3  stopped (Ctrl-C, or the terminal closed); no output was left behind
  4  bad usage, or the output or a source could not be handled

Ctrl-C (and SIGTERM, SIGHUP, SIGQUIT) stops the conversion at the next safe
point; a PDF already at the output path is left as it was, and no temporary
file is left behind.
)";

// Progress-bar state; the job's callback is a plain function.
bool g_showProgress = false;
std::size_t g_fileCount = 0;
std::size_t g_filesDone = 0;
ConvertReport g_report;  // the job keeps its phase current
// Set by the signal handler. The job clears its own stop flag when it
// starts, so a signal that came before that is passed on again here.
volatile std::sig_atomic_t g_signalled = 0;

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

void OnProgress(const std::string&, std::int32_t total, std::int32_t done) {
    if (g_signalled) RequestStop();
    if (!g_showProgress) return;
    if (g_report.phase == ConvertPhase::Resizing) {
        // Total is the file count minus one, done the source's 1-based index.
        DrawBar("resizing ", static_cast<double>(done) / static_cast<double>(g_fileCount),
                std::to_string(done) + "/" + std::to_string(g_fileCount) + " files");
        return;
    }
    if (g_report.phase != ConvertPhase::Embedding) return;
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
    g_signalled = 1;
    RequestStop();
}

// Ctrl-C, kill, a closed terminal or a lost session all stop the run the
// same way, so it can clean up. The handlers go in before anything is
// created, and a stop signal that was blocked and pending when we started
// arrives now.
void InstallSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaction(sig, &sa, nullptr);
        sigaddset(&stops, sig);
    }
    // A reader that goes away (-o - | head) is a write error, not a death.
    signal(SIGPIPE, SIG_IGN);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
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
    int jobs = 0;             // 0: one per hardware thread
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
        } else if (arg == "--version") {
            std::printf("tolvane-cli %s\n", TOLVANE_VERSION);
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
        } else if (arg == "--jobs") {
            const std::string v = value(i, arg);
            unsigned long n = 0;
            if (!ParseNumber(v, 256, n) || n < 1)
                UsageError("--jobs wants a whole number from 1 to 256, not '" + v + "'");
            o.jobs = static_cast<int>(n);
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

// The input that is the very file at the output path, if any: the PDF would
// replace a picture the user still wants.
std::string InputAtOutput(const Options& o) {
    struct stat out {};
    if (o.output == "-" || ::stat(o.output.c_str(), &out) != 0 || !S_ISREG(out.st_mode)) return {};
    for (const std::string& file : o.files) {
        struct stat in {};
        if (::stat(file.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return file;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = ParseArguments(argc, argv);
    if (const std::string input = InputAtOutput(o); !input.empty()) {
        std::fprintf(stderr, "tolvane-cli: the output '%s' is the input '%s'; no PDF written\n",
                     o.output.c_str(), input.c_str());
        return kExitUsage;
    }
    InstallSignalHandlers();
    SetResizeWorkers(o.jobs);

    g_showProgress = ::isatty(STDERR_FILENO) != 0;
    g_fileCount = o.files.size();

    std::int32_t result = 0;
    try {
        result = ConvertJpegsToPdf(o.files, o.output, &OnProgress, o.resize, o.quality, o.width,
                                   o.height, o.filter, &g_report);
    } catch (const std::exception& e) {
        ClearProgressLine();
        std::fprintf(stderr, "tolvane-cli: %s\n", e.what());
        return kExitUsage;
    }
    ClearProgressLine();
    for (const SkippedSource& s : g_report.skipped)
        std::fprintf(stderr, "tolvane-cli: skipped '%s': %s\n", s.path.c_str(), s.reason.c_str());
    switch (result) {
        case crDone:
            return 0;
        case crNoFiles:
            if (g_report.reason.empty())
                std::fprintf(stderr, "tolvane-cli: no source gave a page; no PDF written\n");
            else
                std::fprintf(stderr, "tolvane-cli: refused '%s': %s; no PDF written\n",
                             g_report.failedFile.c_str(), g_report.reason.c_str());
            return 1;
        case crAborted:
            std::fprintf(stderr, "tolvane-cli: %s; no PDF written\n", g_report.error.c_str());
            return 2;
        case crStopped:
            std::fprintf(stderr, "tolvane-cli: stopped; no PDF written\n");
            return 3;
        default:
            return kExitUsage;
    }
}
