/*
 * Keeps a future image for each path, filled by pool jobs and collected by Get. Prefetch stores
 * the entry before it starts the job, so a Get that comes meanwhile waits for that job instead of
 * decoding again. Images that Get renders itself are not stored. The map and the clock have no
 * lock and the jobs touch neither, so calls must all come from one thread.
 */
#include "ui/preview_cache.h"

#include <QFileInfo>
#include <QThreadPool>
#include <memory>

namespace {

constexpr std::size_t kKept = 8;  // previews kept: a few either side

}  // namespace

bool TPreviewCache::Fresh(const QString& path, const Entry& e, const QString& settings) const {
    const QFileInfo info(path);
    return e.settings == settings && info.lastModified() == e.modified && info.size() == e.size;
}

QImage TPreviewCache::Get(const QString& path, const QString& settings, const Render& render) {
    auto it = entries_.find(path);
    if (it != entries_.end() && Fresh(path, it->second, settings)) {
        it->second.used = ++clock_;
        try {
            // Blocks while the job is still running, and rethrows whatever its render threw.
            return it->second.image.get();
        } catch (...) {
            entries_.erase(it);  // made again below, to report the error
        }
    }
    return render(path);
}

bool TPreviewCache::Made(const QString& path) const {
    const auto it = entries_.find(path);
    return it != entries_.end() && it->second.image.valid() &&
           it->second.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TPreviewCache::Prefetch(const QStringList& paths, const QString& settings,
                             const Render& render) {
    for (const QString& path : paths) {
        auto it = entries_.find(path);
        if (it != entries_.end() && Fresh(path, it->second, settings)) {
            it->second.used = ++clock_;
            continue;
        }
        const QFileInfo info(path);
        if (!info.isFile()) continue;
        // A promise can't be copied; sharing it lets the job's lambda be copied and keeps it alive
        // if the entry is dropped first.
        auto promise = std::make_shared<std::promise<QImage>>();
        Entry entry{settings, info.lastModified(), info.size(), promise->get_future().share(),
                    ++clock_};
        entries_[path] = std::move(entry);
        QThreadPool::globalInstance()->start([promise, path, render] {
            try {
                promise->set_value(render(path));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
    }
    Trim();
}

// Drops the lowest stamps first: of ten entries stamped 1 to 10, those stamped 1 and 2 go.
void TPreviewCache::Trim() {
    while (entries_.size() > kKept) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.used < oldest->second.used) oldest = it;
        entries_.erase(oldest);  // a prefetch in flight finishes into nothing
    }
}
