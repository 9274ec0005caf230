#include "engine/resize_pass.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/jpeg_probe.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "resize/jpeg_codec.h"
#include "resize/resize_file.h"

namespace tolvane {

std::atomic<bool> ResizeStopRequested{false};

namespace {

std::atomic<int> g_workers{0};

// Why a source is not handled at all: missing, or not a regular file (a
// folder, a FIFO or a device, which the decoder could not read).
std::string WhyNotAFile(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return "no such file";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    return {};
}

std::string CopyName(const std::string& folder, std::int32_t index) {
    return folder + std::to_string(index) + ".jpg";
}

// What every source of a pass is brought to.
struct ResizeSettings {
    std::uint8_t quality;
    std::uint16_t width, height;
    std::uint8_t filterSelector;
    bool autoRotate;
};

// Resizes one source into its copy; with auto-rotation, turned upright as
// its EXIF orientation says.
bool ResizeOne(const std::string& source, const std::string& copy, const ResizeSettings& settings,
               std::string* whyNot) {
    int orientation = 1;
    if (settings.autoRotate) {
        JpegHeader header;
        if (ReadJpegHeader(source, header)) orientation = header.orientation;
    }
    return ResizeJpegFile(source, copy, settings.quality, settings.width, settings.height,
                          settings.filterSelector, whyNot, orientation);
}

// What became of one source.
struct Outcome {
    bool done = false;
    bool written = false;
    std::string whyNot;
    std::exception_ptr error;
};

// Resizes the sources on worker threads while the calling thread reports
// them in list order, exactly as the one-at-a-time pass would: the same
// copies, the same progress calls from the calling thread, the first error
// in list order. Workers run at most `lookahead` sources ahead of the one
// being reported, one picture in flight each.
class ParallelPass {
  public:
    ParallelPass(const std::vector<std::string>& files, const std::vector<std::string>& whyNot,
                 const std::string& folder, const ResizeSettings& settings, int workers)
        : files_(files),
          whyNot_(whyNot),
          folder_(folder),
          settings_(settings),
          outcomes_(files.size()),
          lookahead_(static_cast<std::size_t>(2 * workers)) {
        // The workers' pictures share the memory one picture may take.
        SetPicturesAtOnce(workers);
        try {
            for (int w = 0; w < workers; ++w) {
                {
                    std::lock_guard lock(mutex_);
                    ++working_;
                }
                threads_.emplace_back([this] {
                    Work();
                    std::lock_guard lock(mutex_);
                    --working_;
                    finished_.notify_all();
                });
            }
        } catch (...) {
            // No thread to be had: stop those that started, and give up.
            {
                std::lock_guard lock(mutex_);
                cancelled_ = true;
                working_ = static_cast<int>(threads_.size());
            }
            wake_.notify_all();
            for (std::thread& t : threads_) t.join();
            SetPicturesAtOnce(1);
            throw;
        }
    }

    // Stops the workers (a source in flight is finished) and removes the
    // copies that were written but never reported.
    ~ParallelPass() {
        {
            std::unique_lock lock(mutex_);
            cancelled_ = true;
            wake_.notify_all();
            // The window's events keep running while the last pictures finish.
            WaitPumping(lock, [this] { return working_ == 0; });
        }
        for (std::thread& t : threads_) t.join();
        SetPicturesAtOnce(1);
        for (std::size_t i = reported_; i < outcomes_.size(); ++i)
            if (outcomes_[i].written) DeleteFile(CopyName(folder_, static_cast<std::int32_t>(i)));
    }
    ParallelPass(const ParallelPass&) = delete;
    ParallelPass& operator=(const ParallelPass&) = delete;

    // Waits for source `i`, keeping the window's events running.
    Outcome Take(std::size_t i) {
        std::unique_lock lock(mutex_);
        WaitPumping(lock, [this, i] { return outcomes_[i].done; });
        return std::move(outcomes_[i]);
    }

    // Source `i` is reported: the workers may run further ahead.
    void Reported(std::size_t i) {
        {
            std::lock_guard lock(mutex_);
            reported_ = i + 1;
        }
        wake_.notify_all();
    }

