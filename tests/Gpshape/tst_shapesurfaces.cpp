// What fills a figure: gradients, stipples, hatches, dotted outlines' gaps,
// the ellipse's fore tools, stippled shadows and picture tiles, and the
// crispness of all of it at a device pixel ratio above 1.
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"
#include "support/ShapeImages.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace ShapeImages;

class tst_ShapeSurfaces : public QObject
{
    Q_OBJECT

private slots:
    void gradientGreyLevels_data();
    void gradientGreyLevels();
    void stippleSurfaces_data();
    void stippleSurfaces();
    void dottedOutlineShowsWhatLayBeneath();
    void dottedGapsTakeASolidBrush();
    void hatchGapsStayUntouched();
    void ellipseForeToolsFillTheEllipse();
    void shadowStipple();
    void pictureTilesFromTheOrigin();
    void highDpiIsCrisp_data();
    void highDpiIsCrisp();
};

void tst_ShapeSurfaces::gradientGreyLevels_data()
{
    // Each row holds the control's height and the grey level expected on each row, from top to
    // bottom.
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("levels");
    QList<int> full;
    for (int y = 0; y < 256; ++y)
        full << 255 - y;
    // The levels fit 256·(H − y − ½)/H, truncated. H = 4, y = 0 gives 224, and each row is 64
    // less. H = 256 gives 255 − y, and H = 1 gives 128.
    QTest::newRow("256 high") << 256 << full;
    QTest::newRow("4 high") << 4 << QList<int>{224, 160, 96, 32};
    QTest::newRow("1 high") << 1 << QList<int>{128};
}

void tst_ShapeSurfaces::gradientGreyLevels()
{
    QFETCH(int, height);
    QFETCH(QList<int>, levels);
    TManyShape s;
    // Five columns wide; each row must be one flat grey, running from the white BackColor at the
    // top toward the black GradientToColor at the bottom.
    s.resize(5, height);
    s.setSurfaceType(TManyShape::stGradientFill);
    s.setFillDirection(TManyShape::gdUp);
    s.setBackColorRef(ColorRef::clWhite);
    s.setGradientToColorRef(ColorRef::clBlack);
    s.setOutlineStyle(TManyShape::psClear); // the outline would cover rows 0 and H-1
    const QImage img = render(s);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 5; ++x)
            QCOMPARE(px(img, x, y), qRgb(levels[y], levels[y], levels[y]));
    }
    // gdDown turns it round; gdLeft runs left to right.
    s.setFillDirection(TManyShape::gdDown);
    const QImage down = render(s);
    // With gdDown the top row takes 255 minus the first level: for H = 4 that is 255 − 224 = 31.
    QCOMPARE(px(down, 2, 0), qRgb(255 - levels[0], 255 - levels[0], 255 - levels[0]));
    // The control is turned on its side, height × 5, so column x must match row x of the upward
    // gradient.
    s.resize(height, 5);
    s.setFillDirection(TManyShape::gdLeft);
    const QImage left = render(s);
    for (int x = 0; x < height; ++x)
        QCOMPARE(px(left, x, 2), qRgb(levels[x], levels[x], levels[x]));
}

void tst_ShapeSurfaces::stippleSurfaces_data()
{
    // Each row holds a stipple surface, the back colour ref it stipples, and the shape.
    QTest::addColumn<int>("surface");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("50% black") << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clBlack
                               << QByteArray("gstRectangle");
    QTest::newRow("50% white") << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clWhite
                               << QByteArray("gstRectangle");
    QTest::newRow("25% black") << int(TManyShape::stBrush25PercentOpaque) << ColorRef::clBlack
                               << QByteArray("gstRectangle");
    QTest::newRow("50% black circle")
        << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clBlack << QByteArray("gstCircle");
    QTest::newRow("50% red") << int(TManyShape::stBrush50PercentOpaque) << ColorRef::clRed
                             << QByteArray("gstRectangle");
}

