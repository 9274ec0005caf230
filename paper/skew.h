// How crooked a page's text stands, and the page straightened.
#pragma once

#include "paper/gray_page.h"

namespace tolvane {

// How far the page's lines of text stand turned, in degrees counter-clockwise
// as the page is shown (up to 10 either way), by the projection of its ink
// along each angle; 0 when it has too little text to tell, or is straight.
double SkewOfText(const GrayPage& page, double dpi);

// The page turned clockwise by `skew` degrees about its centre, as its
// text, standing turned `skew` counter-clockwise, is straightened: of the
// same size, white where its corners turn away.
GrayPage Straightened(const GrayPage& page, double skew);
// A point (x, y down) of a page's picture.
struct PagePoint {
    double x = 0, y = 0;
};
// Where a point of a page of width x height straightened by `skew` lay on
// the page as it stood.
class Straightening {
  public:
    Straightening(int width, int height, double skew);
    PagePoint Before(PagePoint point) const {
        const double dx = point.x - cx_, dy = point.y - cy_;
        return {cx_ + dx * cos_ + dy * sin_, cy_ - dx * sin_ + dy * cos_};
    }

  private:
    double cx_, cy_, cos_, sin_;
};

}  // namespace tolvane
