// Tests of the figure control's raster surface: which pixels each primitive owns.
#include "Gpshape/Canvas.h"
#include "Gpshape/DashPattern.h"
#include "Gpshape/PolygonSpans.h"
#include "Gpshape/RasterLine.h"
#include "Gpshape/RoundedOutline.h"
#include "Gpshape/RunSink.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Collects the pixels Raster::walkLine visits from a to b, in the order visited; b itself is never
// among them, so a point gives an empty list.
QList<QPoint> line(QPoint a, QPoint b)
{
    QList<QPoint> out;
    Raster::walkLine(a, b, [&](int x, int y) { out.append(QPoint(x, y)); });
    return out;
}

// Turns the spans of Raster::polygonSpans into pixels; each span is half-open, so span(y, 2, 5)
// adds (2, y), (3, y) and (4, y), and one with x0 == x1 adds nothing. With winding true the doubly
// wound middle of the star is filled; with false it is left empty.
QSet<QPoint> spansOf(const QList<QPoint> &polygon, bool winding)
{
    QSet<QPoint> out;
    Raster::polygonSpans(polygon.constData(), int(polygon.size()), winding,
                         [&](int y, int x0, int x1) {
                             for (int x = x0; x < x1; ++x)
                                 out.insert(QPoint(x, y));
                         });
    return out;
}

// Scans every pixel of the image; the OR sets the alpha byte to full before comparing, so only
// red, green and blue decide, matching the qRgb colours above.
QSet<QPoint> pixelsOf(const QImage &image, QRgb colour)
{
    QSet<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == colour)
                out.insert(QPoint(x, y));
    return out;
}

// A white Format_RGB32 image, so any pixel that is not white was painted by the code under test.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

} // namespace

// QTEST_MAIN runs these slots; each slot with a _data partner runs once for each row that partner
// adds.
class tst_Raster : public QObject
{
    Q_OBJECT

private slots:
    void lineLeavesItsEndPixel_data();
    void lineLeavesItsEndPixel();
    void lineIsTheSameBothWays();
    void polygonTopLeftRule_data();
    void polygonTopLeftRule();
    void polygonsSharingAnEdgeDoNotOverlap();
    void windingAgainstEvenOdd();
    void tooManyVerticesDrawNothing();
    void roundedOutlineIsInscribed_data();
    void roundedOutlineIsInscribed();
    void dashPatterns_data();
    void dashPatterns();
    void runSinkPaintsExactlyThePixels();
    void rectanglePenEdges_data();
    void rectanglePenEdges();
    void stippleIsAnchoredAtTheOrigin();
    void exactOnlyAtWholePixels();
};

void tst_Raster::lineLeavesItsEndPixel_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QList<QPoint>>("pixels");
    // Start and end are the same pixel: since the end pixel is left out, nothing at all is
    // visited.
    QTest::newRow("point") << QPoint(2, 2) << QPoint(2, 2) << QList<QPoint>{};
    QTest::newRow("right") << QPoint(0, 0) << QPoint(3, 0) << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("up") << QPoint(1, 3) << QPoint(1, 0) << QList<QPoint>{{1, 3}, {1, 2}, {1, 1}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3)
                              << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
    // A tie on the minor axis: going right it steps late, coming back early.
    QTest::newRow("tie right") << QPoint(0, 0) << QPoint(2, 1) << QList<QPoint>{{0, 0}, {1, 0}};
    // Adding each line's end pixel, both directions cover {(0, 0), (1, 0), (2, 1)}, which is what
    // lineIsTheSameBothWays requires.
    QTest::newRow("tie left") << QPoint(2, 1) << QPoint(0, 0) << QList<QPoint>{{2, 1}, {1, 0}};
}

void tst_Raster::lineLeavesItsEndPixel()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QList<QPoint>, pixels);
    // The lists are compared in order, so this also checks that pixels come from a towards b.
    QCOMPARE(line(a, b), pixels);
}

// Drawn with its end pixel, a line covers the same pixels from either end, so
// an outline does not depend on the vertex it starts from.
void tst_Raster::lineIsTheSameBothWays()
{
    // Every end point in the 11 by 11 square around the origin, the origin itself included; then
    // forward is just {b}, one pixel, which is max(0, 0) + 1.
    for (int x = -5; x <= 5; ++x) {
        for (int y = -5; y <= 5; ++y) {
            const QPoint a(0, 0);
            const QPoint b(x, y);
            // walkLine leaves out its end pixel, so each direction adds its own.
            QList<QPoint> forward = line(a, b) << b;
            QList<QPoint> backward = line(b, a) << a;
            // Sorted by row, then column, so the two lists match whatever order the walks took.
            const auto order = [](QPoint p, QPoint q) {
                return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
            };
            std::sort(forward.begin(), forward.end(), order);
            std::sort(backward.begin(), backward.end(), order);
            QVERIFY2(forward == backward, qPrintable(QStringLiteral("to (%1, %2)").arg(x).arg(y)));
            // 8-connected with one pixel per step of the major axis.
            QCOMPARE(forward.size(), std::max(std::abs(x), std::abs(y)) + 1);
        }
    }
}

