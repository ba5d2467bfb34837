#pragma once

#include "app/NarrowFit.h"

#include <QTest>
#include <QWidget>

// Waits, at most a second, until `window` has answered the question NarrowFit
// asks after its first frame; true at once when none was asked. What the
// answer changed can then be checked as it stands, with no retrying.
inline bool firstFrameCheckAnswered(const QWidget *window)
{
    return QTest::qWaitFor(
        [window] {
            return !window->findChild<QObject *>(QString::fromLatin1(NarrowFit::pendingCheckName),
                                                 Qt::FindDirectChildrenOnly);
        },
        1000);
}
