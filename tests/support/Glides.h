#pragma once

#include "questions/SmoothScrollBar.h"

#include <QSignalSpy>

// Waits until every glide waiting on `bar` has ended, as the bar itself says
// (cameToRest). However many glides wait, the bar may take as long as it
// keeps moving: only a bar that still glides but made no move for a second
// fails.
[[nodiscard]] inline bool glidesEnd(SmoothScrollBar *bar)
{
    QSignalSpy rest(bar, &SmoothScrollBar::cameToRest);
    QSignalSpy moved(bar, &QAbstractSlider::valueChanged);
    while (bar->gliding() && rest.isEmpty()) {
        const qsizetype moves = moved.size();
        if (!rest.wait(1000) && moved.size() == moves)
            return false;
    }
    return !bar->gliding();
}
