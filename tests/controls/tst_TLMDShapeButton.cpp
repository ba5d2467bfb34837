/*
 * Checks TLMDShapeButton, whose rectangle or ellipse face is drawn over a shadow copy of the same
 * shape shifted 6 pixels right and down. Pixels are sampled at densities 1 and 2. Hover and press
 * turn the face to the hot colour, and a pointing-hand cursor appears only while the mouse is over
 * the shape. A press beside the shape is left unaccepted, the button takes focus from Tab but not
 * from clicks, and its caption creates no mnemonic shortcut.
 */
#include "controls/Render.h"
#include "controls/TLMDShapeButton.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QColor up(0, 61, 121);
const QColor hot(0, 84, 168);
const QColor shadow(78, 102, 124);
const QColor behind(Qt::magenta);

// Applies the colours that every sample is compared against, and the size that fixes the face and
// shadow geometry.
void configure(TLMDShapeButton &button, TLMDShapeButton::Shape shape, const QSize &size)
{
    button.setShape(shape);
    button.setFaceColor(up);
    button.setHotColor(hot);
    button.setShadowColor(shadow);
    button.resize(size);
}

// Sends a buttonless move straight to the widget, so hover is simulated without showing a window.
void moveMouse(QWidget &widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

} // namespace

class TestTLMDShapeButton : public QObject
{
    Q_OBJECT

private slots:
    void faceStandsOverShadow_data();
    void faceStandsOverShadow();
    void faceLightsUpUnderMouseAndWhilePressed();
    void clicksOnlyInsideItsShape_data();
    void clicksOnlyInsideItsShape();
    void tabReachesItAClickDoesNot();
    void captionHasNoShortcut();
};

void TestTLMDShapeButton::faceStandsOverShadow_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("expected");

    // Stored as int because the data column is int; the test casts back with Shape(shape).
    const int rect = TLMDShapeButton::Rectangle;
    const int ellipse = TLMDShapeButton::Ellipse;
    const QSize wide(140, 31);
    // The face fills x 0..133, y 0..24; the shadow x 6..139, y 6..30.
    QTest::newRow("face top left") << rect << wide << QPoint(0, 0) << up;
    // The face is painted after the shadow, so where both cover, as at (133,24), the face wins.
    QTest::newRow("face over shadow") << rect << wide << QPoint(133, 24) << up;
    QTest::newRow("shadow right of face") << rect << wide << QPoint(134, 24) << shadow;
    QTest::newRow("shadow below face") << rect << wide << QPoint(6, 25) << shadow;
    QTest::newRow("shadow corner") << rect << wide << QPoint(139, 30) << shadow;
    // (134,5) lies right of the face and above the shadow's top row at y 6, so nothing is painted
    // there.
    QTest::newRow("clear top right") << rect << wide << QPoint(134, 5) << behind;
    QTest::newRow("clear bottom left") << rect << wide << QPoint(5, 25) << behind;

    const QSize oval(185, 49);
    // Face ellipse in 0..179 x 0..43, shadow the same moved by 6.
    QTest::newRow("ellipse centre") << ellipse << oval << QPoint(90, 21) << up;
    // (96,46) lies below the face ellipse, which ends at y 43, but inside the shadow, which
    // reaches y 49.
    QTest::newRow("ellipse shadow") << ellipse << oval << QPoint(96, 46) << shadow;
    // The corner of the bounding box falls outside the inscribed ellipse.
    QTest::newRow("ellipse corner") << ellipse << oval << QPoint(2, 2) << behind;
    QTest::newRow("ellipse far corner") << ellipse << oval << QPoint(183, 47) << behind;
}

void TestTLMDShapeButton::faceStandsOverShadow()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, expected);

    TLMDShapeButton button;
    configure(button, TLMDShapeButton::Shape(shape), size);
    QCOMPARE(pixelAt(renderOver(button, behind), pixel.x(), pixel.y()), expected);

    // Same geometry at twice the pixel density.
    const QImage dense = renderOver(button, behind, 2.0);
    // At ratio 2, logical pixel (x,y) covers device pixels 2x..2x+1 on both axes; both diagonal
    // ends are checked.
    QCOMPARE(pixelAt(dense, 2 * pixel.x(), 2 * pixel.y()), expected);
    QCOMPARE(pixelAt(dense, 2 * pixel.x() + 1, 2 * pixel.y() + 1), expected);
}

void TestTLMDShapeButton::faceLightsUpUnderMouseAndWhilePressed()
{
    TLMDShapeButton button;
    configure(button, TLMDShapeButton::Ellipse, QSize(185, 49));
    // (40,21) lies inside the face and away from every pointer position used below.
    auto face = [&] { return pixelAt(renderOver(button, behind), 40, 21); };
    QCOMPARE(face(), up);

    moveMouse(button, QPoint(90, 21));
    QCOMPARE(face(), hot);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);

    // A corner of the box is not the button.
    moveMouse(button, QPoint(1, 1));
    QCOMPARE(face(), up);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);

    // Leave clears hover before the press, so the hot face that follows comes from the press
    // alone.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(90, 21));
    QCOMPARE(face(), hot);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(90, 21));
    // After release, a second Leave removes both press and hover, and the face returns to up.
    QEvent leaveAgain(QEvent::Leave);
    QApplication::sendEvent(&button, &leaveAgain);
    QCOMPARE(face(), up);
}

void TestTLMDShapeButton::clicksOnlyInsideItsShape_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("centre") << QPoint(90, 21) << QPoint(90, 21) << true;
    // A press on the shadow counts as a hit on the shape.
    QTest::newRow("on the shadow") << QPoint(96, 46) << QPoint(96, 46) << true;
    QTest::newRow("corner outside ellipse") << QPoint(2, 2) << QPoint(2, 2) << false;
    // A press inside with the release outside the shape gives no click.
    QTest::newRow("released outside") << QPoint(90, 21) << QPoint(2, 2) << false;
}

void TestTLMDShapeButton::clicksOnlyInsideItsShape()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, clicks);

    QWidget parent;
    TLMDShapeButton button(&parent);
    configure(button, TLMDShapeButton::Ellipse, QSize(185, 49));
    QSignalSpy clicked(&button, &TLMDShapeButton::clicked);

    QMouseEvent down(QEvent::MouseButtonPress, press, button.mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &down);
    // A press beside the shape is left for what lies behind the button.
    QCOMPARE(down.isAccepted(), button.hitTest(press));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, release);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

void TestTLMDShapeButton::tabReachesItAClickDoesNot()
{
    TLMDShapeButton button;
    // Tab focus only: the keyboard can reach the button, but a mouse click gives it no focus.
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);
}

void TestTLMDShapeButton::captionHasNoShortcut()
{
    // The caption is drawn as written, so an '&' in it makes no Alt shortcut,
    // whether set directly or by a form through the property.
    TLMDShapeButton button;
    button.setText(QStringLiteral("Sair & voltar"));
    QVERIFY(button.shortcut().isEmpty());
    // Set through the property system, as a form loader does; the ampersand is kept in the text
    // and still makes no shortcut.
    button.setProperty("text", QStringLiteral("&Sair"));
    QCOMPARE(button.text(), QStringLiteral("&Sair"));
    QVERIFY(button.shortcut().isEmpty());
}

QTEST_MAIN(TestTLMDShapeButton)
#include "tst_TLMDShapeButton.moc"
