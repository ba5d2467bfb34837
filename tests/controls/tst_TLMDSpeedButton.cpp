/*
 * Checks TLMDSpeedButton. Its default glyph, a white cross, is drawn one pixel in from the corner
 * on a fill of its colour at ratios 1 and 2. A custom glyph loses every pixel that matches its
 * bottom-left colour. A click needs press and release inside, and the button shows a pointing-hand
 * cursor.
 */
#include "controls/Render.h"
#include "controls/TLMDSpeedButton.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The close cross of the title strips, row by row ('#' is white).
const char *const cross[] = {
    "..........", ".##....##.", "..##..##..", "...####...", "....##....",
    "...####...", "..##..##..", ".##....##.", "..........",
};
const QColor face(0, 61, 121);

} // namespace

class TestTLMDSpeedButton : public QObject
{
    Q_OBJECT

private slots:
    void crossShowsOnFace_data();
    void crossShowsOnFace();
    void bottomLeftColourOfAnyGlyphIsSeeThrough();
    void clicksOnPressAndReleaseInside();
};

void TestTLMDSpeedButton::crossShowsOnFace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestTLMDSpeedButton::crossShowsOnFace()
{
    QFETCH(qreal, ratio);
    TLMDSpeedButton button;
    button.setColor(face);
    button.resize(12, 11);
    const QImage image = renderOver(button, Qt::magenta, ratio);
    const int scale = int(ratio);

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The 10 x 9 glyph sits one pixel in from the top left.
            const int column = x / scale - 1;
            const int row = y / scale - 1;
            const bool white =
                column >= 0 && column < 10 && row >= 0 && row < 9 && cross[row][column] == '#';
            QCOMPARE(pixelAt(image, x, y), white ? QColor(Qt::white) : face);
        }
    }
}

void TestTLMDSpeedButton::bottomLeftColourOfAnyGlyphIsSeeThrough()
{
    QImage glyph(3, 2, QImage::Format_RGB32);
    glyph.fill(Qt::green);
    // The bottom-left pixel of the 3 x 2 glyph is green, so all green turns see-through and only
    // the red pixel at (1,0) paints.
    glyph.setPixel(1, 0, qRgb(255, 0, 0));
    TLMDSpeedButton button;
    button.setColor(face);
    button.setGlyph(QPixmap::fromImage(glyph));
    button.resize(5, 4);
    const QImage image = renderOver(button, Qt::magenta);
    // The glyph is drawn at (1,1), so its pixel (1,0) appears at (2,1).
    QCOMPARE(pixelAt(image, 2, 1), QColor(Qt::red));
    QCOMPARE(pixelAt(image, 1, 1), face);
    // (3,2) is glyph pixel (2,1), which is green and so shows the face colour.
    QCOMPARE(pixelAt(image, 3, 2), face);
}

void TestTLMDSpeedButton::clicksOnPressAndReleaseInside()
{
    TLMDSpeedButton button;
    button.resize(12, 11);
    QSignalSpy clicked(&button, &TLMDSpeedButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, 5));
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 5));
    // The release at x 20 lies outside the 12-pixel width, so the count stays at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(TestTLMDSpeedButton)
#include "tst_TLMDSpeedButton.moc"
