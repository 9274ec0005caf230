// The order a file manager lists names in: case ignored, letters as the
// user's language sorts them, and runs of digits by their value, so
// "photo2.jpg" comes before "photo10.jpg".
#pragma once

#include <QString>

// < 0, 0 or > 0. Names equal in this order (differing only in case or
// leading zeros) still compare unequal, so that a sort is the same every
// time.
int NaturalCompare(const QString& a, const QString& b);

inline bool NaturalLess(const QString& a, const QString& b) {
    return NaturalCompare(a, b) < 0;
}
