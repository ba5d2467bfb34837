// Painting the program's 145 shape figures (the bank's mix of kinds and settings, until
// the real bank lands), at device pixel ratio 1 and 2.
//
//   bench_manyshape                 all benchmarks
//   bench_manyshape paintFigures    only the control's paintTo(), 145 times
//   bench_manyshape renderWidgets   the same through Qt's widget painting
//
// With MANYSHAPE_MONTAGE=/path/file.png the function montage() also writes a
// picture of every kind and surface at 1x and 2x (skipped otherwise).
#include "Gpshape/ShapeGeometry.h"
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"

#include <QElapsedTimer>
#include <QMetaEnum>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A fixed pseudo-random sequence, so every run paints the same figures.
struct Lcg
{
    quint32 state;
    quint32 next()
    {
        // A linear congruential step; unsigned arithmetic wraps it modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, whose cycles in a power-of-two generator like this one are short.
        return state >> 8;
    }
    // n must be positive; the result lies in 0..n-1.
    int below(int n) { return int(next() % quint32(n)); }
};

template <typename T> void shuffle(std::vector<T> &v, Lcg &rng)
{
    // Fisher–Yates from the back: each position i swaps with a drawn index in 0..i.
    for (int i = int(v.size()) - 1; i > 0; --i)
        std::swap(v[i], v[rng.below(i + 1)]);
}

// Equals the sum of the kind counts in buildMix (61+31+26+13+5+4+3+2), which the assertion there
// checks.
constexpr int kFigures = 145;
constexpr int kCellW = 52;
constexpr int kCellH = 36;
// 52 x 36 px cells, 15 per row: 145 figures fill 10 rows, the last row holding 10.
constexpr int kColumns = 15;

// The mix: kinds, surfaces, patterns, outline widths and styles in use.
void buildMix(QWidget *parent, std::vector<TManyShape *> &shapes)
{
    // Fixed seed, so every run builds the same sizes, kinds and settings.
    Lcg rng{20240611u};
    const std::pair<TManyShape::TGPShapeType, int> kinds[] = {
        {TManyShape::gstCircle, 61},      {TManyShape::gstTriangleUp, 31},
        {TManyShape::gstSquare, 26},      {TManyShape::gstRectangle, 13},
        {TManyShape::gstDiamond, 5},      {TManyShape::gstTriangleRight, 4},
        {TManyShape::gstTriangleLeft, 3}, {TManyShape::gstTriangleDown, 2},
    };
    std::vector<TManyShape::TGPShapeType> kindList;
    for (const auto &[kind, count] : kinds)
        kindList.insert(kindList.end(), count, kind);
    shuffle(kindList, rng);
    Q_ASSERT(int(kindList.size()) == kFigures);

    // Five dotted outlines (width 1, transparent, bsClear); among the other
    // 140: 16 opaque surfaces, 52 solid patterns, 45 outlines of width 2.
    std::vector<int> order(kFigures);
    for (int i = 0; i < kFigures; ++i)
        order[i] = i;
    shuffle(order, rng);
    std::vector<bool> dotted(kFigures), opaque(kFigures), solid(kFigures), wide(kFigures);
    for (int i = 0; i < 5; ++i)
        dotted[order[i]] = true;
    // The other 140, after the five dotted ones. Opaque, solid and wide are drawn only from these,
    // so the dotted figures stay transparent, clear and 1 px wide, as mixIsTheProgramsMix checks.
    std::vector<int> rest(order.begin() + 5, order.end());
    // A fresh shuffle before each trait makes the three sets independent of one another.
    shuffle(rest, rng);
    for (int i = 0; i < 16; ++i)
        opaque[rest[i]] = true;
    shuffle(rest, rng);
    for (int i = 0; i < 52; ++i)
        solid[rest[i]] = true;
    shuffle(rest, rng);
    for (int i = 0; i < 45; ++i)
        wide[rest[i]] = true;

    for (int i = 0; i < kFigures; ++i) {
        auto *s = new TManyShape(parent);
        // below(44) yields 0..43, hence 6..49; likewise 6..33 for the height.
        int w = 6 + rng.below(44); // 6..49
        int h = 6 + rng.below(28); // 6..33
        // The first two figures are pinned to the smallest and largest size, so both extremes are
        // always painted.
        if (i == 0)
            w = h = 6;
        if (i == 1) {
            w = 49;
            h = 33;
        }
        // Only from the third figure on, so figure 1 keeps 49 x 33 even if its kind is square.
        if (ShapeGeometry::isSquareKind(kindList[i]) && i > 1)
            w = h = std::min(w, h); // the bank's squares are square
        // Position within its cell: i = 16 falls in column 1, row 1, at (53, 37).
        s->setGeometry((i % kColumns) * kCellW + 1, (i / kColumns) * kCellH + 1, w, h);
        s->setShape(kindList[i]);
        s->setSurfaceType(opaque[i] ? TManyShape::stBrushOpaque : TManyShape::stBrushTransparent);
        s->setPattern(solid[i] ? TManyShape::bsSolid : TManyShape::bsClear);
        s->setOutlineWidth(wide[i] ? 2 : 1);
        if (dotted[i])
            s->setOutlineStyle(TManyShape::psDot);
        // Every third figure (i = 0, 3, 6, ...) gets white, the rest black.
        s->setForeColorRef(i % 3 ? ColorRef::clBlack : ColorRef::clWhite);
        s->setRoundPerc(i % 2 ? 25 : 50);
        shapes.push_back(s);
    }
}

