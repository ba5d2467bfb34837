/*
 * Checks TLMDLabel's text effects, its opaque background, its plain-text sizing and how it passes
 * presses on. It also checks EffectLabelButton, which must render pixel-identical to a label with
 * the same properties and must click only on a left press and release inside it. It checks
 * TLMDLabelFill, which resizes to its text and keeps its position. The effect test renders the
 * plain text in black to learn which pixels the glyphs ink. It then predicts every pixel of the
 * effect render by stacking shifted copies of that ink.
 */
#include "controls/EffectLabelButton.h"
#include "controls/Render.h"
#include "controls/TLMDLabel.h"
#include "controls/TLMDLabelFill.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// One copy of the text within an effect, moved offset pixels right and the same number down, and
// painted in color.
struct Layer
{
    int offset;
    QColor color;
};

const QColor textColour(0, 61, 121);
const QColor lightColour(Qt::white);
const QColor shadowColour(128, 128, 128);
// Window colour of the parent, which the ParentColorRaised layers show as the top copy's colour.
const QColor background(175, 191, 205);

// Aliased glyphs make every text pixel either fully inked or untouched, so
// an effect's picture is exactly its layers of the plain text, shifted.
QFont crispFont()
{
    QFont font;
    font.setPixelSize(24);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Puts the label under a parent whose palette Window is background, so effects that borrow the
// parent's colour take it. It renders over the same colour, so every untouched pixel equals
// background.
QImage renderLabel(TLMDLabel::TextEffect effect, const QColor &text)
{
    QWidget parent;
    QPalette colors = parent.palette();
    colors.setColor(QPalette::Window, background);
    parent.setPalette(colors);
    TLMDLabel label(QStringLiteral("Mx"), &parent);
    label.setFont(crispFont());
    label.setTextColor(text);
    label.setLightColor(lightColour);
    label.setShadowColor(shadowColour);
    label.setTextEffect(effect);
    label.resize(60, 40);
    return renderOver(label, background);
}

} // namespace

// Registers the list type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(QList<Layer>)

class TestTLMDLabel : public QObject
{
    Q_OBJECT

private slots:
    void effectsStackShiftedCopies_data();
    void effectsStackShiftedCopies();
    void opaqueLabelFillsItsBox();
    void showsMarkupLiterally();
    void pressesGoToWhatItStandsOn();
    void buttonLooksAsALabel_data();
    void buttonLooksAsALabel();
    void buttonClickNeedsPressAndReleaseInside();
    void labelFillFollowsItsText();
};

void TestTLMDLabel::effectsStackShiftedCopies_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<Layer>>("layers");
    QTest::newRow("none") << int(TLMDLabel::NoEffect) << QList<Layer>{{0, textColour}};
    QTest::newRow("raised") << int(TLMDLabel::Raised)
                            << QList<Layer>{{0, lightColour}, {1, textColour}};
    QTest::newRow("shadow") << int(TLMDLabel::Shadow)
                            << QList<Layer>{{1, shadowColour}, {0, textColour}};
    QTest::newRow("parent colour raised")
        << int(TLMDLabel::ParentColorRaised)
        << QList<Layer>{{2, shadowColour}, {0, lightColour}, {1, background}};
}

void TestTLMDLabel::effectsStackShiftedCopies()
{
    QFETCH(int, effect);
    QFETCH(QList<Layer>, layers);

    // The plain text tells which pixels the glyphs ink.
    const QImage plain = renderLabel(TLMDLabel::NoEffect, Qt::black);
    auto inked = [&](int x, int y) {
        // A shift can push coordinates below zero; those count as uninked instead of reading
        // outside the image.
        return x >= 0 && y >= 0 && plain.pixel(x, y) == qRgb(0, 0, 0);
    };

    const QImage image = renderLabel(TLMDLabel::TextEffect(effect), textColour);
    QHash<QRgb, int> seen;
    int inkedPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Counts the plain text's ink over the whole image, so the check fails if too little
            // text rendered to mean anything.
            inkedPixels += inked(x, y);
            QColor expected = background;
            for (const Layer &layer : layers) {
                // Later layers overwrite earlier ones, so the last layer inked at the shifted
                // point sets the expected colour.
                if (inked(x - layer.offset, y - layer.offset))
                    expected = layer.color;
            }
            if (pixelAt(image, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixelAt(image, x, y).name(), expected.name())));
            ++seen[image.pixel(x, y)];
        }
    }
    QVERIFY(inkedPixels > 50);
    // Every layer shows somewhere: none is fully covered by a later one.
    for (const Layer &layer : layers) {
        // A layer in the background colour cannot be told apart from untouched pixels, so it is
        // not required to show.
        if (layer.color != background)
            QVERIFY2(seen.value(layer.color.rgb()) > 0, qPrintable(layer.color.name()));
    }
}

