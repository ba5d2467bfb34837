/*
 * Exercises the TResultados results dialog through Qt Test slots. Each slot builds a fresh dialog,
 * may feed it a result through setResult, and then checks child controls found by object name:
 * their texts, geometry, fonts and rendered pixels. The data-driven slots share
 * classificationRows, which lists the seven band rows, and valueIn, which gives a value inside
 * each Band so that showingIq lands on that row. Pixel checks grab the dialog with shot, then
 * count or bound pixels with countPixels and inkBox. initTestCase installs the application fonts
 * before any slot runs. The closing and link tests use a FakeDesktop that records the addresses
 * handed to it and any messages.
 */
#include "resulta/TResultados.h"

#include "FinishedTest.h"
#include "RUrllabel/TRUrllabel.h"
#include "app/Fonts.h"
#include "controls/TImage.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "resulta/ResultText.h"
#include "resulta/Scoring.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using Scoring::Band;
// Registers Band as a metatype so addColumn<Band> and QFETCH(Band, ...) can carry it through the
// test data tables.
Q_DECLARE_METATYPE(Scoring::Band)

namespace {

// The highlight bar's fill. barShowsThroughRowText compares pixels to it exactly, so blended or
// anti-aliased shades of the bar do not count.
const QColor barColour(143, 165, 184);
// The window's background, used only as a grey reference: the bevel's dark edges must be darker
// than it.
const QColor windowColour(175, 191, 205);

// Converting every grab to RGB32 gives pixel() values in one format, so exact colour and grey
// comparisons mean the same thing on any screen.
QImage shot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Both edges of area are inclusive, as QRect's bottom() and right() are; area must lie inside
// image for pixel() to read real pixels.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &match)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += match(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Threshold on the 0-255 grey scale. The window colour 175,191,205 gives qGray
// (175*11+191*16+205*5)/32 = 187, so it is never ink; only the dark cores of glyphs are.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

// The box around the dark pixels of an area, in the area's coordinates.
QRect inkBox(const QImage &image, const QRect &area)
{
    // Starts as a null QRect, and uniting a null rect with a one-pixel rect yields that pixel, so
    // the box grows from the first ink found. With no ink it stays empty, which callers check with
    // isEmpty.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x - area.left(), y - area.top(), 1, 1);
    return box;
}

// The seven classification rows, lowest band first, with an IQ value of each band.
void classificationRows()
{
    // Per row: the object names of the band label and the range label, the texts those labels must
    // show, the band they stand for, and the y both labels must sit at.
    struct Row
    {
        const char *left;
        const char *right;
        const char *band;
        const char *range;
        Band value;
        int top;
    };
    // Tops step by 16 from 56 to 152. Normal's 104 is where the bar starts before a result, and
    // Muito Superior's 152 is where a result above the table puts it.
    static const Row rows[] = {
        {"Label5", "Label8", "Muito Inferior", "< 71", Band::MuitoInferior, 56},
        {"Label9", "Label10", "Inferior", "71-80", Band::Inferior, 72},
        {"Label11", "Label12", "Normal Inferior", "81-90", Band::NormalInferior, 88},
        {"Label13", "Label14", "Normal", "91-110", Band::Normal, 104},
        {"Label15", "Label16", "Normal Superior", "111-120", Band::NormalSuperior, 120},
        {"Label17", "Label18", "Superior", "121-130", Band::Superior, 136},
        {"Label19", "Label20", "Muito Superior", "> 130", Band::MuitoSuperior, 152},
    };
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("range");
    QTest::addColumn<Band>("value");
    QTest::addColumn<int>("top");
    // Each data row is tagged with its band text, so a failure names the band.
    for (const Row &row : rows)
        QTest::newRow(row.band) << QString::fromUtf8(row.left) << QString::fromUtf8(row.right)
                                << QString::fromUtf8(row.band) << QString::fromUtf8(row.range)
                                << row.value << row.top;
}

// A value of `band`.
int valueIn(Band band)
{
    // One value per band, in enumerator order, each inside its range: 60 < 71, 100 in 91-110, 140
    // > 130. Indexing by int(band) needs the Band enumerators to run from 0 to bandCount - 1 in
    // this order.
    static constexpr int values[Scoring::bandCount] = {60, 75, 85, 100, 115, 125, 140};
    return values[int(band)];
}

} // namespace