void tst_Raster::polygonTopLeftRule_data()
{
    QTest::addColumn<QList<QPoint>>("polygon");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");
    // The square's corners run from (1, 1) to (5, 5): under the top-left rule its left and top
    // edges are filled and its right and bottom are not, giving columns 1..4 of rows 1..4.
    const QList<QPoint> square{{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    QTest::newRow("top-left corner") << square << QPoint(1, 1) << true;
    QTest::newRow("on the left edge") << square << QPoint(1, 3) << true;
    QTest::newRow("on the top edge") << square << QPoint(3, 1) << true;
    QTest::newRow("on the right edge") << square << QPoint(5, 3) << false;
    QTest::newRow("on the bottom edge") << square << QPoint(3, 5) << false;
    QTest::newRow("last inside") << square << QPoint(4, 4) << true;
    // On row y the diamond's upper edges lie at x = 4 - y and x = 4 + y, so row 1 spans [3, 5) and
    // row 2 spans [2, 6); row 0 spans [4, 4), which is empty.
    const QList<QPoint> diamond{{4, 0}, {8, 4}, {4, 8}, {0, 4}};
    // A lone vertex encloses no area.
    QTest::newRow("top vertex") << diamond << QPoint(4, 0) << false;
    QTest::newRow("left of the first row") << diamond << QPoint(3, 1) << true;
    QTest::newRow("right of the first row") << diamond << QPoint(5, 1) << false;
    QTest::newRow("upper right slope") << diamond << QPoint(6, 2) << false;
    QTest::newRow("upper left slope") << diamond << QPoint(2, 2) << true;
    // The right slope crosses row 2 exactly at x = 6, which is excluded, so (5, 2) is the last
    // pixel filled.
    QTest::newRow("just inside the right slope") << diamond << QPoint(5, 2) << true;
    QTest::newRow("bottom vertex") << diamond << QPoint(4, 8) << false;
}

void tst_Raster::polygonTopLeftRule()
{
    QFETCH(QList<QPoint>, polygon);
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);
    // Neither shape crosses itself, so both fill rules must agree on every pixel.
    QCOMPARE(spansOf(polygon, false).contains(pixel), inside);
    QCOMPARE(spansOf(polygon, true).contains(pixel), inside);
}

void tst_Raster::polygonsSharingAnEdgeDoNotOverlap()
{
    // The two triangles split the 7 by 5 rectangle along its diagonal; each pixel on the shared
    // edge must go to exactly one of them, and together they must cover all 35 pixels.
    const QList<QPoint> upper{{0, 0}, {7, 0}, {7, 5}};
    const QList<QPoint> lower{{0, 0}, {7, 5}, {0, 5}};
    const QSet<QPoint> a = spansOf(upper, false);
    const QSet<QPoint> b = spansOf(lower, false);
    QVERIFY(!a.isEmpty());
    QVERIFY(!b.isEmpty());
    QVERIFY(!a.intersects(b));
    QCOMPARE(a + b, spansOf({{0, 0}, {7, 0}, {7, 5}, {0, 5}}, false));
    QCOMPARE((a + b).size(), 7 * 5);
}

void tst_Raster::windingAgainstEvenOdd()
{
    // A five-pointed star drawn in one stroke: its middle is wound twice.
    const QList<QPoint> star{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    // (10, 10) is in the star's inner pentagon, which the stroke winds twice; (10, 3) is inside
    // the top point, wound once, so both rules fill it.
    const QPoint middle(10, 10);
    QVERIFY(spansOf(star, true).contains(middle));
    QVERIFY(!spansOf(star, false).contains(middle));
    QVERIFY(spansOf(star, false).contains(QPoint(10, 3))); // a point, once
}

void tst_Raster::tooManyVerticesDrawNothing()
{
    QList<QPoint> many;
    // One vertex more than ShapeTypes::MaxFigurePoints, zigzagging between rows 0 and 10; at that
    // count nothing is drawn, and one fewer draws.
    for (int i = 0; i <= ShapeTypes::MaxFigurePoints; ++i)
        many.append(i % 2 ? QPoint(i, 0) : QPoint(i, 10));
    QVERIFY(spansOf(many, false).isEmpty());
    many.removeLast();
    QVERIFY(!spansOf(many, false).isEmpty());
}

void tst_Raster::roundedOutlineIsInscribed_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("corner");
    QTest::newRow("circle 9") << QSize(9, 9) << QSize(9, 9);
    QTest::newRow("circle 10") << QSize(10, 10) << QSize(10, 10);
    QTest::newRow("ellipse 41x33") << QSize(41, 33) << QSize(41, 33);
    QTest::newRow("flat ellipse") << QSize(60, 4) << QSize(60, 4);
    QTest::newRow("tall ellipse") << QSize(5, 40) << QSize(5, 40);
    QTest::newRow("rounded 41x33") << QSize(41, 33) << QSize(10, 10);
    QTest::newRow("rounded wide corner") << QSize(30, 12) << QSize(12, 12);
}

void tst_Raster::roundedOutlineIsInscribed()
{
    QFETCH(QSize, box);
    QFETCH(QSize, corner);
    Raster::PointBuffer outline;
    // Fills outline with the vertices of the rounded outline inscribed in a box of this size, with
    // a corner of this size.
    Raster::roundedOutline(box.width(), box.height(), corner.width(), corner.height(), outline);
    QVERIFY(outline.size() > 4);

    QSet<QPoint> ring;
    // Walks the outline closed back onto its first point, gathering every pixel the ring covers.
    Raster::walkClosed(outline.data(), int(outline.size()),
                       [&](int x, int y) { ring.insert(QPoint(x, y)); });
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const QPoint &p : ring) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // Touches all four sides and never leaves the box.
    QCOMPARE(minX, 0);
    QCOMPARE(minY, 0);
    QCOMPARE(maxX, box.width() - 1);
    QCOMPARE(maxY, box.height() - 1);
    // Symmetric about both axes of the box.
    for (const QPoint &p : ring) {
        QVERIFY(ring.contains(QPoint(box.width() - 1 - p.x(), p.y())));
        QVERIFY(ring.contains(QPoint(p.x(), box.height() - 1 - p.y())));
    }
    // Consecutive points are neighbours or ends of a straight run.
    for (qsizetype i = 0; i < outline.size(); ++i) {
        // The modulo wraps round to the first point, so the closing step is checked too.
        const QPoint d = outline[(i + 1) % outline.size()] - outline[i];
        // Each step moves at most one pixel along an axis, unless it is a straight horizontal or
        // vertical run.
        QVERIFY(std::abs(d.x()) <= 1 || d.y() == 0);
        QVERIFY(std::abs(d.y()) <= 1 || d.x() == 0);
    }
    // Every row has its two ends, which bound the whole ring on that row.
    Raster::RowExtents rows;
    // Gives the leftmost and rightmost x of the outline on each row; ends that sum to width - 1
    // are centred: for the circle of 9, 0 and 8.
    Raster::outlineExtents(outline, box.height(), rows);
    for (int y = 0; y < box.height(); ++y) {
        QVERIFY(rows.minX[y] <= rows.maxX[y]);
        QCOMPARE(rows.minX[y] + rows.maxX[y], box.width() - 1);
    }
}