  private:
    // Waits until `ready` holds, running the window's events every few ms
    // (with the lock released) rather than blocking them.
    template <typename Ready>
    void WaitPumping(std::unique_lock<std::mutex>& lock, Ready ready) {
        while (!ready()) {
            finished_.wait_for(lock, std::chrono::milliseconds(4));
            lock.unlock();
            PumpMessagesNow();
            lock.lock();
        }
    }

    void Work() {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] {
                    return cancelled_ || next_ >= files_.size() || next_ < reported_ + lookahead_;
                });
                if (cancelled_ || next_ >= files_.size()) return;
                i = next_++;
            }
            Outcome outcome;
            if (whyNot_[i].empty()) {
                try {
                    outcome.written =
                        ResizeOne(files_[i], CopyName(folder_, static_cast<std::int32_t>(i)),
                                  settings_, &outcome.whyNot);
                } catch (...) {
                    outcome.error = std::current_exception();
                }
            }
            outcome.done = true;
            {
                std::lock_guard lock(mutex_);
                outcomes_[i] = std::move(outcome);
            }
            finished_.notify_all();
        }
    }

    const std::vector<std::string>& files_;
    const std::vector<std::string>& whyNot_;
    const std::string& folder_;
    const ResizeSettings settings_;

    std::mutex mutex_;
    std::condition_variable wake_;      // workers: more may be taken, or stop
    std::condition_variable finished_;  // the caller: a source is done
    std::vector<Outcome> outcomes_;
    std::size_t next_ = 0;      // the next source a worker takes
    std::size_t reported_ = 0;  // sources the caller has reported
    const std::size_t lookahead_;
    bool cancelled_ = false;
    int working_ = 0;  // workers that have not returned yet
    std::vector<std::thread> threads_;
};

}  // namespace

void SetResizeWorkers(int count) noexcept {
    g_workers = count < 0 ? 0 : count;
}

int ResizeWorkers() noexcept {
    const int set = g_workers.load();
    if (set > 0) return set;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool ResizeJpegsToTemp(const std::vector<std::string>& Files, std::vector<std::string>& Copies,
                       ProgressProc Progress, std::uint8_t Quality, std::uint16_t TargetWidth,
                       std::uint16_t TargetHeight, std::uint8_t FilterSelector,
                       const std::string& CopyFolder, ResizeLog* Log, bool AutoRotate) {
    ResizeStopRequested = false;
    const ResizeSettings settings{Quality, TargetWidth, TargetHeight, FilterSelector, AutoRotate};
    if (Files.empty()) return false;
    const auto count = static_cast<std::int32_t>(Files.size());
    const int workers = std::min(ResizeWorkers(), count);

    // With several workers, every source is looked at up front and handed
    // to them; alone, each is looked at and resized in its turn. Either way
    // the sources are reported here, in list order.
    std::vector<std::string> whyNot(Files.size());
    std::optional<ParallelPass> pass;
    if (workers > 1) {
        for (std::size_t i = 0; i < Files.size(); ++i) whyNot[i] = WhyNotAFile(Files[i]);
        pass.emplace(Files, whyNot, CopyFolder, settings, workers);
    }
    for (std::int32_t i = 0; i < count; ++i) {
        if (ResizeStopRequested.load(std::memory_order_relaxed)) break;
        const auto k = static_cast<std::size_t>(i);
        const std::string& source = Files[k];
        if (!pass) whyNot[k] = WhyNotAFile(source);
        if (!whyNot[k].empty()) {
            if (Log) Log->skipped.push_back({source, whyNot[k]});
        } else {
            Outcome outcome;
            if (pass) {
                outcome = pass->Take(k);
                if (outcome.error) std::rethrow_exception(outcome.error);
            } else {
                outcome.written =
                    ResizeOne(source, CopyName(CopyFolder, i), settings, &outcome.whyNot);
            }
            if (outcome.written) {
                Copies.push_back(CopyName(CopyFolder, i));
                if (Log) Log->sources.push_back(source);
            } else if (Log) {
                Log->skipped.push_back({source, outcome.whyNot});
            }
            if (Progress) Progress(source, count - 1, i + 1);
        }
        if (pass) pass->Reported(k);
        PumpMessages();
    }
    return true;
}

}  // namespace tolvane
