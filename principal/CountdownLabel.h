#pragma once

#include "controls/EffectLabelButton.h"
#include "resulta/ClockText.h"

// The test window's time label `tempo`, pressed as the chronometer it stands
// in is. The form gives the test's length in its `Tag`; the sitting counts it
// down and the label shows what is left, to the eye and to screen readers.
class CountdownLabel : public EffectLabelButton
{
    Q_OBJECT
    // Declared rather than left to a dynamic property, so that uic writes
    // setTag() for the form's `Tag` and a misspelt name does not build.
    Q_PROPERTY(int Tag READ testSeconds WRITE setTag)

public:
    using EffectLabelButton::EffectLabelButton;

    int testSeconds() const { return m_testSeconds; }
    void setTag(int seconds) { m_testSeconds = seconds; }

    void showSeconds(int seconds)
    {
        setText(clockText(seconds));
        setAccessibleName(QStringLiteral("Tempo restante: ") + text());
    }

private:
    int m_testSeconds = 0;
};
