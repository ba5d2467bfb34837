// Where a figure's outline falls, pixel for pixel: the vertices and edges of
// the pointed kinds, wide and framed pens, the surface kept inside the outline
// and nothing drawn outside the figure or the control.
#include "Gpshape/ShapeGeometry.h"
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"
#include "support/ShapeImages.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace ShapeImages;

// Qt Test object whose private slots each run as a test; a slot ending in _data fills the rows
// that QFETCH and QTEST read in the slot of the same name without the suffix.
class tst_ShapeOutlines : public QObject
{
    Q_OBJECT

private slots:
    void arrowheadIsSolidBlackTriangle();
    void upTriangle41x33();
    void starPixelsOnVertices();
    void diamond41WithWideOutline();
    void opaqueRectangleWithWideOutline();
    void goldenPictures_data();
    void goldenPictures();
    void insideFramePen();
    void outlineEnclosesTheSurface_data();
    void outlineEnclosesTheSurface();
    void onlyFigureIsPainted();
    void degenerateGeometryDrawsWithoutError();
};

// Checks a 9×9 up triangle drawn with a solid black brush on an opaque surface. Every pixel must
// be black or ground, each row's black run must have no holes, and its ends must stay within one
// pixel of the ideal edges.
void tst_ShapeOutlines::arrowheadIsSolidBlackTriangle()
{
    // The results window's arrowhead.
    TManyShape s;
    s.resize(9, 9);
    s.setShape(TManyShape::gstTriangleUp);
    s.setSurfaceType(TManyShape::stBrushOpaque);
    s.setPattern(TManyShape::bsSolid);
    s.setForeColorRef(ColorRef::clBlack);
    const QImage img = render(s);
    const QString pic = picture(img);
    QCOMPARE(px(img, 4, 0), kBlack);
    QCOMPARE(px(img, 0, 8), kBlack);
    QCOMPARE(px(img, 8, 8), kBlack);
    for (int y = 0; y < 9; ++y) {
        // Row y of the triangle spans 4 - y/2 .. 4 + y/2; the edges take one
        // pixel or the other where they pass between two.
        int first = -1, last = -1;
        // first and last record the outermost black pixels of the row; first stays −1 until one is
        // seen.
        for (int x = 0; x < 9; ++x) {
            const QRgb c = px(img, x, y);
            QVERIFY2(c == kBlack || c == kGround, qPrintable(pic));
            if (c == kBlack) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        for (int x = first; x <= last; ++x)
            QVERIFY2(px(img, x, y) == kBlack, qPrintable(pic)); // solid
        // Worked: at y = 3 the ideal left edge is 4 − 1.5 = 2.5, so the first black pixel may be 2
        // or 3, and the last, around 5.5, may be 5 or 6. On even rows floor and ceil agree and
        // each end is fixed.
        QVERIFY2(first <= int(std::ceil(4 - y / 2.0)) && first >= int(std::floor(4 - y / 2.0)),
                 qPrintable(pic));
        QVERIFY2(last >= int(std::floor(4 + y / 2.0)) && last <= int(std::ceil(4 + y / 2.0)),
                 qPrintable(pic));
    }
    // The top corners lie outside the triangle; the alpha byte is forced to 0xFF so only the
    // colour is compared against kGround.
    QCOMPARE(img.pixel(0, 0) | 0xFF000000u, kGround);
    QCOMPARE(img.pixel(8, 0) | 0xFF000000u, kGround);
}

// Apart from the shape, the default settings apply: opaque surface, clear pattern, black outline
// and white back colour. The apex sits on the middle column 20 and the base along the last row.
void tst_ShapeOutlines::upTriangle41x33()
{
    TManyShape s;
    s.resize(41, 33);
    s.setShape(TManyShape::gstTriangleUp);
    const QImage img = render(s);
    const QString pic = picture(img);
    QVERIFY2(px(img, 20, 0) == kBlack, qPrintable(pic));
    QVERIFY2(px(img, 0, 32) == kBlack, qPrintable(pic));
    QVERIFY2(px(img, 40, 32) == kBlack, qPrintable(pic));
    for (int x = 0; x < 41; ++x)
        QCOMPARE(px(img, x, 32), kBlack); // the base
    // Only the apex pixel is black on row 0; its neighbours at 19 and 21 keep the ground.
    QCOMPARE(px(img, 19, 0), kGround);
    QCOMPARE(px(img, 21, 0), kGround);
    QCOMPARE(px(img, 20, 16), kWhite); // opaque: BackColor inside
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 40, 0), kGround);
    QCOMPARE(px(img, 0, 31), kGround);
    // Each row: ground, outline, white inside, outline, ground.
    for (int y = 2; y < 32; ++y) {
        // Rows start at 2, below the apex where both edges meet; row 32 is the base, checked
        // above.
        QString row;
        for (int x = 0; x < 41; ++x)
            row += px(img, x, y) == kBlack ? '#' : px(img, x, y) == kWhite ? '.' : ' ';
        // The pattern needs at least two black pixels per row, one run per edge, with any white
        // between them; the runs may touch where no inside shows.
        QVERIFY2(QRegularExpression(QStringLiteral("^ *#+\\.*#+ *$")).match(row).hasMatch(),
                 qPrintable(pic));
    }
}

