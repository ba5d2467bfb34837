// Tests of the shape figure's geometry: rectangles, vertices, corners and the
// rounding the gradient uses, without a widget.
#include "Gpshape/ShapeGeometry.h"

#include <QMetaEnum>
#include <QTest>

#include <climits>

using ShapeTypes::Bounds;

// Registers the two types with the meta-type system so they can serve as columns of the
// data-driven tests below and be fetched with QFETCH.
Q_DECLARE_METATYPE(ShapeTypes::Bounds)
Q_DECLARE_METATYPE(QList<QPoint>)

namespace QTest {
// QTest calls this only when a comparison of two Bounds fails, to print each side as (left, top,
// right, bottom). The string comes from qstrdup because QTest releases it with delete[].
template <> char *toString(const Bounds &r)
{
    return qstrdup(QStringLiteral("(%1, %2, %3, %4)")
                       .arg(r.left)
                       .arg(r.top)
                       .arg(r.right)
                       .arg(r.bottom)
                       .toLatin1()
                       .constData());
}
} // namespace QTest

namespace {

// Copies the first n points of a raw vertex buffer into a list, so one QCOMPARE checks and prints
// the whole sequence. n must not exceed the buffer's length.
QList<QPoint> toList(const QPoint *pts, int n)
{
    return QList<QPoint>(pts, pts + n);
}

// Maps an enumerator name from a data row to the shape kind through the meta-enum. A name that
// matches no key yields -1, so row names must match the enumerators exactly.
ShapeTypes::TGPShapeType kindNamed(const char *name)
{
    return ShapeTypes::TGPShapeType(
        QMetaEnum::fromType<ShapeTypes::TGPShapeType>().keyToValue(name));
}

} // namespace

// Built with QTEST_APPLESS_MAIN below, so no application object exists: these tests may call only
// the geometry functions and must not create widgets.
class tst_ShapeGeometry : public QObject
{
    Q_OBJECT

private slots:
    void figureRects_data();
    void figureRects();
    void starVertices_data();
    void starVertices();
    void starRoundsHalfToEven();
    void triangleAndDiamondVertices_data();
    void triangleAndDiamondVertices();
    void mulDiv_data();
    void mulDiv();
    void cornerSize();
};

// Each row gives a control size, outline width w, shadow depth d and orientation ordinal, and the
// figure and shadow rectangles shapeRects must return. With a shadow, the figure is (a, a, R, B)
// narrowed by d on the side away from the shadow, and the shadow is the same size shifted by d.
// Lower right gives figure (1, 1, 28 − 4, 18 − 4) = (1, 1, 24, 14) and shadow (1 + 4, 1 + 4, 28,
// 18) = (5, 5, 28, 18).
void tst_ShapeGeometry::figureRects_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("orient");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("depth");
    QTest::addColumn<Bounds>("figure");
    QTest::addColumn<Bounds>("shadow");
    // a = w div 2, R = W - w + 1, B = H - w + 1; here W = 30, H = 20, w = 3, d = 4:
    // a = 1, R = 28, B = 18.
    const QSize sz(30, 20);
    // Ordinal 0 means no shadow: the whole (a, a, R, B) rectangle goes to the figure and the
    // shadow stays all zero whatever the depth. With w = 1, a = 0 and R, B equal the size; with w
    // = 2, a = 1, R = 29 and B = 19.
    QTest::newRow("none w1") << QByteArray("gstRectangle") << 0 << sz << 1 << 4
                             << Bounds{0, 0, 30, 20} << Bounds{0, 0, 0, 0};
    QTest::newRow("none w2") << QByteArray("gstRectangle") << 0 << sz << 2 << 4
                             << Bounds{1, 1, 29, 19} << Bounds{0, 0, 0, 0};
    QTest::newRow("lower right") << QByteArray("gstEllipse") << 1 << sz << 3 << 4
                                 << Bounds{1, 1, 24, 14} << Bounds{5, 5, 28, 18};
    QTest::newRow("upper right") << QByteArray("gstEllipse") << 2 << sz << 3 << 4
                                 << Bounds{1, 5, 24, 18} << Bounds{5, 1, 28, 14};
    QTest::newRow("upper left") << QByteArray("gstEllipse") << 3 << sz << 3 << 4
                                << Bounds{5, 5, 28, 18} << Bounds{1, 1, 24, 14};
    QTest::newRow("lower left") << QByteArray("gstEllipse") << 4 << sz << 3 << 4
                                << Bounds{5, 1, 28, 14} << Bounds{1, 5, 24, 18};
    // A diamond's shadow moves only sideways. Both rectangles keep the full height 1..18 and only
    // left and right shift by d, so the upper and lower orientations of the same side give the
    // same rectangles.
    QTest::newRow("diamond lower right") << QByteArray("gstDiamond") << 1 << sz << 3 << 4
                                         << Bounds{1, 1, 24, 18} << Bounds{5, 1, 28, 18};
    QTest::newRow("diamond upper right") << QByteArray("gstDiamond") << 2 << sz << 3 << 4
                                         << Bounds{1, 1, 24, 18} << Bounds{5, 1, 28, 18};
    QTest::newRow("diamond upper left") << QByteArray("gstDiamond") << 3 << sz << 3 << 4
                                        << Bounds{5, 1, 28, 18} << Bounds{1, 1, 24, 18};
    QTest::newRow("diamond lower left") << QByteArray("gstDiamond") << 4 << sz << 3 << 4
                                        << Bounds{5, 1, 28, 18} << Bounds{1, 1, 24, 18};
    // 41 x 41 with w = 2 gives a = 1 and R = B = 41 − 2 + 1 = 40. The same rectangle feeds the
    // diamond row of triangleAndDiamondVertices_data.
    QTest::newRow("diamond 41 w2") << QByteArray("gstDiamond") << 0 << QSize(41, 41) << 2 << 5
                                   << Bounds{1, 1, 40, 40} << Bounds{0, 0, 0, 0};
}

