/*
 * Checks TFlatRadioButton with Qt Test. Its round box is rendered over magenta and sampled pixel
 * by pixel in the unchecked, checked and pressed states. Clicks, setChecked calls and keyboard
 * focus then show that checking one button clears the other TFlatRadioButton children of the same
 * parent. A plain QRadioButton in the panel and a TFlatRadioButton under another parent keep their
 * state. Overlapping siblings are clicked through the window handle, so Qt's own hit-testing picks
 * the widget that receives the press.
 */
#include "controls/Render.h"
#include "controls/TFlatRadioButton.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Expected colour of the box outline, sampled at the top of the circle (6,3) and at its left edge
// (1,8).
const QColor frameColour(160, 150, 131);
// Expected fill at (3,8) while the left button is held; the same pixel is white again after
// release.
const QColor downColour(217, 214, 197);

} // namespace

class TestTFlatRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void boxShowsStateAndPress();
    void checkingOneUnchecksItsSiblingsOnly();
    void clickNeverUnchecks();
    void laterSiblingTakesTheOverlap();
    void keyboardReachesAndChecks();
};

void TestTFlatRadioButton::boxShowsStateAndPress()
{
    TFlatRadioButton button(QStringLiteral("9"));
    button.resize(33, 17);
    // Each call renders afresh, so a sample reflects the button's state at that moment; a magenta
    // pixel means nothing was painted there.
    auto at = [&](int x, int y) { return pixelAt(renderOver(button, Qt::magenta), x, y); };

    // The round box spans x 1..10, y 3..12, centred on 6,8.
    QCOMPARE(at(3, 8), QColor(Qt::white));
    // (5,7) lies beside the centre, in the area the check dot covers once the button is checked.
    QCOMPARE(at(5, 7), QColor(Qt::white));
    QCOMPARE(at(6, 3), frameColour);
    QCOMPARE(at(1, 8), frameColour);
    // The corner of the box's bounding square lies outside the circle, so the backdrop shows
    // through.
    QCOMPARE(at(1, 3), QColor(Qt::magenta));

    button.setChecked(true);
    QCOMPARE(at(5, 7), QColor(Qt::black));
    // The dot is smaller than the box, so (3,8) stays white while checked.
    QCOMPARE(at(3, 8), QColor(Qt::white));

    // The press lands on the caption at x 20, not on the box, and the box still takes the down
    // colour.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(at(3, 8), downColour);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(at(3, 8), QColor(Qt::white));
}

void TestTFlatRadioButton::checkingOneUnchecksItsSiblingsOnly()
{
    QWidget panel;
    TFlatRadioButton first(QStringLiteral("9"), &panel);
    TFlatRadioButton second(QStringLiteral("10"), &panel);
    TFlatRadioButton third(QStringLiteral("11"), &panel);
    // A different button class checked in the same panel; it must stay checked, so the exclusivity
    // reaches only TFlatRadioButton siblings.
    QRadioButton otherKind(&panel);
    otherKind.setChecked(true);
    QWidget elsewhere;
    // Under another parent, so it is not a sibling of the three panel buttons.
    TFlatRadioButton stranger(&elsewhere);
    stranger.setChecked(true);
    for (TFlatRadioButton *button : {&first, &second, &third})
        button->resize(33, 17);

    // The first click hits the box at x 5 and the later one hits the caption at x 20; both check
    // their button.
    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(first.isChecked());
    QTest::mouseClick(&third, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(third.isChecked());
    QVERIFY(!first.isChecked());
    QVERIFY(!second.isChecked());
    QVERIFY(otherKind.isChecked());
    QVERIFY(stranger.isChecked());

    // Checking from code clears the sibling in the same way a click does.
    second.setChecked(true);
    QVERIFY(!third.isChecked());
}

void TestTFlatRadioButton::clickNeverUnchecks()
{
    TFlatRadioButton button;
    button.resize(33, 17);
    // Two clicks on a lone button: the first checks it, and the second must neither uncheck it nor
    // emit toggled again, so the count is 1.
    QSignalSpy toggled(&button, &TFlatRadioButton::toggled);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(button.isChecked());
    QCOMPARE(toggled.count(), 1);
}

void TestTFlatRadioButton::laterSiblingTakesTheOverlap()
{
    QWidget panel;
    panel.resize(473, 401);
    TFlatRadioButton id9(QStringLiteral("9"), &panel);
    id9.setGeometry(109, 239, 33, 17);
    TFlatRadioButton id10(QStringLiteral("10"), &panel);
    // The two geometries overlap: id9 spans x 109..141 and id10 spans x 135..167. Window x 137
    // falls in the shared part and goes to id10, the later and therefore higher sibling, while x
    // 130 belongs only to id9.
    id10.setGeometry(135, 239, 33, 17);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // Through the window, as a real click arrives.
    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(137, 247));
    QVERIFY(id10.isChecked());
    QVERIFY(!id9.isChecked());
    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(130, 247));
    QVERIFY(id9.isChecked());
    QVERIFY(!id10.isChecked());
}

void TestTFlatRadioButton::keyboardReachesAndChecks()
{
    QWidget panel;
    TFlatRadioButton first(QStringLiteral("9"), &panel);
    first.setGeometry(0, 0, 33, 17);
    TFlatRadioButton second(QStringLiteral("10"), &panel);
    second.setGeometry(40, 0, 33, 17);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.activateWindow();

    // Focus is given with a tab reason so that the Tab key then moves it along the panel's focus
    // chain to the second button.
    first.setFocus(Qt::TabFocusReason);
    QVERIFY(first.hasFocus());
    // The second button is snapshotted before it has focus; a different image after Tab shows that
    // focus changes its look.
    const QImage unfocusedLook = renderOver(second, Qt::magenta);
    QTest::keyClick(&panel, Qt::Key_Tab);
    QVERIFY(second.hasFocus());
    QVERIFY(renderOver(second, Qt::magenta) != unfocusedLook);

    // Space on the focused button checks it, and the first button stays unchecked.
    QTest::keyClick(&second, Qt::Key_Space);
    QVERIFY(second.isChecked());
    QVERIFY(!first.isChecked());
}

QTEST_MAIN(TestTFlatRadioButton)
#include "tst_TFlatRadioButton.moc"