// For the star and the polygon, every vertex that ShapeGeometry::starVertices computes for the
// default 25×25 figure must be an outline pixel.
void tst_ShapeOutlines::starPixelsOnVertices()
{
    for (const auto kind : {TManyShape::gstStar, TManyShape::gstPolyGon}) {
        TManyShape s;
        s.setShape(kind);
        // The polygon gets InVectorPercent 0, set after the shape; the star keeps its default of
        // 50.
        if (kind == TManyShape::gstPolyGon)
            s.setInVectorPercent(0);
        s.setSurfaceType(TManyShape::stBrushTransparent);
        const QImage img = render(s);
        // These bounds match the control's default 25×25 size, which this test leaves unchanged.
        const ShapeTypes::Bounds figure{0, 0, 25, 25};
        QPoint pts[ShapeTypes::MaxFigurePoints];
        // 10 and 90 are the Vectors and StartingAngle defaults. n is how many entries of pts were
        // written, at most MaxFigurePoints.
        const int n =
            ShapeGeometry::starVertices(figure, QPoint(), s.inVectorPercent(), 10, 90, pts);
        for (int i = 0; i < n; ++i)
            QVERIFY2(px(img, pts[i].x(), pts[i].y()) == kBlack, qPrintable(picture(img)));
        QCOMPARE(px(img, 12, 12), kGround); // transparent, bsClear: only the outline
        QCOMPARE(px(img, 12, 3), kGround);
    }
}

// A 41×41 diamond with a 2-px pen. The four vertices land one pixel in from the control's edges,
// the centre stays white and the corners keep the ground.
void tst_ShapeOutlines::diamond41WithWideOutline()
{
    TManyShape s;
    s.resize(41, 41);
    s.setShape(TManyShape::gstDiamond);
    s.setOutlineWidth(2);
    const QImage img = render(s);
    const QString pic = picture(img);
    for (const QPoint v : {QPoint(20, 1), QPoint(39, 20), QPoint(20, 39), QPoint(1, 20)})
        QVERIFY2(px(img, v.x(), v.y()) == kBlack, qPrintable(pic));
    QCOMPARE(px(img, 20, 20), kWhite);
    QCOMPARE(px(img, 0, 0), kGround);
    QCOMPARE(px(img, 40, 0), kGround);
    QCOMPARE(px(img, 0, 40), kGround);
    // The 2-px pen: two pixels across each axis-aligned crossing of the outline.
    int blackOnMiddleRow = 0;
    for (int x = 0; x < 41; ++x)
        blackOnMiddleRow += px(img, x, 20) == kBlack;
    QVERIFY2(blackOnMiddleRow >= 4 && blackOnMiddleRow <= 6, qPrintable(pic));
    for (int i = 0; i < 41; ++i) { // right of and below the figure rectangle's pen
        QCOMPARE(px(img, 40, i), kGround);
        QCOMPARE(px(img, i, 40), kGround);
    }
}

