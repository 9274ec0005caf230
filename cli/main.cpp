// tolvane-cli: the conversion job for scripts and batch use.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/check.h"
#include "cli/options.h"
#include "engine/convert.h"
#include "engine/jpeg_probe.h"
#include "engine/resize_pass.h"
#include "platform/files.h"
#include "platform/memory_reuse.h"
#include "platform/run_folder.h"
#include "platform/stop_signals.h"

namespace {

using namespace tolvane;
using namespace tolvane::cli;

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
    if (g_report.phase == ConvertPhase::Resizing || g_report.phase == ConvertPhase::Scanning) {
        // Total is the file count minus one, done the source's 1-based index.
        DrawBar(g_report.phase == ConvertPhase::Resizing ? "resizing " : "scanning ",
                static_cast<double>(done) / static_cast<double>(g_fileCount),
                std::to_string(done) + "/" + std::to_string(g_fileCount) + " files");
        return;
    }
    if (g_report.phase == ConvertPhase::Orienting ||
        g_report.phase == ConvertPhase::Straightening ||
        g_report.phase == ConvertPhase::Recognising) {
        // A call per page: total is the page count minus one.
        const char* what = g_report.phase == ConvertPhase::Orienting       ? "upright  "
                           : g_report.phase == ConvertPhase::Straightening ? "straight "
                                                                           : "reading  ";
        const std::int32_t pages = total + 1;
        DrawBar(what, static_cast<double>(done) / static_cast<double>(std::max(pages, 1)),
                std::to_string(done) + "/" + std::to_string(pages) + " pages");
        return;
    }
    if (g_report.phase == ConvertPhase::Verifying) {
        DrawBar("checking ", 1.0, "reading the PDF back");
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
// same way, so it can clean up; under nohup a closed terminal does not. The
// handlers go in before anything is created, and a stop signal that was
// blocked and pending when we started arrives now.
void InstallSignalHandlers() {
    CatchStopSignals(OnSignal, false);
    // A reader that goes away (-o - | head) is a write error, not a death.
    signal(SIGPIPE, SIG_IGN);
}

// Standard input as a file: spooled into a private folder of this run,
// removed with it. `shown` maps the spool's name back to what the user typed.
class StdinSpool {
  public:
    // Reads all of standard input; false when a stop signal came first.
    bool Read() {
        folder_.emplace(RunFolder::Create());
        path_ = folder_->Path() + "stdin.jpg";
        FileHandle file(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file) throw std::runtime_error("cannot spool standard input: " + Errno());
        char buffer[65536];
        for (;;) {
            if (g_signalled) return false;
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw std::runtime_error("cannot read standard input: " + Errno());
            if (n == 0) return true;
            for (ssize_t done = 0; done < n;) {
                const ssize_t w =
                    ::write(file.get(), buffer + done, static_cast<std::size_t>(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w < 0) throw std::runtime_error("cannot spool standard input: " + Errno());
                done += w;
            }
        }
    }
    const std::string& Path() const { return path_; }
    // The name to show for `path`, and `text` with the spool's name replaced.
    std::string Shown(const std::string& text) const {
        if (path_.empty()) return text;
        std::string out = text;
        for (auto at = out.find(path_); at != std::string::npos; at = out.find(path_, at + 1))
            out.replace(at, path_.size(), kStdinName);
        return out;
    }

    static constexpr const char* kStdinName = "(standard input)";

  private:
    static std::string Errno() { return std::strerror(errno); }
    std::optional<RunFolder> folder_;
    std::string path_;
};

// The input that is the very file at the output path, if any: the PDF would
// replace a picture the user still wants.
std::string InputAtOutput(const cli::Options& o) {
    struct stat out {};
    if (o.output.empty() || o.output == "-" || ::stat(o.output.c_str(), &out) != 0 ||
        !S_ISREG(out.st_mode))
        return {};
    for (const std::string& file : o.files) {
        struct stat in {};
        if (file != "-" && ::stat(file.c_str(), &in) == 0 && in.st_dev == out.st_dev &&
            in.st_ino == out.st_ino)
            return file;
    }
    return {};
}

// The report's notes on standard error: warnings, what was verified, what
// was skipped.
void SayNotes(const StdinSpool& spool) {
    for (const Message& w : g_report.warnings)
        std::fprintf(stderr, "tolvane-cli: warning: %s\n", spool.Shown(w.English()).c_str());
    if (g_report.verified)
        std::fprintf(stderr, "tolvane-cli: %s\n",
                     spool.Shown(g_report.verified->English()).c_str());
    for (const Message& line : g_report.notes)
        std::fprintf(stderr, "tolvane-cli: %s\n", line.English().c_str());
    for (const SkippedSource& s : g_report.skipped)
        std::fprintf(stderr, "tolvane-cli: skipped '%s': %s\n", spool.Shown(s.path).c_str(),
                     s.reason.English().c_str());
}

// Why nothing was written: the first refused file's line as always, then
// every other refused one, each with the option that would take it.
void SayRefused(const StdinSpool& spool) {
    if (!g_report.reason) {
        std::fprintf(stderr, "tolvane-cli: no source gave a page; no PDF written\n");
        return;
    }
    for (std::size_t k = 0; k < g_report.refused.size(); ++k) {
        const RefusedSource& r = g_report.refused[k];
        std::fprintf(stderr, "tolvane-cli: refused '%s': %s%s\n", spool.Shown(r.path).c_str(),
                     r.reason.English().c_str(), k == 0 ? "; no PDF written" : "");
        if (r.takenWith == TakenWith::AcceptGray)
            std::fprintf(stderr, "tolvane-cli: it is grayscale; --accept-gray takes it\n");
        else if (r.takenWith == TakenWith::AllFormats)
            std::fprintf(stderr, "tolvane-cli: --all-formats takes it\n");
    }
}

// The exit status for the job's result, said on standard error.
int ExitFor(std::int32_t result, const StdinSpool& spool) {
    switch (result) {
        case crDone:
            return kExitWritten;
        case crNoFiles:
            SayRefused(spool);
            return kExitRefused;
        case crAborted:
            std::fprintf(stderr, "tolvane-cli: %s; no PDF written\n",
                         spool.Shown(g_report.error ? g_report.error->English() : "").c_str());
            return kExitWriteFailed;
        case crStopped:
            std::fprintf(stderr, "tolvane-cli: stopped; no PDF written\n");
            return kExitStopped;
        default:
            return kExitUsage;
    }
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
    KeepFreedMemoryForReuse();

    StdinSpool spool;
    std::vector<std::string> files = o.files;
    std::vector<std::string> shown = o.files;
    try {
        for (std::size_t k = 0; k < files.size(); ++k) {
            if (files[k] != "-") continue;
            if (spool.Path().empty() && !spool.Read()) {
                std::fprintf(stderr, "tolvane-cli: stopped; no PDF written\n");
                return kExitStopped;
            }
            files[k] = spool.Path();
            shown[k] = StdinSpool::kStdinName;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvane-cli: %s\n", e.what());
        return kExitUsage;
    }
    if (o.check) return CheckFiles(o, files, shown);

    g_showProgress = ::isatty(STDERR_FILENO) != 0;
    g_fileCount = files.size();

    std::int32_t result = 0;
    try {
        result = ConvertJpegsToPdf(files, o.output, &OnProgress, o.resize, o.quality, o.width,
                                   o.height, o.filter, &g_report, o.convert);
    } catch (const std::exception& e) {
        ClearProgressLine();
        // Files the run does not take are each named, with what takes them.
        if (!g_report.refused.empty())
            SayRefused(spool);
        else
            std::fprintf(stderr, "tolvane-cli: %s\n", spool.Shown(e.what()).c_str());
        return kExitUsage;
    }
    ClearProgressLine();
    SayNotes(spool);
    return ExitFor(result, spool);
}