void tst_Raster::dashPatterns_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("marks"); // one period: '#' marked, '.' a gap
    QTest::newRow("solid") << int(ShapeTypes::psSolid) << QString("#");
    QTest::newRow("inside frame") << int(ShapeTypes::psInsideFrame) << QString("#");
    QTest::newRow("dash") << int(ShapeTypes::psDash) << QString(18, '#') + QString(6, '.');
    QTest::newRow("dot") << int(ShapeTypes::psDot) << QString("###...");
    QTest::newRow("dash dot") << int(ShapeTypes::psDashDot) << QString("#########......###......");
    QTest::newRow("dash dot dot") << int(ShapeTypes::psDashDotDot)
                                  << QString("#########...###...###...");
}

void tst_Raster::dashPatterns()
{
    QFETCH(int, style);
    QFETCH(QString, marks);
    // mark() says whether the current pixel is drawn, and advance() moves on one pixel; three
    // periods are walked to check that the pattern wraps back to its start.
    Raster::DashState dash(Raster::cosmeticDashes(ShapeTypes::TPenStyle(style)));
    QString walked;
    for (qsizetype i = 0; i < 3 * marks.size(); ++i) {
        walked += dash.mark() ? QLatin1Char('#') : QLatin1Char('.');
        dash.advance();
    }
    QCOMPARE(walked, marks.repeated(3));
}

