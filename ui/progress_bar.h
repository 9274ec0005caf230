// The progress bar under the lists: a picture whose width grows from a
// 1-pixel sliver to the bar's full width as a run advances.
#pragma once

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

  private:
    TPicture* bar_;
    int calls_ = 0;  // progress calls of the run in hand
};