class TestResultados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAsLaidOut();
    void fillInShowsTheValues();
    void longNameStaysOnOneLine();
    void rowTopsMatchTheTable_data() { classificationRows(); }
    void rowTopsMatchTheTable();
    void barFollowsItsRow_data() { classificationRows(); }
    void barFollowsItsRow();
    void barShowsThroughRowText_data() { classificationRows(); }
    void barShowsThroughRowText();
    void valueIsCentredInItsFrame_data();
    void valueIsCentredInItsFrame();
    void nameIsShownLiterally_data();
    void nameIsShownLiterally();
    void fixedLabelsHoldTheirTexts_data();
    void fixedLabelsHoldTheirTexts();
    void fontsAreWholePixelHeights_data();
    void fontsAreWholePixelHeights();
    void waysToClose_data();
    void waysToClose();
    void linksHandTheirAddresses_data();
    void linksHandTheirAddresses();
};

void TestResultados::initTestCase()
{
    // Runs once before the first slot. The pixel sizes and font metrics the later slots compare
    // depend on these installed fonts.
    Fonts::install();
}

void TestResultados::startsAsLaidOut()
{
    // What the window shows before anything is filled in.
    TResultados results(nullptr);
    // The unfilled dialog: fixed size, placeholder captions and a value of "0". The bar rests on
    // the Normal row at 104, with the same geometry it keeps for any band apart from its top.
    QCOMPARE(results.size(), QSize(687, 308));
    QCOMPARE(results.windowTitle(), QStringLiteral("Resultados"));
    QCOMPARE(control<TLabel>(results, "Nome")->text(), QStringLiteral("Nome"));
    QCOMPARE(control<TLabel>(results, "Iddade")->text(), QStringLiteral("Idade"));
    QCOMPARE(control<TLabel>(results, "qiresult")->text(), QStringLiteral("0"));
    QCOMPARE(results.highlightTop(), 104);
    QCOMPARE(control<TShape>(results, "Shape2")->geometry(), QRect(430, 104, 242, 17));
    // The page bears the notice at its foot as the window does.
    QCOMPARE(control<TLabel>(results, "Label21")->text(), ResultText::notice());
}

void TestResultados::fillInShowsTheValues()
{
    TResultados results(nullptr);
    // This score lies above the table. It shows as "160+", the age as "16 ou mais", and the bar
    // moves to the Muito Superior row at 152.
    Scoring::Result result = Scoring::score(60, 16, false);
    result.name = QStringLiteral("Maria");
    results.setResult(result);
    QCOMPARE(control<TLabel>(results, "Nome")->text(), QStringLiteral("Maria"));
    QCOMPARE(control<TLabel>(results, "Iddade")->text(), QStringLiteral("16 ou mais"));
    QCOMPARE(control<TLabel>(results, "qiresult")->text(), QStringLiteral("160+"));
    QCOMPARE(results.highlightTop(), 152);
    QCOMPARE(control<TShape>(results, "Shape2")->geometry(), QRect(430, 152, 242, 17));
    // The age follows its text instead of clipping it.
    QVERIFY(control<TLabel>(results, "Iddade")->width() >=
            control<TLabel>(results, "Iddade")
                ->fontMetrics()
                .horizontalAdvance(QStringLiteral("16 ou mais")));

    // A later result with an empty name must blank the label rather than keep the previous name.
    results.setResult(finishedTest(QString(), 60, 16));
    QCOMPARE(control<TLabel>(results, "Nome")->text(), QString());
}

void TestResultados::longNameStaysOnOneLine()
{
    TResultados results(nullptr);
    results.setResult(finishedTest(QStringLiteral("Ana"), 25, 12));
    // A short name's box is the baseline: a long name may only grow to the right.
    const QRect shortName = control<TLabel>(results, "Nome")->geometry();
    const QString longName = QStringLiteral("Maria Aparecida dos Santos Oliveira de Albuquerque");
    results.setResult(finishedTest(longName, 25, 12));
    const QRect longNameBox = control<TLabel>(results, "Nome")->geometry();
    // Same anchor and same single-line height, so the long name neither moves nor wraps.
    QCOMPARE(longNameBox.topLeft(), shortName.topLeft());
    QCOMPARE(longNameBox.height(), shortName.height());
    // It runs on over the picture towards the bell's peak, in the middle of
    // the picture, and is cut short before it (tst_names reads the curve).
    QVERIFY(longNameBox.right() > shortName.right());
    QVERIFY(longNameBox.right() < control<TImage>(results, "Image1")->geometry().center().x());
    // It is cut with a trailing U+2026 ellipsis, and the tooltip keeps the whole name.
    QVERIFY(control<TLabel>(results, "Nome")->text().endsWith(QChar(0x2026)));
    QCOMPARE(control<TLabel>(results, "Nome")->toolTip(), longName);
}