void tst_ShapeOutlines::opaqueRectangleWithWideOutline()
{
    // 20 x 20, OutlineWidth 2, stBrushOpaque, bsClear, default colours: the
    // figure rectangle (1,1,19,19); outline lines on 1 and 18, the 2-px pen
    // centred on them (leaning up/left): frame 0..1 and 17..18, white 2..16.
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineWidth(2);
    const QImage img = render(s);
    const QString pic = picture(img);
    auto inFrame = [](int v) { return v == 0 || v == 1 || v == 17 || v == 18; };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            QRgb expected;
            // This check must come first: (19, 0) would otherwise be taken as frame through y = 0.
            // Column and row 19 lie past the pen's far band at 17..18.
            if (x == 19 || y == 19)
                expected = kGround;
            else if (inFrame(x) || inFrame(y))
                expected = kBlack;
            else
                expected = kWhite;
            QVERIFY2(px(img, x, y) == expected,
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y) + pic));
        }
    }
}

void tst_ShapeOutlines::goldenPictures_data()
{
    // Each row holds the shape kind by enumerator name, the control size, the pen width, and the
    // exact picture expected from picture(): a newline before each row, '#' for the outline and a
    // space for ground.
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("outline");
    QTest::addColumn<QString>("expected");
    // Transparent surface, bsClear: the outline alone, every pixel placed by
    // the raster surface (Bresenham lines with their tie rule; Zingl's ellipse).
    QTest::newRow("arrowhead outline") << QByteArray("gstTriangleUp") << QSize(9, 9) << 1
                                       << QStringLiteral("\n    #    "
                                                         "\n   ##    "
                                                         "\n   # #   "
                                                         "\n  #  #   "
                                                         "\n  #   #  "
                                                         "\n #    #  "
                                                         "\n #     # "
                                                         "\n#      # "
                                                         "\n#########");
    QTest::newRow("circle 6x7") << QByteArray("gstCircle") << QSize(6, 7) << 1
                                << QStringLiteral("\n  ##  "
                                                  "\n #  # "
                                                  "\n#    #"
                                                  "\n#    #"
                                                  "\n#    #"
                                                  "\n #  # "
                                                  "\n  ##  ");
    // With the 2-px pen the last row and column stay blank, as column and row 19 do for the wide
    // rectangle above.
    QTest::newRow("circle 9x9 w2") << QByteArray("gstCircle") << QSize(9, 9) << 2
                                   << QStringLiteral("\n  ####   "
                                                     "\n ######  "
                                                     "\n###  ### "
                                                     "\n##    ## "
                                                     "\n##    ## "
                                                     "\n###  ### "
                                                     "\n ######  "
                                                     "\n  ####   "
                                                     "\n         ");
    QTest::newRow("rectangle 5x4") << QByteArray("gstRectangle") << QSize(5, 4) << 1
                                   << QStringLiteral("\n#####"
                                                     "\n#   #"
                                                     "\n#   #"
                                                     "\n#####");
}

// Renders each row's shape with a transparent surface and the default clear pattern, so only the
// pen reaches the image. The whole picture string is then compared at once.
void tst_ShapeOutlines::goldenPictures()
{
    QFETCH(QByteArray, kind);
    QFETCH(QSize, size);
    QFETCH(int, outline);
    QFETCH(QString, expected);
    TManyShape s;
    s.resize(size);
    // kindNamed turns the row's enumerator name into the shape kind.
    s.setShape(kindNamed(kind.constData()));
    s.setOutlineWidth(outline);
    s.setSurfaceType(TManyShape::stBrushTransparent);
    QCOMPARE(picture(render(s)), expected);
}

void tst_ShapeOutlines::insideFramePen()
{
    // psInsideFrame keeps a wide outline inside the rectangle given.
    TManyShape s;
    s.resize(20, 20);
    s.setOutlineWidth(3);
    s.setOutlineStyle(TManyShape::psInsideFrame);
    const QImage img = render(s);
    // Figure rectangle (1, 1, 18, 18): the 3-px pen inside it, 1..3 and 15..17.
    for (int i = 0; i < 20; ++i) {
        // Column 0, row 0, column 18 and row 19 all lie outside the figure rectangle (1, 1, 18,
        // 18), so they must keep the ground.
        QCOMPARE(px(img, 0, i), kGround);
        QCOMPARE(px(img, i, 0), kGround);
        QCOMPARE(px(img, 18, i), kGround);
        QCOMPARE(px(img, i, 19), kGround);
    }
    QCOMPARE(px(img, 1, 1), kBlack);
    // Across row 10 the left band ends at 3 and the opaque white surface begins at 4; the right
    // band starts at 15, with white at 14.
    QCOMPARE(px(img, 3, 10), kBlack);
    QCOMPARE(px(img, 4, 10), kWhite);
    QCOMPARE(px(img, 17, 17), kBlack);
    QCOMPARE(px(img, 15, 10), kBlack);
    QCOMPARE(px(img, 14, 10), kWhite);
}

