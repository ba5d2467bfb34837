/*
 * Checks how the plain controls draw, size themselves and treat presses, mostly by rendering a
 * control over magenta with renderOver and reading single pixels with pixelAt. A control placed on
 * colouredParent inherits its window colour. A pixel equal to windowColour therefore means the
 * control drew its parent's background, magenta means it drew nothing there, and any other colour
 * was painted by the control itself. Button variants are compared pixel for pixel with a plain
 * control given the same settings, so a change to how one of them paints must be matched in the
 * other. Each slot builds its own widgets.
 */
#include "controls/LabelButton.h"
#include "controls/PanelButton.h"
#include "controls/Render.h"
#include "controls/TFlatEdit.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Differs from magenta and from every colour the tests set on a control, so a pixel of this colour
// can only come from the parent's palette.
const QColor windowColour(175, 191, 205);

// Returns a parentless widget that the caller owns, and the tests hold it in a unique_ptr.
// Children created on it take its Window colour through palette propagation unless they set their
// own.
QWidget *colouredParent()
{
    auto *parent = new QWidget;
    QPalette colors = parent->palette();
    colors.setColor(QPalette::Window, windowColour);
    parent->setPalette(colors);
    return parent;
}

// Counts the times it is drawn.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Raised on every paintEvent; shownPanelSparesWhatItCovers reads it to tell whether Qt ever
    // asked the widget to draw.
    int paints = 0;

protected:
    // Paints nothing, so only the count matters and never the pixels.
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

// Each slot with a _data partner runs once per row of that table, and QFETCH reads the row's
// columns by name.
class TestPlainControls : public QObject
{
    Q_OBJECT

private slots:
    void labelShowsMarkupLiterally();
    void labelOpaqueOrTransparent();
    void labelLeavesPressesToItsParent();
    void labelButtonLooksAsALabel_data();
    void labelButtonLooksAsALabel();
    void labelAutoSizeFollowsText();
    void shapeOutlineOnEdgeRowsAndColumns_data();
    void shapeOutlineOnEdgeRowsAndColumns();
    void panelLoweredBevel();
    void panelButtonLooksAsAPanel_data();
    void panelButtonLooksAsAPanel();
    void shownPanelSparesWhatItCovers();
    void imageTakesNaturalSizeAndStaysSharp();
    void imageOfKnownSizeReadsItsFileWhenPainted();
    void flatEditHasFlatFrameAndNoLimit();
};

void TestPlainControls::labelShowsMarkupLiterally()
{
    TLabel label;
    label.setText(QStringLiteral("<b>x</b>"));
    // If the string were read as rich text, the tags would vanish and the entity would become one
    // character, so the hint would be narrower than the raw string. Equality shows every character
    // is laid out as typed and that no margin is added to the hint's width.
    QCOMPARE(label.sizeHint().width(),
             label.fontMetrics().horizontalAdvance(QStringLiteral("<b>x</b>")));
    label.setText(QStringLiteral("a &amp; b"));
    QCOMPARE(label.sizeHint().width(),
             label.fontMetrics().horizontalAdvance(QStringLiteral("a &amp; b")));
}

void TestPlainControls::labelOpaqueOrTransparent()
{
    std::unique_ptr<QWidget> parent(colouredParent());
    TLabel label(QStringLiteral("Nome:"), parent.get());
    label.resize(60, 16);
    // (59, 15) is the bottom-right pixel of the 60×16 label, clear of the text, so it shows only
    // the background. That is the parent's window colour at first, then the colour set below, then
    // magenta once the label is transparent.
    QCOMPARE(pixelAt(renderOver(label, Qt::magenta), 59, 15), windowColour);
    label.setBackgroundColor(QColor(84, 109, 133));
    QCOMPARE(pixelAt(renderOver(label, Qt::magenta), 59, 15), QColor(84, 109, 133));
    label.setTransparent(true);
    QCOMPARE(pixelAt(renderOver(label, Qt::magenta), 59, 15), QColor(Qt::magenta));
}

void TestPlainControls::labelLeavesPressesToItsParent()
{
    // With no parent, nothing else can accept the press, so the accepted flag after sendEvent is
    // the label's own answer.
    TLabel label(QStringLiteral("Tempo Restante:"));
    label.resize(98, 13);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    QVERIFY(!press.isAccepted());
}

