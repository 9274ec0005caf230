// The preview under "Preview": a picture of the file picked in either list,
// made small by the window's divisor rule, with its neighbours made ahead
// on the thread pool.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include "ui/preview_cache.h"

class QLabel;
class TPicture;

class TPreviewPane {
  public:
    // `reason` says, over the picture, why a file cannot be shown.
    TPreviewPane(TPicture* picture, QLabel* reason);

    // Shows `path` (turned upright when asked) and starts making
    // `neighbours` ahead. A path that is not a file leaves the picture as
    // it is; so does a picture the divisor rule cannot show. A file that
    // cannot be decoded empties the picture and says why instead.
    // With `allFormats`, pictures of every format the table lists are shown too.
    // `turn`: the page turned by hand, clockwise, as the preview shows it.
    void Show(const QString& path, bool upright, bool allFormats, const QStringList& neighbours,
              int turn = 0);
    // Whether the preview of `path` has been made, ahead or when shown.
    bool Made(const QString& path) const { return cache_.Made(path); }

    // A preview of at most PW x PH pixels: the picture itself when it fits,
    // else every D-th pixel (D the whole number of times the longer side
    // holds the panel's); a null image for "keep the picture".
    static QImage PreviewImage(const QImage& picture, int PW, int PH);
    // The preview of a file for a PW x PH panel, turned upright when asked;
    // a null image for "keep". Throws for a file that cannot be decoded.
    // Touches no widget, so it may run on a pool thread.
    static QImage RenderPreview(const QString& path, int PW, int PH, bool upright,
                                bool allFormats = false);

  private:
    TPicture* picture_;
    QLabel* reason_;
    QRect area_;  // the reason's whole place, over the picture
    TPreviewCache cache_;
};