void tst_ShapeSurfaces::stippleSurfaces()
{
    QFETCH(int, surface);
    QFETCH(quint32, color);
    QFETCH(QByteArray, kind);
    TManyShape s;
    s.resize(20, 20);
    s.setShape(kindNamed(kind.constData()));
    s.setSurfaceType(TManyShape::TSurfaceType(surface));
    s.setBackColorRef(color);
    const QRgb ground = qRgb(90, 200, 255);
    const QImage img = render(s, 1.0, ground);
    const QString pic = picture(img);
    // Converts the ref to QRgb, with red in the low byte.
    const QRgb c = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    // Stipple bits combine with what lies beneath by AND. Red (255,0,0) over the ground
    // (90,200,255) gives (90,0,0); black gives black, and white leaves the ground.
    const QRgb anded = (ground & c) | 0xFF000000u;
    const bool circle = kind == "gstCircle";
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) {
            // Circle pixels farther than 7.5 from the centre (9.5, 9.5) are skipped, since the
            // outline may cover them.
            if (circle && (x - 9.5) * (x - 9.5) + (y - 9.5) * (y - 9.5) > 7.5 * 7.5)
                continue; // near the outline
            // At 50 % a bit is set wherever x + y is even; at 25 % only where x and y are both
            // even, one pixel in four.
            const bool bit = surface == TManyShape::stBrush50PercentOpaque
                                 ? (x + y) % 2 == 0
                                 : x % 2 == 0 && y % 2 == 0;
            QVERIFY2(px(img, x, y) == (bit ? anded : ground),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y) + pic));
        }
    }
    if (!circle) { // only the outline remains besides
        for (int i = 0; i < 20; ++i)
            QCOMPARE(px(img, i, 0), kBlack);
    } else {
        QCOMPARE(px(img, 0, 0), ground);
    }
}

void tst_ShapeSurfaces::dottedOutlineShowsWhatLayBeneath()
{
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineStyle(TManyShape::psDot);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setPattern(TManyShape::bsClear);
    const QImage img = render(s);
    // From the top-right corner leftwards: three on, three off.
    QString top;
    // Any colour other than black or ground becomes '?', which fails the comparison.
    for (int x = 19; x >= 8; --x)
        top += px(img, x, 0) == kBlack ? '#' : px(img, x, 0) == kGround ? ' ' : '?';
    QCOMPARE(top, QStringLiteral("###   ###   "));
    // All four edges, 20 pixels each, may hold only black or ground, with at least one of each.
    int black = 0, beneath = 0;
    for (int i = 0; i < 20; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 19), QPoint(0, i), QPoint(19, i)}) {
            const QRgb c = px(img, p.x(), p.y());
            QVERIFY(c == kBlack || c == kGround);
            (c == kBlack ? black : beneath)++;
        }
    }
    QVERIFY(black > 0 && beneath > 0);
    // With a transparent surface and a clear pattern, nothing inside the outline is painted.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            QCOMPARE(px(img, x, y), kGround);

    // The same on a circle.
    s.setShape(TManyShape::gstCircle);
    const QImage circle = render(s);
    QCOMPARE(circle.size(), QSize(20, 20));
    int ring = 0, gaps = 0;
    for (int y = 0; y < 20; ++y) {
        // Column 10 holds no white anywhere, so the transparent surface paints no BackColor inside
        // the circle.
        QCOMPARE(px(circle, 10, y) == kWhite, false);
        for (int x = 0; x < 20; ++x)
            ring += px(circle, x, y) == kBlack;
    }
    // Counts ground pixels in column 0 on the upper half and in column 19 on the lower half.
    for (int y = 0; y < 20; ++y)
        gaps += px(circle, y < 10 ? 0 : 19, y) == kGround;
    QVERIFY(ring > 20 && ring < 50);
    QVERIFY(gaps > 0);
}

void tst_ShapeSurfaces::dottedGapsTakeASolidBrush()
{
    // Under a solid brush the gaps of a dotted pen are painted in the brush
    // colour; the outline pass (clear brush) leaves them so.
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineStyle(TManyShape::psDot);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setPattern(TManyShape::bsSolid);
    s.setForeColorRef(ColorRef::clRed);
    const QImage img = render(s);
    const QRgb red = qRgb(255, 0, 0);
    QString top;
    for (int x = 19; x >= 8; --x)
        top += px(img, x, 0) == kBlack ? '#' : px(img, x, 0) == red ? 'r' : '?';
    // Same three-on, three-off rhythm as the clear-brush case, but the off pixels are red.
    QCOMPARE(top, QStringLiteral("###rrr###rrr"));
    QCOMPARE(px(img, 10, 10), red);

    // A rounded rectangle sets the background mode transparent before both
    // drawings: there the gaps show what lay beneath.
    s.setShape(TManyShape::gstRoundRect);
    // With RoundPerc 0 the top row is compared against the same dot pattern as the plain
    // rectangle's.
    s.setRoundPerc(0);
    const QImage round = render(s);
    QString roundTop;
    for (int x = 19; x >= 8; --x)
        roundTop += px(round, x, 0) == kBlack ? '#' : px(round, x, 0) == kGround ? ' ' : '?';
    QCOMPARE(roundTop, QStringLiteral("###   ###   "));
}

