// The square kinds settle their own shape as they are set, aligned or
// resized, never while painting: aligned, they become their rectangle kind;
// wider than high, they narrow to a square.
#include "Gpshape/TManyShape.h"
#include "support/ShapeImages.h"

#include <QPainter>
#include <QTest>

#include <algorithm>

using namespace ShapeImages;

class tst_SquareKinds : public QObject
{
    Q_OBJECT

private slots:
    void squareKindResetsAlign_data();
    void squareKindResetsAlign();
    void squareBecomesAsWideAsHigh();
    void smallCircleKeepsItsSize();
    void alignedCircleBecomesEllipse();
    void aHiddenResizeIsDrawnSquareAndNarrowsWhenShown();
};

void tst_SquareKinds::squareKindResetsAlign_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("reset");
    QTest::newRow("gstSquare") << QByteArray("gstSquare") << true;
    QTest::newRow("gstRoundSquare") << QByteArray("gstRoundSquare") << true;
    QTest::newRow("gstCircle") << QByteArray("gstCircle") << true;
    QTest::newRow("gstEllipse") << QByteArray("gstEllipse") << false;
    QTest::newRow("gstDiamond") << QByteArray("gstDiamond") << false;
}

void tst_SquareKinds::squareKindResetsAlign()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, reset);
    QWidget parent;
    parent.resize(100, 80);
    TManyShape s(&parent);
    s.setAlign(TManyShape::alClient);
    QCOMPARE(s.geometry(), QRect(0, 0, 100, 80));
    s.setShape(kindNamed(kind.constData()));
    QCOMPARE(s.align(), reset ? TManyShape::alNone : TManyShape::alClient);
}

void tst_SquareKinds::squareBecomesAsWideAsHigh()
{
    QWidget parent;
    parent.resize(100, 100);
    TManyShape s(&parent);
    s.setGeometry(10, 20, 40, 30);
    s.setShape(TManyShape::gstSquare);
    QCOMPARE(s.geometry(), QRect(10, 20, 30, 30));
    QCOMPARE(s.shape(), TManyShape::gstSquare);
    // Widened once shown: narrowed again at once, the left edge kept.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    s.resize(50, 20);
    QCOMPARE(s.geometry(), QRect(10, 20, 20, 20));

    // Higher than wide: kept, the figure fills the full rectangle.
    TManyShape tall;
    tall.setGeometry(0, 0, 10, 16);
    tall.setShape(TManyShape::gstSquare);
    const QImage img = render(tall);
    QCOMPARE(tall.size(), QSize(10, 16));
    QCOMPARE(px(img, 9, 15), kBlack);
    QCOMPARE(px(img, 5, 8), kWhite);
}

void tst_SquareKinds::smallCircleKeepsItsSize()
{
    TManyShape s;
    s.resize(6, 7);
    s.setShape(TManyShape::gstCircle);
    const QImage img = render(s);
    QCOMPARE(s.size(), QSize(6, 7));
    QCOMPARE(s.shape(), TManyShape::gstCircle);
    // A 6 x 7 ellipse: touches all four sides, symmetric both ways.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 6; ++x) {
            const QRgb c = px(img, x, y);
            QCOMPARE(c, px(img, 5 - x, y));
            QCOMPARE(c, px(img, x, 6 - y));
            if (c != kGround) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    QCOMPARE(QRect(QPoint(minX, minY), QPoint(maxX, maxY)), QRect(0, 0, 6, 7));
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 0, 3), kBlack);
    QCOMPARE(px(img, 2, 3), kWhite);
}

void tst_SquareKinds::alignedCircleBecomesEllipse()
{
    QWidget parent;
    parent.resize(50, 30);
    TManyShape s(&parent);
    s.setShape(TManyShape::gstCircle);
    s.setAlign(TManyShape::alClient);
    QCOMPARE(s.shape(), TManyShape::gstEllipse);
    QCOMPARE(s.geometry(), QRect(0, 0, 50, 30));
    render(s);
    QCOMPARE(s.shape(), TManyShape::gstEllipse);
    QCOMPARE(s.size(), QSize(50, 30)); // not narrowed: an ellipse now
    s.setAlign(TManyShape::alNone);
    render(s);
    QCOMPARE(s.shape(), TManyShape::gstEllipse);
    parent.resize(80, 40); // no longer aligned: the size stays
    QCOMPARE(s.size(), QSize(50, 30));
}

// Qt tells a hidden control its new size only as it is shown: until then it
// is drawn as wide as high, and painting changes nothing.
void tst_SquareKinds::aHiddenResizeIsDrawnSquareAndNarrowsWhenShown()
{
    TManyShape s;
    s.setShape(TManyShape::gstSquare);
    s.setGeometry(0, 0, 40, 30);

    // Painted on an image: drawn as a 30 x 30 square, left edge kept.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(kGround);
    {
        QPainter p(&img);
        s.paintTo(p);
    }
    QCOMPARE(s.size(), QSize(40, 30));
    QCOMPARE(px(img, 0, 0), kBlack);
    QCOMPARE(px(img, 29, 29), kBlack);
    QCOMPARE(px(img, 15, 15), kWhite);
    QCOMPARE(px(img, 30, 0), kGround);
    QCOMPARE(px(img, 39, 29), kGround);

    s.show();
    QCOMPARE(s.size(), QSize(30, 30));
    QCOMPARE(s.pos(), QPoint(0, 0));
}

QTEST_MAIN(tst_SquareKinds)
#include "tst_squarekinds.moc"