void TestResultados::rowTopsMatchTheTable()
{
    // Checks the labels' texts against Scoring's names for the same band, their shared top, and
    // then the bar once a value in that band is shown.
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, band);
    QFETCH(QString, range);
    QFETCH(Band, value);
    QFETCH(int, top);
    TResultados results(nullptr);
    const auto *leftLabel = results.findChild<TLabel *>(left);
    const auto *rightLabel = results.findChild<TLabel *>(right);
    QVERIFY(leftLabel && rightLabel);
    QCOMPARE(leftLabel->text(), band);
    QCOMPARE(rightLabel->text(), range);
    // What is copied and printed names the rows as the window does.
    QCOMPARE(Scoring::bandName(value), band);
    QCOMPARE(Scoring::rangeLabel(value), range);
    QCOMPARE(leftLabel->y(), top);
    QCOMPARE(rightLabel->y(), leftLabel->y());

    // valueIn gives a value inside the row's range, so band() must report exactly that row's Band.
    results.setResult(showingIq(valueIn(value)));
    QCOMPARE(results.band(), value);
    const QRect bar = control<TShape>(results, "Shape2")->geometry();
    QCOMPARE(bar.top(), leftLabel->y());
    QCOMPARE(results.highlightTop(), bar.top());
    // The bar starts at the row's top, reaches below its bottom, spans the whole band label and
    // begins no later than the range label.
    QVERIFY(bar.bottom() >= leftLabel->geometry().bottom());
    QVERIFY(bar.left() <= leftLabel->x() && bar.right() >= leftLabel->geometry().right());
    QVERIFY(bar.left() <= rightLabel->x());
}

void TestResultados::barFollowsItsRow()
{
    QFETCH(QString, left);
    QFETCH(Band, value);
    // Wherever the form puts a row, the bar finds it there.
    TResultados results(nullptr);
    auto *row = results.findChild<TLabel *>(left);
    QVERIFY(row);
    // Shifting the label 2 pixels off its tabled top shows that the bar is placed from the label's
    // actual y, not from fixed numbers.
    row->move(row->x(), row->y() + 2);
    results.setResult(showingIq(valueIn(value)));
    QCOMPARE(control<TShape>(results, "Shape2")->y(), row->y());
}

void TestResultados::barShowsThroughRowText()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(Band, value);
    TResultados results(nullptr);
    results.setResult(showingIq(valueIn(value)));
    const QImage image = shot(results);
    // isBar needs the exact bar colour. isBlack's cut of 40 is stricter than isInk's 96, so only
    // solid glyph strokes count.
    const auto isBar = [](QRgb pixel) { return QColor(pixel) == barColour; };
    const auto isBlack = [](QRgb pixel) { return qGray(pixel) < 40; };

    for (const QString &name : {left, right}) {
        const QRect text = results.findChild<TLabel *>(name)->geometry();
        // Between the letters the bar shows; the letters stand on it in black.
        QVERIFY2(countPixels(image, text, isBar) > text.width(), qPrintable(name));
        QVERIFY2(countPixels(image, text, isBlack) > 10, qPrintable(name));
    }
    // The other rows stand on the window's colour.
    const QString other =
        left == QLatin1String("Label5") ? QStringLiteral("Label19") : QStringLiteral("Label5");
    const QRect otherText = results.findChild<TLabel *>(other)->geometry();
    // Not one bar pixel may appear under another row, yet its text must still be drawn.
    QCOMPARE(countPixels(image, otherText, isBar), 0);
    QVERIFY(countPixels(image, otherText, isBlack) > 10);
}

void TestResultados::valueIsCentredInItsFrame_data()
{
    QTest::addColumn<int>("iq");
    // Two special values from Scoring, the lowest value, and 0, which means no setResult call,
    // leaving the laid-out "0".
    QTest::newRow("above 160") << Scoring::aboveTheTable;
    QTest::newRow("instant finish") << Scoring::instantValue;
    QTest::newRow("lowest") << 36;
    QTest::newRow("not filled") << 0;
}