void tst_ShapeSurfaces::hatchGapsStayUntouched()
{
    TManyShape s;
    s.resize(24, 24);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setForeColorRef(ColorRef::clRed);
    // All six hatch styles are drawn over a transparent surface. Inside the outline every pixel
    // must be red hatch or untouched ground, and gaps must outnumber lines.
    for (const auto hatch :
         {TManyShape::bsHorizontal, TManyShape::bsVertical, TManyShape::bsFDiagonal,
          TManyShape::bsBDiagonal, TManyShape::bsCross, TManyShape::bsDiagCross}) {
        s.setPattern(hatch);
        const QImage img = render(s);
        int lines = 0, gaps = 0;
        for (int y = 1; y < 23; ++y) {
            for (int x = 1; x < 23; ++x) {
                const QRgb c = px(img, x, y);
                QVERIFY(c == qRgb(255, 0, 0) || c == kGround);
                (c == kGround ? gaps : lines)++;
            }
        }
        // The message names the failing style by its ordinal.
        QVERIFY2(lines > 0 && gaps > lines, qPrintable(QString::number(hatch)));
    }
}

void tst_ShapeSurfaces::ellipseForeToolsFillTheEllipse()
{
    // Transparent surface, solid fore brush: the ellipse's region filled with
    // ForeColor, the outline over it; outside untouched.
    TManyShape s;
    s.resize(30, 20);
    s.setShape(TManyShape::gstEllipse);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    s.setPattern(TManyShape::bsSolid);
    s.setForeColorRef(ColorRef::clRed);
    const QImage img = render(s);
    const QString pic = picture(img);
    const QRgb red = qRgb(255, 0, 0);
    QCOMPARE(px(img, 15, 10), red);
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 29, 19), kGround);
    for (int y = 0; y < 20; ++y) {
        QString row;
        for (int x = 0; x < 30; ++x) {
            const QRgb c = px(img, x, y);
            row += c == kBlack ? '#' : c == red ? 'r' : c == kGround ? ' ' : '?';
        }
        // Every row, including the top and bottom ones, must show at least two black pixels with
        // only red between them, so an all-ground row fails.
        QVERIFY2(QRegularExpression(QStringLiteral("^ *#+r*#+ *$")).match(row).hasMatch(),
                 qPrintable(row + pic));
        // Each row must read the same reversed: the 30-wide ellipse is symmetric about x = 14.5.
        QString mirrored = row;
        std::reverse(mirrored.begin(), mirrored.end());
        QCOMPARE(row, mirrored); // symmetric
    }
}

void tst_ShapeSurfaces::shadowStipple()
{
    // A 50 % shadow of a rectangle: the stipple over the shadow rectangle,
    // without a clip; then the figure over it.
    TManyShape s;
    s.resize(20, 20);
    s.setShadowDepth(4);
    s.setShadowOrient(TManyShape::soLowerRight);
    s.setShadowFill(TManyShape::sf50Percent);
    const QImage img = render(s);
    // Figure (0,0,16,16), shadow (4,4,20,20).
    QCOMPARE(px(img, 8, 8), kWhite);
    // Rows 16..19 lie below the figure. The shadow stipple covers x = 4..19 there: black (the
    // default shadow colour) where x + y is even, ground in the gaps.
    for (int y = 16; y < 20; ++y)
        for (int x = 4; x < 20; ++x)
            QCOMPARE(px(img, x, y), (x + y) % 2 == 0 ? kBlack : kGround);
    // (0,19) and (19,0) lie outside both the figure and the shadow.
    QCOMPARE(px(img, 0, 19), kGround);
    QCOMPARE(px(img, 19, 0), kGround);

    // A solid shadow has a black edge whatever ShadowColor is.
    s.setShadowFill(TManyShape::sfSolid);
    s.setShadowColorRef(ColorRef::clRed);
    const QImage solid = render(s);
    // The shadow's last pixel is black even with a red ShadowColor. The pixel just inside it is
    // red, and x = 3 lies left of the shadow.
    QCOMPARE(px(solid, 19, 19), kBlack);
    QCOMPARE(px(solid, 18, 18), qRgb(255, 0, 0));
    QCOMPARE(px(solid, 3, 19), kGround);
}