void tst_ShapeOutlines::outlineEnclosesTheSurface_data()
{
    // Nine kinds, three pen widths and two device pixel ratios give 54 rows, named like "gstStar
    // w2 2x".
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("dpr");
    for (const char *kind :
         {"gstRectangle", "gstRoundRect", "gstEllipse", "gstDiamond", "gstStar", "gstTriangleLeft",
          "gstTriangleRight", "gstTriangleUp", "gstTriangleDown"}) {
        for (int outline : {1, 2, 3}) {
            for (int dpr : {1, 2})
                QTest::addRow("%s w%d %dx", kind, outline, dpr)
                    << QByteArray(kind) << outline << dpr;
        }
    }
}

// Whatever the surface paints lies inside the outline: no pixel of the fore
// colour touches what lay beneath.
void tst_ShapeOutlines::outlineEnclosesTheSurface()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, outline);
    QFETCH(int, dpr);
    // Red is the fore colour of the solid pattern, and surface pixels are found by that colour
    // alone. The black outline and the white back colour are never taken for surface.
    const QRgb red = qRgb(255, 0, 0);
    // Each row is checked at four sizes, odd and even, down to 6×7.
    for (const QSize size : {QSize(41, 33), QSize(25, 25), QSize(12, 17), QSize(6, 7)}) {
        TManyShape s;
        s.resize(size);
        s.setShape(kindNamed(kind.constData()));
        s.setOutlineWidth(outline);
        s.setPattern(TManyShape::bsSolid);
        s.setForeColorRef(ColorRef::clRed);
        // At dpr 2 the image has twice the pixels each way, so the neighbour test runs on device
        // pixels.
        const QImage img = render(s, dpr);
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (px(img, x, y) != red)
                    continue;
                // Each red pixel's four neighbours inside the image must not be ground, since red
                // beside ground would be surface reaching past the outline. Neighbours off the
                // image are skipped.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = QPoint(x, y) + d;
                    QVERIFY2(!img.rect().contains(n) || px(img, n.x(), n.y()) != kGround,
                             qPrintable(QStringLiteral("%1x%2 at (%3,%4)")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
}

// The control is rendered through its parent rather than alone, so the test sees what shows
// through around the circle.
void tst_ShapeOutlines::onlyFigureIsPainted()
{
    // A parent with a known background and a sibling painted before the
    // control: both show through wherever the figure is not.
    QWidget parent;
    parent.resize(40, 40);
    parent.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(kGround));
    parent.setPalette(pal);
    QWidget sibling(&parent);
    sibling.setGeometry(0, 0, 20, 40);
    sibling.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    sibling.setPalette(red);
    // Created after the sibling, the control is stacked above it and drawn over the sibling's red
    // half.
    TManyShape s(&parent);
    s.setGeometry(5, 5, 30, 30);
    s.setShape(TManyShape::gstCircle);
    QImage img(40, 40, QImage::Format_RGB32);
    // Blue appears nowhere in the scene, so any pixel that render left untouched fails the
    // comparisons below.
    img.fill(Qt::blue);
    parent.render(&img);
    // (6,6) and (33,6) are inside the control's 30×30 rectangle but outside the circle: x = 6 is
    // over the sibling (0..19) and x = 33 over the parent. (20,5) is the circle's top, on the
    // control's first row and centre column 5 + 15.
    QCOMPARE(px(img, 6, 6), qRgb(255, 0, 0)); // sibling beneath the corner
    QCOMPARE(px(img, 33, 6), kGround);        // parent beneath the corner
    QCOMPARE(px(img, 20, 20), kWhite);        // opaque circle
    QCOMPARE(px(img, 20, 5), kBlack);         // its outline
}

// Tiny controls, shadows without area, negative radii and widths: drawn as
// computed, without error, and nothing outside the control.
void tst_ShapeOutlines::degenerateGeometryDrawsWithoutError()
{
    // The loop walks every enumerator of the shape type; the final count ties the total to 13
    // kinds.
    const auto kinds = QMetaEnum::fromType<TManyShape::TGPShapeType>();
    // A 3×3 blue picture is given to each control, so the image surface has something to tile.
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    int painted = 0;
    // The sizes run from 0×0, which has no area at all, up to 7×6.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 5), QSize(3, 3), QSize(7, 6)}) {
        for (int k = 0; k < kinds.keyCount(); ++k) {
            for (const int outline : {-2, 0, 1, 5}) {
                for (const int surface : {0, 1, 2, 3, 4, 5}) {
                    TManyShape s;
                    s.resize(size);
                    s.setShape(TManyShape::TGPShapeType(kinds.value(k)));
                    s.setOutlineWidth(outline);
                    s.setSurfaceType(TManyShape::TSurfaceType(surface));
                    s.setPattern(TManyShape::TBrushStyle(surface % 8));
                    s.setOutlineStyle(TManyShape::TPenStyle(k % 7));
                    // The loop indices give each combination a different setting. RoundPerc runs
                    // −60, −20, 20, 60, 100, 140 over the six surfaces. ShadowDepth is half the
                    // width: 0 for 0×0 and 1×1, 1 for 2×5 and 3×3, and 3 for 7×6.
                    s.setRoundPerc(-60 + 40 * surface);
                    s.setImage(picture);
                    s.setBackColorRef(ColorRef::clBtnFace);
                    s.setShadowDepth(size.width() / 2);
                    // 1 + (k + surface) % 4 always lies in 1..4, so ordinal 0 is never set here.
                    s.setShadowOrient(TManyShape::TShadowOrient(1 + (k + surface) % 4));
                    // outline & 3 is 2 for −2 (two's complement), 0 for 0, and 1 for both 1 and 5.
                    // Outline 0 therefore always gets fill 0, and the other widths cycle through
                    // surface % 3.
                    s.setShadowFill(TManyShape::TShadowFill(outline & 3 ? surface % 3 : 0));
                    for (const qreal dpr : {1.0, 2.0}) {
                        // The target is 16×16 logical pixels, or 32×32 device pixels at dpr 2.
                        // That leaves room on every side of the largest control, 7×6 at offset 4.
                        QImage target(qRound(16 * dpr), qRound(16 * dpr), QImage::Format_RGB32);
                        target.setDevicePixelRatio(dpr);
                        target.fill(kGround);
                        {
                            // The painter lives in its own block so that it ends, and finishes
                            // painting, before the pixels are read.
                            QPainter p(&target);
                            p.translate(4, 4);
                            // The clip limits painting to the control's rectangle at the
                            // translated origin.
                            p.setClipRect(QRect(QPoint(0, 0), s.size()));
                            s.paintTo(p);
                        }
                        // Nothing outside the control's rectangle.
                        const QRect inside(QPoint(4, 4) * dpr, s.size() * dpr);
                        for (int y = 0; y < target.height(); ++y) {
                            for (int x = 0; x < target.width(); ++x) {
                                if (inside.contains(x, y) || px(target, x, y) == kGround)
                                    continue;
                                QFAIL(
                                    qPrintable(QStringLiteral("%1x%2 %3 w%4 st%5 dpr%6 at (%7,%8)")
                                                   .arg(size.width())
                                                   .arg(size.height())
                                                   .arg(kinds.key(k))
                                                   .arg(outline)
                                                   .arg(surface)
                                                   .arg(dpr)
                                                   .arg(x)
                                                   .arg(y)));
                            }
                        }
                        // Counted once per finished render, so the total shows that no combination
                        // was skipped.
                        ++painted;
                    }
                }
            }
        }
    }
    // 5 sizes × 13 kinds × 4 widths × 6 surfaces × 2 ratios = 3120 renders.
    QCOMPARE(painted, 5 * 13 * 4 * 6 * 2);
}

QTEST_MAIN(tst_ShapeOutlines)
#include "tst_shapeoutlines.moc"