void TestResultados::valueIsCentredInItsFrame()
{
    QFETCH(int, iq);
    TResultados results(nullptr);
    if (iq != 0) // 0: as laid out, before a result
        results.setResult(showingIq(iq));
    const QRect area = control<TLabel>(results, "qiresult")->geometry();
    const QImage image = shot(results);
    const QRect ink = inkBox(image, area);
    QVERIFY(!ink.isEmpty());
    // inkBox returns coordinates relative to area, so the margins are distances to each edge. With
    // area width 60 and ink from x 20 to 39, the left margin is 20 and the right is 60 - 1 - 39 =
    // 20.
    const int leftMargin = ink.left();
    const int rightMargin = area.width() - 1 - ink.right();
    const int topMargin = ink.top();
    const int bottomMargin = area.height() - 1 - ink.bottom();
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
             qPrintable(QStringLiteral("%1 | %2").arg(leftMargin).arg(rightMargin)));
    // The vertical balance allows 3 pixels against 1 horizontally, to cover uneven space above and
    // below the glyphs.
    QVERIFY2(qAbs(topMargin - bottomMargin) <= 3,
             qPrintable(QStringLiteral("%1 / %2").arg(topMargin).arg(bottomMargin)));
    // Both margins above 1 keep the value off the frame's edges.
    QVERIFY(leftMargin > 1 && topMargin > 1);

    // The lowered frame lies over the value's box: dark above and left, light below and right.
    const QRect frame = control<QFrame>(results, "Bevel1")->geometry();
    // A sunken bevel: its top-left and left side are darker than the window, and its bottom-right
    // and right side are pure white.
    QVERIFY(qGray(image.pixel(frame.topLeft())) < qGray(windowColour.rgb()));
    QVERIFY(qGray(image.pixel(frame.left(), frame.center().y())) < qGray(windowColour.rgb()));
    QCOMPARE(QColor(image.pixel(frame.bottomRight())), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(frame.right(), frame.center().y())), QColor(Qt::white));
}

void TestResultados::nameIsShownLiterally_data()
{
    QTest::addColumn<QString>("name");
    // Names that look like markup. Each must appear as typed, not be interpreted as rich text.
    QTest::newRow("bold tag") << "<b>x</b>";
    QTest::newRow("picture tag") << "<img src=\":/assets/resulta/bellcurve.svg\">";
    QTest::newRow("entity and italics") << "Zé &amp; <i>Ana</i>";
}

void TestResultados::nameIsShownLiterally()
{
    QFETCH(QString, name);
    TResultados results(nullptr);
    results.setResult(finishedTest(name, 25, 12));
    TLabel *label = control<TLabel>(results, "Nome");
    // A name too long for its room is shown whole in its hint.
    QCOMPARE(label->toolTip().isEmpty() ? label->text() : label->toolTip(), name);

    // Rendering just the label onto white keeps the window's colours and the bar out of the colour
    // check.
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Only grey text: a picture would bring the chart's colours along.
    const auto isColoured = [](QRgb pixel) {
        // Grey pixels have nearly equal channels. Any channel gap above 8 means coloured content,
        // such as an embedded image.
        return qAbs(qRed(pixel) - qBlue(pixel)) > 8 || qAbs(qRed(pixel) - qGreen(pixel)) > 8;
    };
    QCOMPARE(countPixels(image, image.rect(), isColoured), 0);
    // The tags are drawn as characters, so the ink spans the whole shown string.
    const QRect ink = inkBox(image, image.rect());
    // Rich text would draw "<b>x</b>" as a single bold x, far narrower than the advance of the
    // literal string. The 4-pixel slack covers light glyph edges that isInk ignores.
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(ink.width() >= advance - 4,
             qPrintable(QStringLiteral("%1 < %2").arg(ink.width()).arg(advance)));
}

void TestResultados::fixedLabelsHoldTheirTexts_data()
{
    QTest::addColumn<int>("iq");
    QTest::newRow("as laid out") << 0;
    QTest::newRow("widest value") << Scoring::aboveTheTable;
}

