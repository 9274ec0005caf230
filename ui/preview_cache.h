// Previews made ahead: while one picture is shown, its neighbours in the
// list are decoded on the thread pool, so moving through a folder shows each
// next picture at once. A preview is taken from the cache only while the
// file and the settings it was made for are unchanged.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <map>

class TPreviewCache {
  public:
    // Makes the preview of a file; may throw (a damaged file). Runs on the
    // pool for prefetches, so it must not touch widgets.
    using Render = std::function<QImage(const QString& path)>;

    // The preview of `path` made with `render` under `settings` (anything
    // that changes the result: the panel's size, turning photos upright):
    // the prefetched one when it is ready or in flight, else made now.
    // Errors of a prefetch are not kept: the file is made again here, so
    // the error reaches the caller.
    QImage Get(const QString& path, const QString& settings, const Render& render);
    // Starts making the previews of `paths` that are not there yet.
    void Prefetch(const QStringList& paths, const QString& settings, const Render& render);
    // Whether a preview of `path` has been made (and not dropped since).
    bool Made(const QString& path) const;

  private:
    struct Entry {
        QString settings;
        QDateTime modified;
        qint64 size = -1;
        std::shared_future<QImage> image;
        quint64 used = 0;
    };
    bool Fresh(const QString& path, const Entry& e, const QString& settings) const;
    void Trim();

    std::map<QString, Entry> entries_;
    quint64 clock_ = 0;
};
