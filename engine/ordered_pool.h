// Work on a list, item by item, on a few worker threads, while the calling
// thread takes the results in list order: the caller sees exactly what a
// one-at-a-time loop would, and keeps the window's events running while it
// waits. Workers run at most `lookahead` items ahead of the one taken last.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/pump.h"

namespace tolvane {

template <typename Result>
class OrderedPool {
  public:
    // `work(index, worker)` makes item `index`'s result on worker thread
    // `worker` (0 .. workers - 1); an exception it throws is handed to the
    // caller by Take. `discard` receives each result that was made but
    // never taken, when the pool ends.
    OrderedPool(std::size_t count, int workers,
                std::function<Result(std::size_t index, int worker)> work,
                std::function<void(Result&)> discard = {})
        : work_(std::move(work)),
          discard_(std::move(discard)),
          slots_(count),
          lookahead_(static_cast<std::size_t>(2 * workers)) {
        try {
            for (int w = 0; w < workers; ++w) {
                {
                    std::lock_guard lock(mutex_);
                    ++working_;
                }
                threads_.emplace_back([this, w] {
                    Run(w);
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
            throw;
        }
    }

    // Stops the workers (an item in flight is finished) and discards the
    // results nobody took.
    ~OrderedPool() {
        {
            std::unique_lock lock(mutex_);
            cancelled_ = true;
            wake_.notify_all();
            WaitPumping(lock, [this] { return working_ == 0; });
        }
        for (std::thread& t : threads_) t.join();
        if (discard_)
            for (std::size_t i = taken_; i < slots_.size(); ++i)
                if (slots_[i].result) discard_(*slots_[i].result);
    }
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    // Waits for item `i` (taken in order), keeping the window's events
    // running; rethrows what its work threw. Workers may then run further.
    Result Take(std::size_t i) {
        Slot slot;
        {
            std::unique_lock lock(mutex_);
            WaitPumping(lock, [this, i] { return slots_[i].done; });
            slot = std::move(slots_[i]);
            slots_[i].result.reset();
            taken_ = i + 1;
        }
        wake_.notify_all();
        if (slot.error) std::rethrow_exception(slot.error);
        return std::move(*slot.result);
    }

  private:
    struct Slot {
        bool done = false;
        std::optional<Result> result;
        std::exception_ptr error;
    };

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

    void Run(int worker) {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] {
                    return cancelled_ || next_ >= slots_.size() || next_ < taken_ + lookahead_;
                });
                if (cancelled_ || next_ >= slots_.size()) return;
                i = next_++;
            }
            Slot slot;
            try {
                slot.result.emplace(work_(i, worker));
            } catch (...) {
                slot.error = std::current_exception();
            }
            slot.done = true;
            {
                std::lock_guard lock(mutex_);
                slots_[i] = std::move(slot);
            }
            finished_.notify_all();
        }
    }

    std::function<Result(std::size_t, int)> work_;
    std::function<void(Result&)> discard_;
    std::mutex mutex_;
    std::condition_variable wake_;      // workers: more may be taken, or stop
    std::condition_variable finished_;  // the caller: an item is done
    std::vector<Slot> slots_;
    std::size_t next_ = 0;   // the next item a worker takes
    std::size_t taken_ = 0;  // items the caller has taken
    const std::size_t lookahead_;
    bool cancelled_ = false;
    int working_ = 0;  // workers that have not returned yet
    std::vector<std::thread> threads_;
};

}  // namespace tolvane