void TestPlainControls::labelButtonLooksAsALabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QSize>("size"); // empty: sized to its text
    // The caption that shows the chronometer again.
    QTest::newRow("opaque, centred lines")
        << QStringLiteral("Clique aqui para\nexibir novamente \no cronômetro")
        << int(Qt::AlignHCenter | Qt::AlignTop) << 0 << false << false << QSize(132, 48);
    // The results window's link-like commands.
    QTest::newRow("transparent, underlined, margin, sized to its text")
        << QStringLiteral("Salvar em PDF…") << int(Qt::AlignLeft | Qt::AlignVCenter) << 2 << true
        << true << QSize();
    // Markup and an entity check that the button, like the label, lays the string out as typed;
    // the 1-pixel margin and bottom-right alignment cover the remaining placements.
    QTest::newRow("markup as typed, bottom right")
        << QStringLiteral("<b>x</b> &amp; y") << int(Qt::AlignRight | Qt::AlignBottom) << 1 << false
        << false << QSize(90, 30);
}

// Pixel for pixel, and in the size it asks for, a caption that is pressed
// is the caption a label of the same settings shows.
void TestPlainControls::labelButtonLooksAsALabel()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, margin);
    QFETCH(bool, transparent);
    QFETCH(bool, underline);
    QFETCH(QSize, size);

    std::unique_ptr<QWidget> parent(colouredParent());
    QFont font = parent->font();
    // Underline reaches both controls through one font, so any difference in the images comes from
    // the controls themselves.
    font.setUnderline(underline);
    TLabel label(parent.get());
    LabelButton button(parent.get());
    label.setFont(font);
    button.setFont(font);
    label.setAlignment(Qt::Alignment(alignment));
    button.setAlignment(Qt::Alignment(alignment));
    label.setMargin(margin);
    button.setMargin(margin);
    label.setTransparent(transparent);
    button.setTransparent(transparent);
    label.setTextColor(QColor(0, 0, 255));
    button.setTextColor(QColor(0, 0, 255));
    // Rows with an empty QSize let both controls size themselves to the text; the others are
    // resized after setText, so the size compared is the row's.
    label.setAutoSize(size.isEmpty());
    button.setAutoSize(size.isEmpty());
    label.setText(text);
    button.setText(text);
    if (!size.isEmpty()) {
        label.resize(size);
        button.resize(size);
    }

    QCOMPARE(button.sizeHint(), label.sizeHint());
    QCOMPARE(button.size(), label.size());
    const QImage shown = renderOver(button, Qt::magenta);
    QCOMPARE(shown, renderOver(label, Qt::magenta));
    // Two equal images would also pass if both controls ignored setTransparent. Reading (0,0) as
    // magenta for transparent rows and as the window colour otherwise shows the setting took
    // effect.
    QCOMPARE(pixelAt(shown, 0, 0), transparent ? QColor(Qt::magenta) : windowColour);
}

void TestPlainControls::labelAutoSizeFollowsText()
{
    // Parentless and never shown; only auto-size changes its width as the text changes.
    TLabel name;
    name.move(56, 24);
    name.setAutoSize(true);
    name.setText(QStringLiteral("Ana"));
    const int shortWidth = name.width();
    name.setText(QStringLiteral("Ana Maria de Souza Albuquerque"));
    // A name ten times as long must more than triple the width. That bound is loose enough for any
    // font yet fails if the width stayed fixed.
    QVERIFY(name.width() > 3 * shortWidth);
    // Growing keeps the top-left corner where it was.
    QCOMPARE(name.pos(), QPoint(56, 24));
    name.setText(QString());
    // Empty text must drop below the three-letter width, so auto-size keeps no minimum from
    // earlier text.
    QVERIFY(name.width() < shortWidth);
}

void TestPlainControls::shapeOutlineOnEdgeRowsAndColumns_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1 px") << QSize(10, 6) << 1 << 1.0;
    // At ratio 2 a 1-pixel pen covers a 2-device-pixel band.
    QTest::newRow("1 px, ratio 2") << QSize(10, 6) << 1 << 2.0;
    QTest::newRow("2 px") << QSize(12, 9) << 2 << 1.0;
    // Pen width 0 gives a band of 0, so every pixel must be the white brush.
    QTest::newRow("no pen") << QSize(10, 6) << 0 << 1.0;
    // One pixel wide: with a band of 1 every column is an edge column, so the whole image must be
    // black.
    QTest::newRow("axis line") << QSize(1, 193) << 1 << 1.0;
}

