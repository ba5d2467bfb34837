#include "app/NarrowFit.h"
#include "app/PixelFonts.h"

#include <QEvent>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Notes the font of every font change it hears of, as a widget that measures
// its text on a font change would use it.
class Measuring : public QLabel
{
public:
    using QLabel::QLabel;
    QList<QFont> heard;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            heard.append(font());
        QLabel::changeEvent(event);
    }
};

QFont points(qreal size)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(size);
    return font;
}

} // namespace

// Fonts given in points while a form is built arrive in whole pixels, before
// any widget has measured a text with the point size.
class TestPixelFonts : public QObject
{
    Q_OBJECT

private slots:
    void pointsBecomeWholePixels_data();
    void pointsBecomeWholePixels();
    void inheritedFontsStayInherited();
    void storedStretchComesWithTheFont();
    void onlyWhileItLives();
};

void TestPixelFonts::pointsBecomeWholePixels_data()
{
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8 pt") << 8.0 << 11;
    QTest::newRow("9 pt") << 9.0 << 12;
    QTest::newRow("10 pt") << 10.0 << 13;
    QTest::newRow("22 pt") << 22.0 << 29;
    QTest::newRow("42 pt") << 42.0 << 56;
}

void TestPixelFonts::pointsBecomeWholePixels()
{
    QFETCH(qreal, pointSize);
    QFETCH(int, pixels);
    Measuring label;
    {
        const PixelFonts pixelFonts;
        label.setFont(points(pointSize));
    }
    QCOMPARE(label.font().pixelSize(), pixels);
    QVERIFY(!label.heard.isEmpty());
    // Never measured in points.
    for (const QFont &font : std::as_const(label.heard))
        QCOMPARE(font.pixelSize(), pixels);
}

void TestPixelFonts::inheritedFontsStayInherited()
{
    QWidget parent;
    auto *child = new Measuring(QStringLiteral("x"), &parent);
    {
        const PixelFonts pixelFonts;
        parent.setFont(points(10));
    }
    QCOMPARE(parent.font().pixelSize(), 13);
    QCOMPARE(child->font().pixelSize(), 13);
    for (const QFont &font : std::as_const(child->heard))
        QCOMPARE(font.pixelSize(), 13);
    // Still the parent's: a later change reaches the child.
    QFont larger = parent.font();
    larger.setPixelSize(20);
    parent.setFont(larger);
    QCOMPARE(child->font().pixelSize(), 20);
}

void TestPixelFonts::storedStretchComesWithTheFont()
{
    Measuring label;
    label.setProperty(NarrowFit::storedProperty, 81);
    {
        const PixelFonts pixelFonts;
        label.setFont(points(10));
    }
    QCOMPARE(label.font().stretch(), 81);
    for (const QFont &font : std::as_const(label.heard))
        QCOMPARE(font.stretch(), 81);
}

void TestPixelFonts::onlyWhileItLives()
{
    {
        const PixelFonts pixelFonts;
    }
    QLabel label;
    label.setFont(points(10));
    QCOMPARE(label.font().pixelSize(), -1);
    QCOMPARE(label.font().pointSize(), 10);
}

QTEST_MAIN(TestPixelFonts)
#include "tst_pixelfonts.moc"
