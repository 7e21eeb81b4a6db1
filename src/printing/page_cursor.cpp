// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_cursor.h"

namespace quintavo {

void PageCursor::moveTo(double x, double y) {
    x_ = x;
    y_ = y;
    flowing_ = false;
}

bool PageCursor::breakBeforeLine(double lineHeight) {
    // A line taller than the page stays where it is rather than pushing blank pages out.
    if (!flowing_ || y_ == 0 || y_ + lineHeight <= printableHeight_)
        return false;
    newPage();
    return true;
}

void PageCursor::lineDone(double lineHeight) {
    x_ = 0;
    y_ += lineHeight;
    flowing_ = true;
}

void PageCursor::newPage() {
    ++page_;
    x_ = 0;
    y_ = 0;
    flowing_ = false;
}

} // namespace quintavo