void TestTLMDLabel::opaqueLabelFillsItsBox()
{
    TLMDLabel label(QStringLiteral("45:00"));
    label.resize(40, 20);
    // A new label is transparent, so its corner shows the magenta backdrop.
    QCOMPARE(pixelAt(renderOver(label, Qt::magenta), 0, 0), QColor(Qt::magenta));
    label.setTransparent(false);
    label.setBackgroundColor(background);
    QCOMPARE(pixelAt(renderOver(label, Qt::magenta), 0, 0), background);
}

void TestTLMDLabel::showsMarkupLiterally()
{
    TLMDLabel markup(QStringLiteral("<b>x</b>"));
    TLMDLabel plain(QStringLiteral("x"));
    // The width hint equals the advance of the raw string with its tags, so the markup is measured
    // as text, not interpreted.
    QCOMPARE(markup.sizeHint().width(), markup.fontMetrics().horizontalAdvance("<b>x</b>"));
    // The literal string has eight characters against one, so its hint is far more than three
    // times as wide.
    QVERIFY(markup.sizeHint().width() > plain.sizeHint().width() * 3);
}

void TestTLMDLabel::pressesGoToWhatItStandsOn()
{
    TLMDLabel label(QStringLiteral("Moxel"));
    label.resize(40, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), label.mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    // An unaccepted press is propagated by Qt to the parent, the widget the label stands on.
    QVERIFY(!press.isAccepted());
}

void TestTLMDLabel::buttonLooksAsALabel_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("transparent");
    // The chronometer's time.
    QTest::newRow("raised, opaque") << int(TLMDLabel::Raised) << false;
    QTest::newRow("raised, transparent") << int(TLMDLabel::Raised) << true;
    QTest::newRow("shadow, opaque") << int(TLMDLabel::Shadow) << false;
    QTest::newRow("parent colour raised, opaque") << int(TLMDLabel::ParentColorRaised) << false;
    QTest::newRow("none, transparent") << int(TLMDLabel::NoEffect) << true;
}

// A caption that is pressed is drawn as the label of the same settings, in
// the colours of the panel it stands on.
void TestTLMDLabel::buttonLooksAsALabel()
{
    QFETCH(int, effect);
    QFETCH(bool, transparent);
    QWidget parent;
    QPalette colors = parent.palette();
    colors.setColor(QPalette::Window, background);
    parent.setPalette(colors);
    TLMDLabel label(QStringLiteral("44:59"), &parent);
    EffectLabelButton button(&parent);
    button.setText(label.text());
    // Both faces get their settings by property name, the same path a form would use, so the two
    // must end up identical.
    for (QWidget *face : {static_cast<QWidget *>(&label), static_cast<QWidget *>(&button)}) {
        face->setFont(crispFont());
        face->setProperty("alignment", int(Qt::AlignCenter));
        face->setProperty("textColor", textColour);
        face->setProperty("textEffect", effect);
        face->setProperty("transparent", transparent);
        face->resize(138, 31);
    }
    const QImage plain = renderOver(label, Qt::magenta);
    // An opaque face fills its box with the parent's Window colour; a transparent one leaves the
    // backdrop.
    QCOMPARE(pixelAt(plain, 0, 0), transparent ? QColor(Qt::magenta) : background);
    // Whole-image comparison, so any single pixel difference fails.
    QCOMPARE(renderOver(button, Qt::magenta), plain);
    QCOMPARE(button.sizeHint(), label.sizeHint());
}

void TestTLMDLabel::buttonClickNeedsPressAndReleaseInside()
{
    EffectLabelButton label;
    label.setText(QStringLiteral("45:00"));
    label.resize(40, 20);
    QSignalSpy clicks(&label, &EffectLabelButton::clicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    // The release at x 50 falls outside the 40-pixel width, so no click is counted.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(clicks.count(), 1);
    // A right-button click never counts.
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
}

void TestTLMDLabel::labelFillFollowsItsText()
{
    TLMDLabelFill signature;
    signature.setTextEffect(TLMDLabel::ParentColorRaised);
    // Positioned first; each resize that setText causes must keep this top-left.
    signature.move(483, 408);
    signature.setText(QStringLiteral("M"));
    const QSize small = signature.size();
    signature.setText(QStringLiteral("Moxel"));
    QCOMPARE(signature.pos(), QPoint(483, 408));
    QVERIFY(signature.width() > small.width());
    // Room for the letters plus the two-pixel reach of the shadow.
    QCOMPARE(signature.width(), signature.fontMetrics().horizontalAdvance("Moxel") + 2);

    QFont big = signature.font();
    big.setPixelSize(56);
    big.setBold(true);
    signature.setFont(big);
    // A 56-pixel bold font must grow the height to at least 56, still without moving the widget.
    QVERIFY(signature.height() >= 56);
    QCOMPARE(signature.pos(), QPoint(483, 408));
}

QTEST_MAIN(TestTLMDLabel)
#include "tst_TLMDLabel.moc"