void TestResultados::fixedLabelsHoldTheirTexts()
{
    QFETCH(int, iq);
    TResultados results(nullptr);
    if (iq != 0) // 0: as laid out, before a result
        results.setResult(showingIq(iq));
    // What a caption needs beyond its box, or nothing when it fits.
    const auto overflow = [](const QWidget *label, const QString &text, int flags) {
        const QFontMetrics metrics = label->fontMetrics();
        // Lays the text out in the label's width with a tall box, so a wrapped text reports its
        // full height.
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000), flags, text);
        // The layout rounds every line up; what is drawn is ascent plus descent.
        const int layoutLine =
            metrics.boundingRect(QRect(0, 0, 1000, 1000), flags, QStringLiteral("X")).height();
        // The number of lines is the layout height divided by one line's layout height, rounded,
        // and at least 1. With layoutLine 16 and needed 32, that gives 2 lines, drawn as one
        // lineSpacing plus one font height.
        const int lines = qMax(1, qRound(double(needed.height()) / layoutLine));
        const int drawnHeight = (lines - 1) * metrics.lineSpacing() + metrics.height();
        if (needed.width() <= label->width() && drawnHeight <= label->height())
            return QString();
        return QStringLiteral("%1: %2 x %3 in %4 x %5")
            .arg(label->objectName())
            .arg(needed.width())
            .arg(drawnHeight)
            .arg(label->width())
            .arg(label->height());
    };
    int checked = 0;
    // Every QLabel descendant, except TLabels with autoSize on, since those size themselves to
    // their text.
    for (const QLabel *label : results.findChildren<QLabel *>()) {
        const auto *plain = qobject_cast<const TLabel *>(label);
        if (plain && plain->autoSize())
            continue;
        // The flags mirror how the label paints: its alignment, expanded tabs, and word wrap when
        // set.
        int flags = int(label->alignment()) | Qt::TextExpandTabs;
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QString problem = overflow(label, label->text(), flags);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ++checked;
    }
    // The links are buttons that draw their caption on one line, as a label would.
    for (const TRUrllabel *link : results.findChildren<TRUrllabel *>()) {
        const QString problem =
            overflow(link, link->text(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ++checked;
    }
    // qiresult, the axis caption, two headers, seven ranges, the footer, four links.
    QCOMPARE(checked, 16);
}

void TestResultados::fontsAreWholePixelHeights_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // "TResultados" matches the dialog's own objectName, so that row checks the window's font
    // rather than a child's.
    QTest::newRow("window") << "TResultados" << 13 << false;
    QTest::newRow("value") << "qiresult" << 29 << true;
    QTest::newRow("name") << "Nome" << 13 << true;
    QTest::newRow("row, from the window") << "Label13" << 13 << false;
    QTest::newRow("axis caption") << "Label4" << 9 << false;
    QTest::newRow("footer") << "Label21" << 9 << false;
    QTest::newRow("signature") << "LMDLabelFill1" << 56 << true;
    QTest::newRow("signed by") << "Label53" << 11 << false;
    QTest::newRow("link") << "RUrllabel4" << 11 << false;
    QTest::newRow("title strip") << "titulo" << 11 << true;
    QTest::newRow("Sair") << "LMDShapeButton1" << 13 << true;
}

void TestResultados::fontsAreWholePixelHeights()
{
    QFETCH(QString, control);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    TResultados results(nullptr);
    const QWidget *widget =
        control == results.objectName() ? &results : results.findChild<QWidget *>(control);
    QVERIFY(widget);
    // pixelSize() returns -1 for a font set in points, so this also requires every font to be set
    // in pixels.
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
}

void TestResultados::waysToClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    // The second column selects a branch in waysToClose, and closes says whether that way must end
    // the dialog on its own.
    QTest::newRow("Sair") << "Sair" << true;
    QTest::newRow("Tab to Sair, Space") << "Sair by keyboard" << true;
    QTest::newRow("Sair pressed by a screen reader") << "Sair by reader" << true;
    QTest::newRow("close button") << "Sairbt" << true;
    QTest::newRow("window manager, Alt+F4") << "close request" << true;
    // Closing ends the program: one Esc would lose a result not yet kept.
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("Esc held") << "Esc held" << false;
}

