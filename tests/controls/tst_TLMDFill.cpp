/*
 * Checks TLMDFill, which paints a vertical gradient from a start colour to an end colour in 16
 * flat bands, with an optional bevel on its bottom and right edges and an optional centred
 * caption. Each test renders the widget over magenta and samples single pixels, rows or whole
 * images. bandsCoverRows is data-driven over heights and device pixel ratios. It maps each logical
 * row to the band it must show and checks the first and last column of every device row.
 */
#include "controls/Render.h"
#include "controls/TLMDFill.h"

#include <QTest>

// Band colours of the title strip gradient, 0,45,89 at the top to 0,79,157.
static const int titleGreen[16] = {45, 47, 50, 52, 54, 56, 59, 61, 63, 65, 68, 70, 72, 74, 77, 79};
// Both tables are indexed by band 0..15, and red is 0 throughout; band 15 equals the end colour
// that bandsCoverRows sets.
static const int titleBlue[16] = {89,  94,  98,  103, 107, 112, 116, 121,
                                  125, 130, 134, 139, 143, 148, 152, 157};

class TestTLMDFill : public QObject
{
    Q_OBJECT

private slots:
    void bandsCoverRows_data();
    void bandsCoverRows();
    void fadesFromStartToEnd();
    void bevelShadowsBottomAndRightEdges();
    void captionIsDrawnInItsColour();
};

void TestTLMDFill::bandsCoverRows_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("ratio");
    // One band index per logical row, so the list's length must equal the height.
    QTest::addColumn<QList<int>>("bandOfRow");
    // Band k covers rows round(k*h/16) up to round((k+1)*h/16); empty ones vanish.
    QTest::newRow("8 px") << 8 << 1.0 << QList<int>{0, 2, 4, 6, 8, 10, 12, 14};
    // Worked example for 10 rows: band 0 covers row 0 up to round(0.625) = 1, band 1 runs from
    // round(0.625) = 1 to round(1.25) = 1 and so is empty, and band 2 takes row 1. That is why the
    // list goes 0, 2.
    QTest::newRow("10 px") << 10 << 1.0 << QList<int>{0, 2, 3, 5, 7, 8, 10, 11, 13, 15};
    QTest::newRow("18 px") << 18 << 1.0 << QList<int>{0, 1, 2,  3,  3,  4,  5,  6,  7,
                                                      8, 9, 10, 11, 11, 12, 13, 14, 15};
    // The logical rows show the same bands at ratio 2; each is checked in both of its device rows.
    QTest::newRow("18 px, ratio 2")
        << 18 << 2.0 << QList<int>{0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15};
}

void TestTLMDFill::bandsCoverRows()
{
    QFETCH(int, height);
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, bandOfRow);

    TLMDFill fill;
    fill.setStartColor(QColor(0, 45, 89));
    fill.setEndColor(QColor(0, 79, 157));
    fill.resize(30, height);
    const QImage image = renderOver(fill, Qt::magenta, ratio);

    for (int row = 0; row < height; ++row) {
        const int band = bandOfRow[row];
        const QColor expected(0, titleGreen[band], titleBlue[band]);
        // int(ratio) device rows per logical row; this relies on whole-number ratios such as 1.0
        // and 2.0.
        for (int sub = 0; sub < int(ratio); ++sub) {
            const int y = row * int(ratio) + sub;
            QCOMPARE(pixelAt(image, 0, y), expected);
            // Checking the last column as well shows that each band runs the full width.
            QCOMPARE(pixelAt(image, image.width() - 1, y), expected);
        }
    }
}

void TestTLMDFill::fadesFromStartToEnd()
{
    // Falling channels round to nearest too: 255 down to 175 over 15 steps.
    TLMDFill fill;
    fill.setStartColor(Qt::white);
    fill.setEndColor(QColor(175, 191, 205));
    // A height of 16 gives exactly one row per band, so row k shows band k.
    fill.resize(4, 16);
    const QImage image = renderOver(fill, Qt::magenta);
    QCOMPARE(pixelAt(image, 0, 0), QColor(Qt::white));
    // Row 1: red 255 - 80/15 = 249.67 rounds to 250, green 255 - 64/15 = 250.73 rounds to 251, and
    // blue 255 - 50/15 = 251.67 rounds to 252.
    QCOMPARE(pixelAt(image, 0, 1), QColor(250, 251, 252));
    // Row 7: red 255 - 80*7/15 = 217.67 rounds to 218, green 225.13 rounds to 225, and blue 231.67
    // rounds to 232.
    QCOMPARE(pixelAt(image, 0, 7), QColor(218, 225, 232));
    QCOMPARE(pixelAt(image, 0, 15), QColor(175, 191, 205));
}

void TestTLMDFill::bevelShadowsBottomAndRightEdges()
{
    TLMDFill fill;
    fill.setStartColor(Qt::black);
    fill.setEndColor(Qt::black);
    fill.setBevelColor(Qt::red);
    fill.resize(20, 10);
    // Without the bevel, the bottom-right pixel is plain black fill.
    QCOMPARE(pixelAt(renderOver(fill, Qt::magenta), 19, 9), QColor(Qt::black));

    fill.setBevel(true);
    const QImage image = renderOver(fill, Qt::magenta);
    // With the bevel, the bottom row (y 9) and the right column (x 19) turn red. The pixel just
    // inside at (18,8) stays black, so the bevel is one pixel thick there.
    QCOMPARE(pixelAt(image, 5, 9), QColor(Qt::red));
    QCOMPARE(pixelAt(image, 19, 5), QColor(Qt::red));
    QCOMPARE(pixelAt(image, 0, 0), QColor(Qt::black));
    QCOMPARE(pixelAt(image, 18, 8), QColor(Qt::black));
}

void TestTLMDFill::captionIsDrawnInItsColour()
{
    TLMDFill fill;
    fill.setStartColor(Qt::black);
    fill.setEndColor(Qt::black);
    fill.setTextColor(Qt::white);
    fill.setText(QStringLiteral("Raciomar"));
    QFont bold = fill.font();
    bold.setPixelSize(11);
    bold.setBold(true);
    fill.setFont(bold);
    fill.resize(200, 18);
    const QImage image = renderOver(fill, Qt::magenta);

    // The range starts empty (left past the edge, right at -1), so right > left holds only if pure
    // white was found in at least two columns.
    int whiteLeft = image.width(), whiteRight = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                whiteLeft = std::min(whiteLeft, x);
                whiteRight = std::max(whiteRight, x);
            }
        }
    }
    // Some white ink must exist and span more than one column.
    QVERIFY(whiteRight > whiteLeft);
    // Centred: the ink's margins on both sides agree to within a few pixels.
    QVERIFY(qAbs(whiteLeft - (image.width() - 1 - whiteRight)) <= 3);
}

QTEST_MAIN(TestTLMDFill)
#include "tst_TLMDFill.moc"
