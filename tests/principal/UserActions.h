#pragma once

#include "principal/TTeste.h"

#include "controls/TFlatRadioButton.h"
#include "controls/TLMDLabel.h"
#include "controls/TLMDShapeButton.h"
#include "principal/Sitting.h"
#include "principal/TLMDHiTimer.h"
#include "support/Activate.h"
#include "support/Controls.h"
#include "support/GuardClock.h"

#include <QTest>

// What a user does to the test window, through the controls themselves so
// that the bindings of the form are exercised too.
namespace UserActions {

inline TFlatRadioButton *ageChoice(TTeste &teste, int age)
{
    return teste.findChild<TFlatRadioButton *>(QStringLiteral("id%1").arg(age));
}

inline void click(TLMDShapeButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->faceRect().center());
}

inline void click(QWidget *control, QPoint at = {})
{
    QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
}

// Clicks the round box of an age choice, clear of the neighbour it overlaps.
inline void chooseAge(TTeste &teste, int age)
{
    TFlatRadioButton *choice = ageChoice(teste, age);
    click(choice, QPoint(TFlatRadioButton::BoxLeft + TFlatRadioButton::BoxSize / 2,
                         TFlatRadioButton::BoxTop + TFlatRadioButton::BoxSize / 2));
}

// Shows the window and lets the person take it in: where the program's input
// filters stand, on the clock the case moves (GuardClock), the moment in
// which a window coming up drops input is over.
[[nodiscard]] inline bool showWindow(TTeste &teste)
{
    teste.show();
    const bool active = activate(&teste);
    return GuardClock::pass() && active;
}

// From the welcome panel to a running test, as a user gets there.
inline void startTest(TTeste &teste, int age = 10)
{
    chooseAge(teste, age);
    click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));
}

inline int remaining(const TTeste &teste)
{
    return teste.sitting().secondsLeft();
}

inline void tick(TTeste &teste, int times = 1)
{
    for (int i = 0; i < times; ++i)
        teste.sitting().countdown()->deliverTick();
}

} // namespace UserActions