void TestResultados::waysToClose()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    // Must end with no messages recorded, whichever way the dialog closes.
    FakeDesktop desktop;
    TResultados results(nullptr);
    QSignalSpy finished(&results, &QDialog::finished);
    QRect shownAt;
    bool wasModal = false;
    bool leftOpen = false;
    // A zero-delay timer fires only once exec() has shown the dialog and started its event loop,
    // so the geometry and modality read here are those of the shown dialog.
    QTimer::singleShot(0, &results, [&] {
        shownAt = results.frameGeometry();
        wasModal = QApplication::activeModalWidget() == &results;
        auto *sair = control<TLMDShapeButton>(results, "LMDShapeButton1");
        if (how == QLatin1String("Sair")) {
            // Clicks a point inside the Sair button rather than its centre.
            QTest::mouseClick(sair, Qt::LeftButton, {}, QPoint(20, 10));
        } else if (how == QLatin1String("Sair by keyboard")) {
            // One Tab must move focus onto Sair. If it lands elsewhere, Space is not sent, the
            // dialog stays open and the closes check fails.
            QTest::keyClick(&results, Qt::Key_Tab);
            if (results.focusWidget() == sair)
                QTest::keyClick(sair, Qt::Key_Space);
        } else if (how == QLatin1String("Sair by reader")) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(sair);
            if (button && button->actionInterface())
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // A reader's press comes as a click a moment later.
            (void)QTest::qWaitFor([&] { return !results.isVisible(); }, 1000);
        } else if (how == QLatin1String("Sairbt")) {
            QTest::mouseClick(control<TLMDSpeedButton>(results, "Sairbt"), Qt::LeftButton, {},
                              QPoint(6, 5));
        } else if (how == QLatin1String("close request")) {
            // Asks the window handle to close, as a window manager's close request or Alt+F4
            // would.
            results.windowHandle()->close();
        } else {
            const bool held = how == QLatin1String("Esc held");
            // A held key is sent as 4 presses, the later ones flagged as auto-repeat, then one
            // release. A single Esc is one press and one release.
            for (int i = 0; i < (held ? 4 : 1); ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier,
                                QString(QChar(27)), i > 0);
                QApplication::sendEvent(&results, &press);
            }
            QTest::keyRelease(&results, Qt::Key_Escape);
        }
        // What did not close it is not waited for: the run ends here.
        leftOpen = results.isVisible();
        if (leftOpen)
            results.done(QDialog::Accepted);
    });
    results.exec();

    // leftOpen must be the opposite of closes, so Esc failing to close passes and Sair failing to
    // close fails.
    QCOMPARE(leftOpen, !closes);
    QVERIFY(wasModal);
    QVERIFY(!results.isVisible());
    // Exactly one finished signal, whether the chosen way or the fallback done() ended the dialog.
    QCOMPARE(finished.count(), 1);
    QVERIFY(desktop.messages.isEmpty());
    // The dialog was shown centred on its screen's available area, within one pixel in total over
    // both axes.
    const QRect screen = results.screen()->availableGeometry();
    QVERIFY2((shownAt.center() - screen.center()).manhattanLength() <= 1,
             qPrintable(QStringLiteral("window centre %1,%2")
                            .arg(shownAt.center().x())
                            .arg(shownAt.center().y())));
}

void TestResultados::linksHandTheirAddresses_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("address");
    // Each row gives the link's object name, URL type, caption, tooltip, and the exact address the
    // desktop must receive on a click.
    QTest::newRow("mail") << "RUrllabel3" << int(TRUrllabel::Mail) << "fale@example.org"
                          << "Envie um email com sua sugestão, crítica, elogio ou só pra falar "
                             "mesmo!"
                          << "mailto:fale@example.org?Subject=";
    QTest::newRow("personal page") << "RUrllabel4" << int(TRUrllabel::Http) << "Página Pessoal"
                                   << "Mais testes, programas, etc."
                                   << "http://www.example.org/moxel/";
    QTest::newRow("geometry program")
        << "RUrllabel2" << int(TRUrllabel::Http) << "Conheça o Geomar"
        << "Geomar: quebra-cabeças de geometria para exercitar a mente."
        << "http://www.example.com/geomar/";
    QTest::newRow("logic program") << "RUrllabel1" << int(TRUrllabel::Http) << "Conheça o Logimar"
                                   << "Logimar: desafios de lógica para todas as idades."
                                   << "http://www.example.net/logimar/";
}

void TestResultados::linksHandTheirAddresses()
{
    QFETCH(QString, link);
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, address);
    FakeDesktop desktop;
    TResultados results(nullptr);
    auto *label = results.findChild<TRUrllabel *>(link);
    QVERIFY(label);
    QCOMPARE(int(label->urlType()), type);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->toolTip(), hint);
    // Links react to hovering, turn red when active and are drawn underlined.
    QVERIFY(label->detectMouse());
    QCOMPARE(label->activeColor(), QColor(Qt::red));
    QVERIFY(label->font().underline());

    // A click at the centre must hand the desktop exactly this one address, with no message shown.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QCOMPARE(desktop.addresses, QStringList{address});
    QVERIFY(desktop.messages.isEmpty());
}

// Builds the application object and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestResultados)
#include "tst_resultados.moc"