void tst_Raster::runSinkPaintsExactlyThePixels()
{
    // A ring walked both ways, a zigzag, repeats and a lone pixel: whatever
    // the runs are made of, exactly the visited pixels are painted.
    QList<QPoint> visits;
    for (int x = 2; x < 12; ++x)
        visits << QPoint(x, 2);
    // Every pixel down the right side is visited twice, so repeats must not change what is
    // painted.
    for (int y = 3; y < 9; ++y)
        visits << QPoint(11, y) << QPoint(11, y);
    // The walk comes back leftwards, alternating between rows 9 and 10: x = 10 is on row 10, x = 9
    // on row 9.
    for (int x = 10; x >= 2; --x)
        visits << QPoint(x, x % 2 ? 9 : 10);
    // A pixel on its own in the corner, and a plus sign whose centre is visited before its arms.
    visits << QPoint(0, 0) << QPoint(5, 5) << QPoint(5, 4) << QPoint(5, 6) << QPoint(4, 5);
    QImage image = blank(14, 12);
    {
        QPainter painter(&image);
        // The sink and the painter end at the block's close, before the image is read.
        Raster::RunSink sink(painter, QBrush(kRed));
        for (const QPoint &p : visits)
            sink.pixel(p.x(), p.y());
        // A span is (row, first column, end column), with the end excluded: columns 3..6 of row
        // 11.
        sink.span(11, 3, 7);
        sink.span(11, 9, 9); // empty
    }
    QSet<QPoint> expected(visits.begin(), visits.end());
    for (int x = 3; x < 7; ++x)
        expected.insert(QPoint(x, 11));
    QCOMPARE(pixelsOf(image, kRed), expected);
}

void tst_Raster::rectanglePenEdges_data()
{
    QTest::addColumn<int>("width");
    for (int w = 1; w <= 4; ++w)
        QTest::addRow("pen %d", w) << w;
}

// Rectangle (4, 4, 14, 12): outline lines on columns 4 and 13, rows 4 and
// 11; a pen of width w covers [p - w/2, p - w/2 + w) across each, and the
// brush fills exactly what lies inside the pen.
void tst_Raster::rectanglePenEdges()
{
    QFETCH(int, width);
    QImage image = blank(20, 18);
    {
        QPainter painter(&image);
        Raster::Canvas canvas(painter, 20, 18);
        // With the painter untransformed, the canvas reports that it can place whole pixels
        // exactly.
        QVERIFY(canvas.exact());
        canvas.pen = {QColor(kRed), width, ShapeTypes::psSolid};
        canvas.brush = {QColor(kBlue), ShapeTypes::bsSolid};
        canvas.rectangle({4, 4, 14, 12});
    }
    // For widths 1..4, lo is 0, -1, -1, -2 and hi is 1, 1, 2, 2; with a pen of 3, column 4 is
    // covered by columns 3..5, and the brush runs from column 6 up to, but not including, column
    // 12.
    const int lo = -width / 2;
    const int hi = lo + width; // exclusive
    QSet<QPoint> pen;
    QSet<QPoint> brush;
    // Goes over the box bounded by the pen's outer edges; pixels inside its inner edges belong to
    // the brush.
    for (int y = 4 + lo; y < 11 + hi; ++y) {
        for (int x = 4 + lo; x < 13 + hi; ++x) {
            const bool inside = x >= 4 + hi && x < 13 + lo && y >= 4 + hi && y < 11 + lo;
            (inside ? brush : pen).insert(QPoint(x, y));
        }
    }
    QCOMPARE(pixelsOf(image, kRed), pen);
    QCOMPARE(pixelsOf(image, kBlue), brush);
}

void tst_Raster::stippleIsAnchoredAtTheOrigin()
{
    QImage image = blank(24, 20);
    {
        QPainter painter(&image);
        Raster::Canvas canvas(painter, 24, 20);
        canvas.stipple(0x000000FF, Raster::Stipple25, {3, 5, 21, 17}); // red as 0x00BBGGRR
    }
    // Every pixel is checked, those outside the rectangle included, which must stay white.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool inQ = x >= 3 && x < 21 && y >= 5 && y < 17;
            // The pattern is indexed by x % 8 and y % 8 in the image, not relative to the
            // rectangle's corner at (3, 5), and bit 0x80 is the leftmost column of each group of
            // eight.
            const bool bit = Raster::Stipple25[y % 8] & (0x80 >> (x % 8));
            const QRgb expected = inQ && bit ? kRed : kWhite;
            QVERIFY2((image.pixel(x, y) | 0xFF000000u) == expected,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void tst_Raster::exactOnlyAtWholePixels()
{
    QImage image = blank(8, 8);
    QPainter painter(&image);
    QVERIFY(Raster::Canvas(painter, 8, 8).exact());
    // A whole-pixel translation keeps the pixels exact; a half-pixel shift or a scale does not.
    painter.translate(3, -2);
    QVERIFY(Raster::Canvas(painter, 8, 8).exact());
    painter.translate(0.5, 0);
    QVERIFY(!Raster::Canvas(painter, 8, 8).exact());
    painter.resetTransform();
    painter.scale(2, 2);
    QVERIFY(!Raster::Canvas(painter, 8, 8).exact());
}

QTEST_MAIN(tst_Raster)
#include "tst_Raster.moc"