// Runs shapeRects with both output pointers and compares the results against the row.
void tst_ShapeGeometry::figureRects()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, orient);
    QFETCH(QSize, size);
    QFETCH(int, outline);
    QFETCH(int, depth);
    Bounds figure, shadow;
    ShapeGeometry::shapeRects(kindNamed(kind.constData()), ShapeGeometry::TShadowOrient(orient),
                              size.width(), size.height(), outline, depth, &figure, &shadow);
    QTEST(figure, "figure");
    QTEST(shadow, "shadow");
    // With a shadow, the two rectangles are one rectangle displaced, so their width() and height()
    // must agree. In the lower-right row every coordinate differs by 4.
    if (orient != 0) {
        QCOMPARE(figure.width(), shadow.width());
        QCOMPARE(figure.height(), shadow.height());
    }
}

// A 25 x 25 figure has outer radius 12 − 4 = 8 around the centre (12, 12), and its vertices
// alternate outer and inner every 36 degrees from 90. The inner radius shrinks as the percent
// grows: 0 leaves it at 8, 50 halves it to 4, and 100 puts it on the centre. Vertex 1 of "star"
// lies at 54 degrees: x = 12 + 4·cos 54 ≈ 14.35 → 14 and y = 12 − 4·sin 54 ≈ 8.76 → 9.
void tst_ShapeGeometry::starVertices_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("star") << 50 << QPoint(0, 0)
                          << QList<QPoint>{{12, 4},  {14, 9}, {20, 10}, {16, 13}, {17, 18},
                                           {12, 16}, {7, 18}, {8, 13},  {4, 10},  {10, 9}};
    // With percent 0 the odd vertices also sit on the outer radius, giving a regular ten-sided
    // polygon. Vertex 1 becomes 12 + 8·cos 54 ≈ 16.7 → 17 and 12 − 8·sin 54 ≈ 5.5 → 6.
    QTest::newRow("polygon") << 0 << QPoint(0, 0)
                             << QList<QPoint>{{12, 4},  {17, 6}, {20, 10}, {20, 14}, {17, 18},
                                              {12, 20}, {7, 18}, {4, 14},  {4, 10},  {7, 6}};
    // The offset shifts every vertex by the same amount: (12, 4) + (100, 7) = (112, 11).
    QTest::newRow("star as a region")
        << 50 << QPoint(100, 7)
        << QList<QPoint>{{112, 11}, {114, 16}, {120, 17}, {116, 20}, {117, 25},
                         {112, 23}, {107, 25}, {108, 20}, {104, 17}, {110, 16}};
    // At 100 percent every inner vertex collapses onto the centre (12, 12), while the five outer
    // ones stay where the star row has them.
    QTest::newRow("inner vertices on the centre")
        << 100 << QPoint(0, 0) << QList<QPoint>{{12, 4},  {12, 12}, {20, 10}, {12, 12}, {17, 18},
                                                {12, 12}, {7, 18},  {12, 12}, {4, 10},  {12, 12}};
}