void TestPlainControls::shapeOutlineOnEdgeRowsAndColumns()
{
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    QFETCH(qreal, ratio);

    TShape shape;
    shape.setBrushColor(Qt::white);
    shape.setPenColor(Qt::black);
    shape.setPenWidth(penWidth);
    shape.resize(size);
    const QImage image = renderOver(shape, Qt::magenta, ratio);
    // Band is the outline's thickness in device pixels: penWidth 2 at ratio 1 gives 2, and
    // penWidth 1 at ratio 2 gives 2. Exact colours mean the pen lies wholly inside the widget and
    // fills exactly that many outer rows and columns, with no blended pixels at the boundary.
    const int band = int(penWidth * ratio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge =
                x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            QCOMPARE(pixelAt(image, x, y), edge ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
}

void TestPlainControls::panelLoweredBevel()
{
    std::unique_ptr<QWidget> parent(colouredParent());
    TPanel panel(parent.get());
    panel.resize(140, 49);
    // With default settings the corner keeps the parent's window colour, so no frame is drawn
    // there.
    QCOMPARE(pixelAt(renderOver(panel, Qt::magenta), 0, 0), windowColour);

    panel.setBevel(TPanel::Lowered);
    const QImage image = renderOver(panel, Qt::magenta);
    // For a lowered bevel on 140×49, the left column and top row are (160,160,160) and the right
    // column (x 139) and bottom row (y 48) are white. (1,1) is still the window colour, so the
    // bevel is one pixel thick.
    QCOMPARE(pixelAt(image, 0, 20), QColor(160, 160, 160));
    QCOMPARE(pixelAt(image, 70, 0), QColor(160, 160, 160));
    QCOMPARE(pixelAt(image, 139, 20), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 70, 48), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 1, 1), windowColour);

    // A panel is a window of its own: it keeps the presses made on it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(70, 20),
                      panel.mapToGlobal(QPointF(70, 20)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    QVERIFY(press.isAccepted());
}

void TestPlainControls::panelButtonLooksAsAPanel_data()
{
    QTest::addColumn<int>("bevel");
    QTest::addColumn<QColor>("color"); // invalid: the parent's
    // The chronometer.
    QTest::newRow("lowered, the parent's colour") << int(TPanel::Lowered) << QColor();
    QTest::newRow("raised, a colour of its own") << int(TPanel::Raised) << QColor(Qt::white);
    QTest::newRow("flat, a colour of its own") << int(TPanel::NoBevel) << QColor(0, 61, 121);
}

// A panel that is pressed is drawn as the plain panel of the same settings,
// and its opaque caption takes the panel's colours, not a button's.
void TestPlainControls::panelButtonLooksAsAPanel()
{
    QFETCH(int, bevel);
    QFETCH(QColor, color);
    std::unique_ptr<QWidget> parent(colouredParent());
    TPanel panel(parent.get());
    PanelButton button(parent.get());
    panel.setBevel(TPanel::Bevel(bevel));
    button.setBevel(TPanel::Bevel(bevel));
    if (color.isValid()) {
        panel.setColor(color);
        button.setColor(color);
    }
    // Both faces get the same opaque caption, so the comparison also covers how a child label
    // takes its colours from the face beneath it.
    for (QWidget *face : {static_cast<QWidget *>(&panel), static_cast<QWidget *>(&button)}) {
        face->resize(140, 49);
        auto *caption = new TLabel(QStringLiteral("Tempo Restante:"), face);
        caption->setGeometry(1, 1, 98, 13);
        caption->setTransparent(false);
    }
    const QImage plain = renderOver(panel, Qt::magenta);
    // The caption spans columns 1 to 98, so (99, 2) is panel face just beside it: the row's
    // colour, or the parent's window colour when the row sets none.
    QCOMPARE(pixelAt(plain, 99, 2), color.isValid() ? color : windowColour);
    QCOMPARE(renderOver(button, Qt::magenta), plain);

    QSignalSpy clicks(&button, &PanelButton::clicked);
    // The images were equal, so a single click emitting clicked once is the only difference from a
    // plain panel.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(70, 20));
    QCOMPARE(clicks.count(), 1);
}

// The welcome panel lies over the question area: what a shown panel covers
// is not drawn at all, also after the style has polished the panel.
void TestPlainControls::shownPanelSparesWhatItCovers()
{
    QWidget window;
    window.resize(120, 80);
    // beneath (x 10 to 69, y 10 to 49) lies wholly inside the panel's 75×80 rectangle; beside (x
    // 80 to 109) lies wholly outside it.
    PaintCounter beneath(&window);
    beneath.setGeometry(10, 10, 60, 40);
    PaintCounter beside(&window);
    beside.setGeometry(80, 10, 30, 40);
    TPanel panel(&window);
    panel.setGeometry(0, 0, 75, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting until beside has painted shows the window was drawn at least once. A zero count for
    // beneath afterwards means it was skipped, not merely not reached yet.
    QTRY_VERIFY(beside.paints > 0);
    QCOMPARE(beneath.paints, 0);
}

void TestPlainControls::imageTakesNaturalSizeAndStaysSharp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString svgPath = dir.filePath(QStringLiteral("stripes.svg"));
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    // Red covers logical rows 0 to 1.5 and blue rows 1.5 to 4, so logical row 1 is split between
    // the two colours.
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
              R"(<rect x="0" y="0" width="8" height="1.5" fill="#ff0000"/>)"
              R"(<rect x="0" y="1.5" width="8" height="2.5" fill="#0000ff"/></svg>)");
    svg.close();

    TImage picture;
    picture.setSource(svgPath);
    // With no size given, the picture takes the width and height declared in the SVG.
    QCOMPARE(picture.size(), QSize(8, 4));
    // Drawn at the device's resolution, the boundary half-way down the
    // second row falls cleanly between device rows 2 and 3.
    const QImage dense = renderOver(picture, Qt::magenta, 2.0);
    QCOMPARE(dense.size(), QSize(16, 8));
    // Device rows 2 and 3 both come from logical row 1. Drawn at 8×4 and then scaled, they would
    // share one blended row instead of being pure red and pure blue.
    QCOMPARE(pixelAt(dense, 15, 2), QColor(Qt::red));
    QCOMPARE(pixelAt(dense, 15, 3), QColor(Qt::blue));

    const QString pngPath = dir.filePath(QStringLiteral("dot.png"));
    // A 3×2 image, transparent except for a green pixel at (1,1), saved as PNG so its alpha is
    // kept.
    QImage dot(3, 2, QImage::Format_ARGB32);
    dot.fill(Qt::transparent);
    dot.setPixel(1, 1, qRgb(0, 255, 0));
    QVERIFY(dot.save(pngPath));
    std::unique_ptr<QWidget> parent(colouredParent());
    TImage bitmap(parent.get());
    bitmap.setSource(pngPath);
    QCOMPARE(bitmap.size(), QSize(3, 2));
    // By default the transparent pixels let magenta through. After setTransparent(false) the same
    // pixel shows the parent's window colour.
    QCOMPARE(pixelAt(renderOver(bitmap, Qt::magenta), 0, 0), QColor(Qt::magenta));
    QCOMPARE(pixelAt(renderOver(bitmap, Qt::magenta), 1, 1), QColor(Qt::green));
    bitmap.setTransparent(false);
    QCOMPARE(pixelAt(renderOver(bitmap, Qt::magenta), 0, 0), windowColour);
}

void TestPlainControls::imageOfKnownSizeReadsItsFileWhenPainted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString svgPath = dir.filePath(QStringLiteral("late.svg"));
    TImage picture;
    // Given before the file even exists: nothing is read yet.
    picture.setSource(svgPath, QSize(8, 4));
    QCOMPARE(picture.size(), QSize(8, 4));
    QVERIFY(!picture.isNull());

    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
              R"(<rect x="0" y="0" width="8" height="2" fill="#ff0000"/>)"
              R"(<rect x="0" y="2" width="8" height="2" fill="#0000ff"/></svg>)");
    svg.close();
    // The file exists only now and is read when rendered. The boundary at logical row 2 makes row
    // 1 pure red and row 2 pure blue.
    const QImage image = renderOver(picture, Qt::magenta);
    QCOMPARE(pixelAt(image, 4, 1), QColor(Qt::red));
    QCOMPARE(pixelAt(image, 4, 2), QColor(Qt::blue));

    // The same source with another known size takes that size.
    picture.setSource(svgPath, QSize(16, 8));
    // The new known size wins over the 8×4 declared in the SVG.
    QCOMPARE(picture.size(), QSize(16, 8));
}

void TestPlainControls::flatEditHasFlatFrameAndNoLimit()
{
    TFlatEdit edit;
    edit.resize(281, 19);
    const QImage image = renderOver(edit, Qt::magenta);
    // The frame colour is checked at the top-left corner, on the bottom row (y 18 of 19) and on
    // the right column (x 280 of 281). (279,17) and (1,1), just inside, are white, so the frame is
    // one pixel wide.
    const QColor frame(160, 150, 131);
    QCOMPARE(pixelAt(image, 0, 0), frame);
    QCOMPARE(pixelAt(image, 140, 18), frame);
    QCOMPARE(pixelAt(image, 280, 9), frame);
    QCOMPARE(pixelAt(image, 279, 17), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 1, 1), QColor(Qt::white));

    // 40000 characters exceed QLineEdit's default maximum length of 32767; the whole string must
    // survive setText.
    const QString longName(40000, QLatin1Char('a'));
    edit.setText(longName);
    QCOMPARE(edit.text().size(), longName.size());
}

QTEST_MAIN(TestPlainControls)
#include "tst_PlainControls.moc"