void tst_ShapeSurfaces::pictureTilesFromTheOrigin()
{
    // Each of the six picture pixels has its own colour, (40x, 50y, 7), so a wrong tile offset
    // shows up.
    QImage pic(2, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            pic.setPixel(x, y, qRgba(40 * x, 50 * y, 7, 255));
    pic.setPixel(1, 1, qRgba(10, 20, 30, 0)); // copied opaquely
    TManyShape s;
    s.resize(7, 8);
    s.setSurfaceType(TManyShape::stBrushImage);
    // psClear keeps the outline off the edge pixels, so all 7×8 pixels come from the picture.
    s.setOutlineStyle(TManyShape::psClear);
    s.setImage(pic);
    const QImage img = render(s);
    // Tiles start at the control's origin, so pixel (x, y) takes picture pixel (x % 2, y % 3),
    // compared on red, green and blue only. For example, (5,7) maps to (1,1), the alpha-0 pixel,
    // which still shows its (10,20,30).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x)
            QCOMPARE(qRgb(qRed(px(img, x, y)), qGreen(px(img, x, y)), qBlue(px(img, x, y))),
                     qRgb(qRed(pic.pixel(x % 2, y % 3)), qGreen(pic.pixel(x % 2, y % 3)),
                          qBlue(pic.pixel(x % 2, y % 3))));
    // An empty picture paints nothing; the outline still comes.
    s.clearImage();
    s.setOutlineStyle(TManyShape::psSolid);
    const QImage empty = render(s);
    QCOMPARE(px(empty, 3, 3), kGround);
    QCOMPARE(px(empty, 0, 0), kBlack);
}

void tst_ShapeSurfaces::highDpiIsCrisp_data()
{
    // Eleven kinds, two pen widths and two fills give 44 rows. The fills are an opaque surface
    // with a clear pattern, and a transparent surface with a solid red pattern.
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("pattern");
    for (const char *kind :
         {"gstRectangle", "gstSquare", "gstRoundRect", "gstEllipse", "gstCircle", "gstDiamond",
          "gstStar", "gstTriangleLeft", "gstTriangleRight", "gstTriangleUp", "gstTriangleDown"}) {
        for (int outline : {1, 2}) {
            QTest::addRow("%s w%d opaque", kind, outline)
                << QByteArray(kind) << outline << int(TManyShape::stBrushOpaque)
                << int(TManyShape::bsClear);
            QTest::addRow("%s w%d solid", kind, outline)
                << QByteArray(kind) << outline << int(TManyShape::stBrushTransparent)
                << int(TManyShape::bsSolid);
        }
    }
}

void tst_ShapeSurfaces::highDpiIsCrisp()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, outline);
    QFETCH(int, surface);
    QFETCH(int, pattern);
    TManyShape s;
    s.resize(33, 25);
    s.setShape(kindNamed(kind.constData()));
    s.setOutlineWidth(outline);
    s.setSurfaceType(TManyShape::TSurfaceType(surface));
    s.setPattern(TManyShape::TBrushStyle(pattern));
    s.setForeColorRef(ColorRef::clRed);
    // Renders once at dpr 1 and once at dpr 2; the 2× image is 66×50 device pixels.
    const QImage one = render(s);
    const QImage two = render(s, 2.0);
    QCOMPARE(two.size(), QSize(2 * s.width(), 2 * s.height()));
    const QRgb red = qRgb(255, 0, 0);
    // No antialiasing: only the figure's own colours and the ground.
    int differing = 0;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            // Any blended colour fails here, since only black, white, red and ground are allowed.
            const QRgb c = px(two, x, y);
            QVERIFY2(c == kBlack || c == kWhite || c == red || c == kGround,
                     qPrintable(QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(c, 0, 16)));
            // Each 2× pixel is compared with the 1× pixel it doubles, at (x / 2, y / 2).
            differing += c != px(one, x / 2, y / 2);
        }
    }
    // The same figure at twice the resolution: it may differ only along edges.
    QVERIFY2(differing < two.width() * two.height() / 8, qPrintable(QString::number(differing)));
    // Axis-aligned figures are exactly the 1x pixels doubled.
    if (kind == "gstRectangle" || kind == "gstSquare")
        QCOMPARE(differing, 0);
}

QTEST_MAIN(tst_ShapeSurfaces)
#include "tst_shapesurfaces.moc"