// Builds the figure rectangle the way a default control does, then asks for ten vectors starting
// at 90 degrees.
void tst_ShapeGeometry::starVertices()
{
    QFETCH(int, percent);
    QFETCH(QPoint, offset);
    QFETCH(QList<QPoint>, expected);
    // A default control: 25 x 25, OutlineWidth 1, no shadow.
    Bounds figure;
    // With soNone there is no shadow rectangle to return, so no pointer is passed for it.
    ShapeGeometry::shapeRects(ShapeGeometry::gstStar, ShapeGeometry::soNone, 25, 25, 1, 5, &figure,
                              nullptr);
    QCOMPARE(figure, (Bounds{0, 0, 25, 25}));
    // starVertices writes one point more than it returns, so for n = 10 it touches pts[0..10].
    QPoint pts[ShapeTypes::MaxFigurePoints];
    const int n = ShapeGeometry::starVertices(figure, offset, percent, 10, 90, pts);
    QCOMPARE(n, 10);
    QCOMPARE(toList(pts, n), expected);
    QCOMPARE(pts[10], pts[0]); // the extra vertex, computed but not used
}

// Triangles take their corners from left and top, right − 1 and bottom − 1, and the tip's middle
// coordinate from (left + right) div 2 or (top + bottom) div 2. "left" on (1, 2, 11, 9) puts the
// base at x 10 and the tip at x 1, y (2 + 9) div 2 = 5. The diamond's vertices are the side
// midpoints found the same way: (1 + 40) div 2 = 20 and right − 1 = 39.
void tst_ShapeGeometry::triangleAndDiamondVertices_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<Bounds>("rect");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("arrowhead 9x9") << QByteArray("gstTriangleUp") << Bounds{0, 0, 9, 9}
                                   << QList<QPoint>{{4, 0}, {0, 8}, {8, 8}};
    QTest::newRow("up 41x33") << QByteArray("gstTriangleUp") << Bounds{0, 0, 41, 33}
                              << QList<QPoint>{{20, 0}, {0, 32}, {40, 32}};
    QTest::newRow("left") << QByteArray("gstTriangleLeft") << Bounds{1, 2, 11, 9}
                          << QList<QPoint>{{10, 2}, {10, 8}, {1, 5}};
    QTest::newRow("right") << QByteArray("gstTriangleRight") << Bounds{1, 2, 11, 9}
                           << QList<QPoint>{{1, 2}, {10, 5}, {1, 8}};
    QTest::newRow("down") << QByteArray("gstTriangleDown") << Bounds{1, 2, 11, 9}
                          << QList<QPoint>{{1, 2}, {6, 8}, {10, 2}};
    QTest::newRow("diamond 41 w2") << QByteArray("gstDiamond") << Bounds{1, 1, 40, 40}
                                   << QList<QPoint>{{20, 1}, {39, 20}, {20, 39}, {1, 20}};
}

// Diamonds and triangles use different functions sharing one output buffer, so the kind decides
// which one is called.
void tst_ShapeGeometry::triangleAndDiamondVertices()
{
    QFETCH(QByteArray, kind);
    QFETCH(Bounds, rect);
    QFETCH(QList<QPoint>, expected);
    // Four places hold a diamond's vertices; a triangle uses three of them.
    QPoint pts[4];
    const ShapeGeometry::TGPShapeType k = kindNamed(kind.constData());
    const int n = k == ShapeGeometry::gstDiamond
                      ? ShapeGeometry::diamondVertices(rect, QPoint(0, 0), pts)
                      : ShapeGeometry::triangleVertices(k, rect, QPoint(0, 0), pts);
    QCOMPARE(toList(pts, n), expected);
    // As a region: moved by the control's position.
    const int m = k == ShapeGeometry::gstDiamond
                      ? ShapeGeometry::diamondVertices(rect, QPoint(5, 6), pts)
                      : ShapeGeometry::triangleVertices(k, rect, QPoint(5, 6), pts);
    // The second call, with offset (5, 6), must return each vertex of the first shifted by exactly
    // that offset.
    for (int i = 0; i < m; ++i)
        QCOMPARE(pts[i], expected[i] + QPoint(5, 6));
}

