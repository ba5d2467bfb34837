#include "assets/Assets.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The results window lays opaque labels and its own axis over this picture,
// so the checks here are about where the picture must stay plain background
// and where its zones must show their exact colours.
namespace {

const QSize pictureSize(413, 243);
const QRgb background = qRgb(175, 191, 205);
const QRgb unpainted = qRgb(255, 0, 255);

// The IQ axis climbs from about y 232 on the left to y 194 on the right.
int baselineAt(int x)
{
    return qRound(232.0 - 38.0 * x / (pictureSize.width() - 1));
}

QString rgb(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

bool isDark(QRgb c)
{
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}

} // namespace

class TestBellCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hasThePictureSize();
    void plainWhereTheWindowDrawsOver_data();
    void plainWhereTheWindowDrawsOver();
    void zonesKeepTheirColours_data();
    void zonesKeepTheirColours();
    void tailsRunToBothEnds_data();
    void tailsRunToBothEnds();
    void peakTouchesTheTop();
    void labelsSitAtBothEnds_data();
    void labelsSitAtBothEnds();

private:
    QImage m_picture;
};

void TestBellCurve::initTestCase()
{
    QSvgRenderer renderer(Assets::path(QStringLiteral("resulta/bellcurve.svg")));
    QVERIFY(renderer.isValid());
    m_picture = QImage(pictureSize, QImage::Format_RGB32);
    // Anything the picture leaves unpainted would show through as magenta.
    m_picture.fill(unpainted);
    QPainter painter(&m_picture);
    renderer.render(&painter);
}

void TestBellCurve::hasThePictureSize()
{
    QSvgRenderer renderer(Assets::path(QStringLiteral("resulta/bellcurve.svg")));
    QCOMPARE(renderer.defaultSize(), pictureSize);
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), pictureSize));
}

void TestBellCurve::plainWhereTheWindowDrawsOver_data()
{
    QTest::addColumn<QRect>("area");

    QTest::newRow("top left corner") << QRect(0, 0, 4, 4);
    QTest::newRow("top right corner") << QRect(409, 0, 4, 4);
    QTest::newRow("bottom left corner") << QRect(0, 241, 1, 2);
    QTest::newRow("bottom right corner") << QRect(409, 239, 4, 4);
    // "Nome:", "Idade:", "Seu Q.I.:" and the IQ value box
    QTest::newRow("labels at the top left") << QRect(0, 0, 90, 98);
    QTest::newRow("caption of the vertical axis") << QRect(333, 10, 67, 24);
    QTest::newRow("arrowhead of the vertical axis") << QRect(398, 0, 9, 6);
    QTest::newRow("vertical axis line") << QRect(402, 0, 1, 180);
}

void TestBellCurve::plainWhereTheWindowDrawsOver()
{
    QFETCH(QRect, area);

    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = m_picture.pixel(x, y);
            if (pixel != background)
                QFAIL(qPrintable(QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(rgb(pixel))));
        }
}

void TestBellCurve::zonesKeepTheirColours_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QRgb>("colour");

    const QRgb outer = qRgb(128, 152, 174);
    const QRgb middle = qRgb(101, 131, 158);
    const QRgb centre = qRgb(94, 119, 143);
    QTest::newRow("120-130") << 129 << 153 << outer;
    QTest::newRow("110-120") << 154 << 179 << middle;
    QTest::newRow("90-110") << 180 << 237 << centre;
    QTest::newRow("80-90") << 238 << 264 << middle;
    QTest::newRow("70-80") << 265 << 291 << outer;
}

void TestBellCurve::zonesKeepTheirColours()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QRgb, colour);

    // Every column of a zone, from its first to its last, a little above the axis.
    for (int x = first; x <= last; ++x) {
        const int y = baselineAt(x) - 12;
        const QRgb pixel = m_picture.pixel(x, y);
        if (pixel != colour)
            QFAIL(qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(rgb(pixel), rgb(colour))));
    }
}

void TestBellCurve::tailsRunToBothEnds_data()
{
    QTest::addColumn<int>("x");

    QTest::newRow("left end") << 0;
    QTest::newRow("left tail") << 60;
    QTest::newRow("right tail") << 350;
    QTest::newRow("right end") << 412;
}

void TestBellCurve::tailsRunToBothEnds()
{
    QFETCH(int, x);

    // A thin strip just over the axis: the tail colour with a darker edge above it.
    const QRgb tail = qRgb(140, 164, 186);
    int strip = -1;
    for (int y = baselineAt(x) - 15; y <= baselineAt(x) + 3 && strip < 0; ++y)
        if (m_picture.pixel(x, y) == tail)
            strip = y;
    QVERIFY2(strip >= 0, "no tail strip over the axis");
    QVERIFY(strip > baselineAt(x) - 12);

    const QRgb edge = m_picture.pixel(x, strip - 2);
    QVERIFY2(qGray(edge) < qGray(tail) - 20, qPrintable(rgb(edge)));
    for (int y = 0; y < strip - 8; ++y)
        QCOMPARE(m_picture.pixel(x, y), background);
}

void TestBellCurve::peakTouchesTheTop()
{
    QList<int> touching;
    for (int x = 0; x < pictureSize.width(); ++x) {
        QCOMPARE(m_picture.pixel(x, 0), background);
        if (m_picture.pixel(x, 2) != background)
            touching << x;
    }
    QVERIFY(!touching.isEmpty());
    QVERIFY2(touching.first() >= 196 && touching.last() <= 214,
             qPrintable(QStringLiteral("row 2 painted from x %1 to %2")
                            .arg(touching.first())
                            .arg(touching.last())));
}

void TestBellCurve::labelsSitAtBothEnds_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("around");

    // Where the first and last numbers of the axis lie, and a margin around
    // each that must hold nothing else as dark.
    QTest::newRow("170") << QRect(1, 230, 19, 10) << QRect(0, 226, 24, 17);
    QTest::newRow("100") << QRect(201, 218, 19, 10) << QRect(198, 214, 25, 16);
    QTest::newRow("30") << QRect(400, 205, 12, 10) << QRect(396, 201, 17, 17);
}

void TestBellCurve::labelsSitAtBothEnds()
{
    QFETCH(QRect, box);
    QFETCH(QRect, around);

    QRect ink;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (isDark(m_picture.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(!ink.isEmpty(), "no number there");
    // Within two pixels of the expected box on every side.
    QVERIFY2(box.adjusted(-2, -2, 2, 2).contains(ink) && ink.width() >= box.width() - 4 &&
                 ink.height() >= box.height() - 4,
             qPrintable(QStringLiteral("ink at x %1-%2, y %3-%4")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(ink.top())
                            .arg(ink.bottom())));
}

QTEST_MAIN(TestBellCurve)
#include "tst_BellCurve.moc"