QSize mixSize()
{
    // Rounds rows up: 15 * 52 = 780 wide, 10 * 36 = 360 tall.
    return QSize(kColumns * kCellW, ((kFigures + kColumns - 1) / kColumns) * kCellH);
}

} // namespace

class bench_manyshape : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mixIsTheProgramsMix();
    void paintFigures_data();
    void paintFigures();
    void renderWidgets_data();
    void renderWidgets();
    void withinAFrame();
    void montage();

private:
    // Owns the parent widget, and through Qt's parent–child ownership every figure; m_shapes only
    // points at them.
    std::unique_ptr<QWidget> m_parent;
    std::vector<TManyShape *> m_shapes;
};

void bench_manyshape::initTestCase()
{
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(mixSize());
    m_parent->setAutoFillBackground(true);
    QPalette pal;
    // The area's background colour, also used to fill the image in paintFigures.
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    m_parent->setPalette(pal);
    buildMix(m_parent.get(), m_shapes);
    // A first paint settles the square kinds' own width adjustment.
    QImage warm(mixSize(), QImage::Format_ARGB32_Premultiplied);
    // The warm-up image is thrown away.
    m_parent->render(&warm);
}

void bench_manyshape::mixIsTheProgramsMix()
{
    QCOMPARE(int(m_shapes.size()), 145);
    // Counts the figures that satisfy the predicate.
    auto count = [&](auto pred) {
        return int(std::count_if(m_shapes.begin(), m_shapes.end(), pred));
    };
    QCOMPARE(count([](TManyShape *s) { return s->shape() == TManyShape::gstCircle; }), 61);
    QCOMPARE(count([](TManyShape *s) { return s->shape() == TManyShape::gstTriangleUp; }), 31);
    QCOMPARE(count([](TManyShape *s) { return s->shape() == TManyShape::gstSquare; }), 26);
    QCOMPARE(count([](TManyShape *s) { return s->shape() == TManyShape::gstRectangle; }), 13);
    QCOMPARE(count([](TManyShape *s) { return s->surfaceType() == TManyShape::stBrushOpaque; }),
             16);
    QCOMPARE(count([](TManyShape *s) { return s->pattern() == TManyShape::bsSolid; }), 52);
    QCOMPARE(count([](TManyShape *s) { return s->outlineWidth() == 2; }), 45);
    // Exactly the five dotted figures should meet all four conditions at once.
    QCOMPARE(count([](TManyShape *s) {
                 return s->outlineStyle() == TManyShape::psDot && s->outlineWidth() == 1 &&
                        s->pattern() == TManyShape::bsClear &&
                        s->surfaceType() == TManyShape::stBrushTransparent;
             }),
             5);
}

void bench_manyshape::paintFigures_data()
{
    QTest::addColumn<int>("dpr");
    QTest::newRow("dpr 1") << 1;
    QTest::newRow("dpr 2") << 2;
}