// mulDiv computes a·b/c rounded to the nearest integer, with halves going away from zero. So
// 32·4/256 = 0.5 → 1, 1·(−128)/256 = −0.5 → −1, 96·4/256 = 1.5 → 2 and 3·(−1)/2 = −1.5 → −2.
void tst_ShapeGeometry::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("exact") << 255 << -255 << 255 << -255;
    QTest::newRow("half up") << 32 << 4 << 256 << 1;          // 0.5 -> 1
    QTest::newRow("half down neg") << 1 << -128 << 256 << -1; // -0.5 -> -1
    QTest::newRow("below half") << 31 << 4 << 256 << 0;       // 0.484
    QTest::newRow("1.5") << 96 << 4 << 256 << 2;
    QTest::newRow("-1.5") << 3 << -1 << 2 << -2;
    // 2000000000·3 = 6000000000 does not fit in 32 bits, so the product must be formed wider
    // before it is divided by 4.
    QTest::newRow("large") << 2000000000 << 3 << 4 << 1500000000;
    // A zero divisor returns −1.
    QTest::newRow("no divisor") << 7 << 9 << 0 << -1;
    // A product of 2^62: doubling it would overflow 64 bits.
    QTest::newRow("full product") << INT_MIN << INT_MIN << INT_MIN << INT_MIN;
}

// Each row's a, b and c go straight to mulDiv, and the result is compared with the row's value.
void tst_ShapeGeometry::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QTEST(ShapeGeometry::mulDiv(a, b, c), "result");
}

// Checks the corner size derived from the control's larger side.
void tst_ShapeGeometry::cornerSize()
{
    // From the control's size: Trunc(max(Width, Height) * RoundPerc / 100).
    QCOMPARE(ShapeGeometry::cornerSize(30, 20, 25), 7);
    // 41 is the larger side: 41·50/100 = 20.5, truncated to 20.
    QCOMPARE(ShapeGeometry::cornerSize(20, 41, 50), 20);
    // A negative percent is not refused: 9·(−50)/100 = −4.5 truncates towards zero to −4.
    QCOMPARE(ShapeGeometry::cornerSize(9, 9, -50), -4);
}

// Four vectors step 90 degrees at a time, so the inner vertices fall exactly on the horizontal
// axis and their distances are exact halves.
void tst_ShapeGeometry::starRoundsHalfToEven()
{
    // 18 x 18: radius 9 - 4 = 5, inner radius 2.5 exactly. Vertex 1 lies at
    // angle 0, vertex 3 at 180 degrees: +2.5 and -2.5 go to the even 2 and -2.
    QPoint pts[ShapeTypes::MaxFigurePoints];
    const int n = ShapeGeometry::starVertices({0, 0, 18, 18}, QPoint(), 50, 4, 90, pts);
    QCOMPARE(n, 4);
    // Five points are compared so that pts[4], the closing copy of pts[0], is included.
    QCOMPARE(toList(pts, 5), (QList<QPoint>{{9, 4}, {11, 9}, {9, 14}, {7, 9}, {9, 4}}));
    // Under 8 px the radius is negative: the figure is mirrored through its centre.
    const int m = ShapeGeometry::starVertices({0, 0, 6, 6}, QPoint(), 0, 4, 90, pts);
    // The radius is 6 div 2 − 4 = −1. Vertex 0 at 90 degrees lands at (3, 3 + 1) = (3, 4), below
    // the centre instead of above, and vertex 1 at 0 degrees lands at (2, 3), left of it.
    QCOMPARE(toList(pts, m), (QList<QPoint>{{3, 4}, {2, 3}, {3, 2}, {4, 3}}));
    // The buffer bound: 100 vectors fill all 101 places.
    QCOMPARE(ShapeGeometry::starVertices({0, 0, 25, 25}, QPoint(), 50, 100, 90, pts), 100);
    // With 100 vectors the closing copy lands in pts[100], the last place of the buffer.
    QCOMPARE(pts[100], pts[0]);
}

// Runs the tests without constructing an application object.
QTEST_APPLESS_MAIN(tst_ShapeGeometry)
#include "tst_ShapeGeometry.moc"
