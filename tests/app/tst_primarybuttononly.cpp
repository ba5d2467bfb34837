#include "app/PrimaryButtonOnly.h"

#include <QTest>

// The pointer rule alone: each button pressed, double clicked and let go on
// each kind of target, as the window receives it.

namespace {

using Kind = InputEvent::Kind;

InputEvent at(Kind kind, Qt::MouseButton button, bool onAButton, bool atWindow = true)
{
    InputEvent event;
    event.kind = kind;
    event.button = button;
    event.onAButton = onAButton;
    event.atWindow = atWindow;
    return event;
}

} // namespace

Q_DECLARE_METATYPE(Qt::MouseButton)

class TestPrimaryButtonOnly : public QObject
{
    Q_OBJECT

private slots:
    void aWholeDoubleClick_data();
    void aWholeDoubleClick();
    void aDroppedPressTakesOnlyItsOwnRelease();
};

void TestPrimaryButtonOnly::aWholeDoubleClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("onAButton"); // a button, an option or an age
    QTest::addColumn<bool>("passes");
    const QList<std::pair<const char *, Qt::MouseButton>> buttons = {
        {"left", Qt::LeftButton},
        {"right", Qt::RightButton},
        {"middle", Qt::MiddleButton},
        {"back", Qt::BackButton},
        {"forward", Qt::ForwardButton}};
    for (const auto &[name, button] : buttons) {
        QTest::addRow("%s on a button", name) << button << true << (button == Qt::LeftButton);
        // The name field keeps its menu; a blocked window lets nothing through anyway.
        QTest::addRow("%s elsewhere", name) << button << false << true;
    }
}

// Press, release, press, double click, release: all of it or none.
void TestPrimaryButtonOnly::aWholeDoubleClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, onAButton);
    QFETCH(bool, passes);
    PrimaryButtonOnly rule;
    const auto expected = passes ? InputVerdict::Pass : InputVerdict::Drop;
    for (const Kind kind : {Kind::ButtonPress, Kind::ButtonRelease, Kind::ButtonPress,
                            Kind::ButtonDoubleClick, Kind::ButtonRelease})
        QCOMPARE(rule.judge(at(kind, button, onAButton)), expected);
    // Below the window, where Qt has picked the control, it is not judged again.
    QCOMPARE(rule.judge(at(Kind::ButtonPress, button, onAButton, false)), InputVerdict::Pass);
}

// A right press dropped on a button, then the left pressed and both let go
// across each other: each release goes where its press went.
void TestPrimaryButtonOnly::aDroppedPressTakesOnlyItsOwnRelease()
{
    PrimaryButtonOnly rule;
    QCOMPARE(rule.judge(at(Kind::ButtonPress, Qt::RightButton, true)), InputVerdict::Drop);
    QCOMPARE(rule.judge(at(Kind::ButtonPress, Qt::LeftButton, true)), InputVerdict::Pass);
    QCOMPARE(rule.judge(at(Kind::ButtonRelease, Qt::LeftButton, false)), InputVerdict::Pass);
    QCOMPARE(rule.judge(at(Kind::ButtonRelease, Qt::RightButton, false)), InputVerdict::Drop);
    // Forgotten once taken: a later release of it, whose press went elsewhere, passes.
    QCOMPARE(rule.judge(at(Kind::ButtonRelease, Qt::RightButton, false)), InputVerdict::Pass);
}

QTEST_APPLESS_MAIN(TestPrimaryButtonOnly)
#include "tst_primarybuttononly.moc"
