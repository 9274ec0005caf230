// The progress bar under the lists: a picture whose width grows from a
// 1-pixel sliver to the bar's full width as a run advances.
//
// A run of pictures alone moves it a page's share at every progress call.
// A run with phases of its own (text recognition, reading the PDF back)
// moves it by how long each call's work takes, so that it is full only
// when the run is.
#pragma once

#include "engine/progress.h"

class TPicture;

class TProgressBar {
  public:
    explicit TProgressBar(TPicture* bar) : bar_(bar) {}

    // Back to the 1-pixel start, for the next run.
    void Reset();
    // One progress call of a run over `count` pages: a count-th of the bar
    // (a fraction of a pixel a call when there are more pages than
    // pixels); nothing once full or when the list is empty.
    void Advance(int count);

    // What the next run does, for the bar to cover every phase: `count`
    // pictures, resized or not, coded small as scans or not, turned upright
    // by their text or not, straightened or not, recognised or not, read
    // back or not. Without those phases of pages, the bar moves by Advance.
    struct Phases {
        bool resizing = false, scanning = false, orienting = false, straightening = false,
             recognising = false, verifying = false;
    };
    void Plan(int count, const Phases& phases);
    // One progress call of the planned run, from `phase`; `listCount` is
    // what Advance takes.
    void Step(tolvane::ConvertPhase phase, int listCount);

  private:
    void ShowShare(long long done, long long total);

    TPicture* bar_;
    int calls_ = 0;  // progress calls of the run in hand
    // A planned run with phases: its work in units, and how far it is.
    bool phased_ = false;
    long long units_ = 0, done_ = 0;
    int count_ = 0;
};
