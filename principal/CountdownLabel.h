#pragma once

#include "controls/TLMDLabel.h"

// The test window's time label `tempo`: a TLMDLabel that also holds the
// seconds left of the test in its `Tag`. The form sets the test's length
// there, and each tick of the countdown takes one from it.
class CountdownLabel : public TLMDLabel
{
    Q_OBJECT
    // Declared rather than left to a dynamic property, so that uic writes
    // setTag() for the form's `Tag` and a misspelt name does not build.
    Q_PROPERTY(int Tag READ remainingSeconds WRITE setTag)

public:
    using TLMDLabel::TLMDLabel;

    int remainingSeconds() const { return m_remainingSeconds; }
    void setRemainingSeconds(int seconds) { m_remainingSeconds = seconds; }
    // The form's name for setRemainingSeconds().
    void setTag(int seconds) { setRemainingSeconds(seconds); }

private:
    int m_remainingSeconds = 0;
};