// The control's paintTo() for all 145 figures, onto one image.
void bench_manyshape::paintFigures()
{
    QFETCH(int, dpr);
    // Sized in device pixels (780 x 360 at ratio 1, 1560 x 720 at ratio 2); with the ratio set,
    // painting stays in logical coordinates.
    QImage image(mixSize() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // Filled once, outside the measured block, so each repetition paints over the previous one.
    image.fill(QColor(236, 233, 216));
    // QBENCHMARK may run the block several times; a new painter is opened each time.
    QBENCHMARK
    {
        QPainter p(&image);
        for (TManyShape *s : m_shapes) {
            p.save();
            // pos() is relative to the parent, so each figure lands in its own cell; save and
            // restore undo the shift before the next figure.
            p.translate(s->pos());
            s->paintTo(p);
            p.restore();
        }
    }
}

void bench_manyshape::renderWidgets_data()
{
    // Same two rows, so both benchmarks compare at the same ratios.
    paintFigures_data();
}

// The whole area through Qt's widget painting: background, 145 paint events.
void bench_manyshape::renderWidgets()
{
    QFETCH(int, dpr);
    QImage image(mixSize() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    QBENCHMARK
    {
        m_parent->render(&image);
    }
}

// The frame budget: all 145 figures well under 16 ms, at both ratios
// (median of 15 runs, through the widget painting).
void bench_manyshape::withinAFrame()
{
    for (int dpr : {1, 2}) {
        QImage image(mixSize() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        std::vector<qint64> runs;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer timer;
            timer.start();
            m_parent->render(&image);
            runs.push_back(timer.nsecsElapsed());
        }
        std::sort(runs.begin(), runs.end());
        // With 15 sorted runs, index 7 is the middle one; nanoseconds become milliseconds.
        const double median = runs[runs.size() / 2] / 1e6;
        qInfo("dpr %d: 145 figures in %.2f ms (median of 15)", dpr, median);
        // On failure the message carries the median.
        QVERIFY2(median < 8.0, qPrintable(QString::number(median)));
    }
}

void bench_manyshape::montage()
{
    const QString path = qEnvironmentVariable("MANYSHAPE_MONTAGE");
    // Runs only when a path is given, so a plain run writes no file.
    if (path.isEmpty())
        QSKIP("set MANYSHAPE_MONTAGE=/path/montage.png to write the montage");

    struct Sample
    {
        QString label;
        std::function<void(TManyShape &)> setup;
    };
    std::vector<Sample> samples;
    const auto kindEnum = QMetaEnum::fromType<TManyShape::TGPShapeType>();
    // One sample per enumerator of the shape kind, read through Qt's meta-object data, labelled
    // with its key name.
    for (int k = 0; k < kindEnum.keyCount(); ++k) {
        const auto kind = TManyShape::TGPShapeType(kindEnum.value(k));
        samples.push_back({QString::fromLatin1(kindEnum.key(k)), [kind](TManyShape &s) {
                               // Square, round square and circle get 33 x 33; every other kind
                               // gets 41 x 33.
                               s.resize(kind == TManyShape::gstSquare ||
                                                kind == TManyShape::gstRoundSquare ||
                                                kind == TManyShape::gstCircle
                                            ? QSize(33, 33)
                                            : QSize(41, 33));
                               s.setShape(kind);
                           }});
    }
    samples.push_back({"opaque+solid w2 circle", [](TManyShape &s) {
                           s.resize(33, 33);
                           s.setShape(TManyShape::gstCircle);
                           s.setOutlineWidth(2);
                           s.setPattern(TManyShape::bsSolid);
                           s.setForeColorRef(ColorRef::clRed);
                       }});
    samples.push_back({"arrowhead 9x9", [](TManyShape &s) {
                           s.resize(9, 9);
                           s.setShape(TManyShape::gstTriangleUp);
                           s.setPattern(TManyShape::bsSolid);
                       }});
    samples.push_back({"dotted transparent", [](TManyShape &s) {
                           s.resize(33, 33);
                           s.setShape(TManyShape::gstCircle);
                           s.setSurfaceType(TManyShape::stBrushTransparent);
                           s.setOutlineStyle(TManyShape::psDot);
                       }});
    samples.push_back({"gradient", [](TManyShape &s) {
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstDiamond);
                           s.setSurfaceType(TManyShape::stGradientFill);
                           s.setGradientToColorRef(ColorRef::clBlue);
                       }});
    samples.push_back({"50% black", [](TManyShape &s) {
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstEllipse);
                           s.setSurfaceType(TManyShape::stBrush50PercentOpaque);
                           s.setBackColorRef(ColorRef::clBlack);
                       }});
    samples.push_back({"25% black", [](TManyShape &s) {
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstStar);
                           s.setSurfaceType(TManyShape::stBrush25PercentOpaque);
                           s.setBackColorRef(ColorRef::clBlack);
                       }});
    samples.push_back({"picture", [](TManyShape &s) {
                           QImage tile(6, 6, QImage::Format_RGB32);
                           tile.fill(Qt::yellow);
                           for (int i = 0; i < 6; ++i)
                               tile.setPixel(i, i, qRgb(0, 128, 255));
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstRoundRect);
                           s.setSurfaceType(TManyShape::stBrushImage);
                           s.setImage(tile);
                       }});
    samples.push_back({"shadow solid", [](TManyShape &s) {
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstTriangleUp);
                           s.setShadowDepth(4);
                           s.setShadowOrient(TManyShape::soLowerRight);
                           s.setShadowColorRef(0x808080);
                       }});
    samples.push_back({"shadow 50%", [](TManyShape &s) {
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstRoundRect);
                           s.setShadowDepth(4);
                           s.setShadowOrient(TManyShape::soUpperLeft);
                           s.setShadowFill(TManyShape::sf50Percent);
                       }});
    samples.push_back({"diamond shadow", [](TManyShape &s) {
                           s.resize(41, 33);
                           s.setShape(TManyShape::gstDiamond);
                           s.setOutlineWidth(2);
                           s.setShadowDepth(5);
                           s.setShadowOrient(TManyShape::soLowerRight);
                           s.setShadowColorRef(ColorRef::clRed);
                       }});

    // Each sample: 1x zoomed 4 times and 2x zoomed 2 times, side by side.
    const int zoom = 4;
    // Fits the 1x picture at zoom 4 and the 2x one at zoom 2, each 41 * 4 = 164 px wide, plus
    // gaps: 352 px. The height adds 22 px for the label.
    const int cellW = 41 * zoom * 2 + 24;
    const int cellH = 33 * zoom + 22;
    const int columns = 3;
    // Rounds up, so a last, partly filled row still gets its space.
    const int rows = int((samples.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(236, 233, 216));
    QPainter out(&sheet);
    for (size_t i = 0; i < samples.size(); ++i) {
        const int cx = int(i % columns) * cellW;
        const int cy = int(i / columns) * cellH;
        for (int dpr : {1, 2}) {
            // A fresh control for each ratio, so neither size nor state carries over.
            TManyShape s;
            samples[i].setup(s);
            QImage probe(1, 1, QImage::Format_RGB32);
            {
                QPainter p(&probe); // the square kinds' own size adjustment first
                // Painting onto a 1 x 1 probe first lets the control adjust its size, so s.size()
                // below is the adjusted one.
                s.paintTo(p);
            }
            // Sized in device pixels, e.g. 82 x 66 for a 41 x 33 control at ratio 2.
            QImage img(s.size() * dpr, QImage::Format_RGB32);
            img.setDevicePixelRatio(dpr);
            img.fill(QColor(200, 230, 200));
            {
                QPainter p(&img);
                s.paintTo(p);
            }
            // Reset to 1 so scaled() works in device pixels: 1x grows by 4 and 2x by 2, both
            // reaching 164 x 132 for 41 x 33.
            img.setDevicePixelRatio(1);
            const QImage big = img.scaled(img.size() * (zoom / dpr), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
            // The 2x picture sits 41 * 4 + 8 = 172 px to the right of the 1x picture.
            out.drawImage(cx + 8 + (dpr - 1) * (41 * zoom + 8), cy + 18, big);
        }
        out.setPen(Qt::black);
        // Label baseline at 13 px, above the pictures, which start at 18 px.
        out.drawText(cx + 8, cy + 13, samples[i].label + QStringLiteral("   (1x | 2x)"));
    }
    // Ends the painter before saving, so all drawing has reached the sheet.
    out.end();
    QVERIFY(sheet.save(path));
}

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(bench_manyshape)
#include "bench_manyshape.moc"
