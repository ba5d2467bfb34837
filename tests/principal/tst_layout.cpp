// The test window's form: where its controls lie, how they are lettered and
// painted, and the order Tab takes through them.
#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/TFlatEdit.h"
#include "controls/TFlatHint.h"
#include "controls/TFlatRadioButton.h"
#include "controls/TImage.h"
#include "controls/TLMDLabelFill.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

using namespace UserActions;

// Checks the test window's static form: stacking, Tab chain, fonts, text fit, tooltips and painted
// pixels. Each slot builds its own FakeDesktop and TTeste, so no state carries from one slot to
// the next. The _data slots feed one row at a time into the slot of the same name.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot. Turning off quit-on-last-window-closed keeps the
    // application alive when one slot's window closes before the next slot opens its own.
    void initTestCase();

    void tabRunsThroughTheEntriesThenTheOptions();
    void controlsLieInTheirOrder();
    void fontsComeInPixels_data();
    void fontsComeInPixels();
    void boxesHoldTheirTexts_data();
    void boxesHoldTheirTexts();
    void hintsBelongToTheirControls();
    void paintsTheLayout_data();
    void paintsTheLayout();
};

void TestLayout::initTestCase()
{
    Fonts::install();
    QApplication::setQuitOnLastWindowClosed(false);
}

// Walks Tab from "nome" across the eight ages, then follows nextInFocusChain from "Iniciar Teste".
// It asserts that every widget skipped on the way takes no Tab focus, until it reaches the first
// question panel and then that panel's first option.
void TestLayout::tabRunsThroughTheEntriesThenTheOptions()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    const QList<QWidget *> entries = {
        control<TFlatEdit>(teste, "nome"),        control<TFlatRadioButton>(teste, "id9"),
        control<TFlatRadioButton>(teste, "id10"), control<TFlatRadioButton>(teste, "id11"),
        control<TFlatRadioButton>(teste, "id12"), control<TFlatRadioButton>(teste, "id13"),
        control<TFlatRadioButton>(teste, "id14"), control<TFlatRadioButton>(teste, "id15"),
        control<TFlatRadioButton>(teste, "id16")};
    // Starts at index 1 because the focus is expected to sit on "nome" (entry 0) once the window
    // shows. Each Tab must then land on exactly the next entry.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), entries.at(i));
    }
    // Tabbing over the ages chooses none of them.
    QCOMPARE(teste.sitting().ageGroup(), 0);
    // "Iniciar Teste" follows the last age, then the questions from the panel
    // first in tab order, each panel before its options.
    const auto panels = teste.questionArea()->panels();
    // Picks the panel with the lowest tabPosition. On a tie, min_element keeps the earliest panel
    // in the list.
    const QuestionPanel *firstPanel =
        *std::min_element(panels.begin(), panels.end(), [](const auto *a, const auto *b) {
            return a->tabPosition() < b->tabPosition();
        });
    QWidget *const nome = control<TFlatEdit>(teste, "nome");
    QWidget *const start = control<TLMDShapeButton>(teste, "LMDShapeButton2");
    QCOMPARE(control<TFlatRadioButton>(teste, "id16")->nextInFocusChain(), start);
    QWidget *next = start->nextInFocusChain();
    // Stopping at "nome" ends the search after one round of the chain if no panel is found,
    // instead of looping forever. Every widget passed is named in the failure message if it would
    // take Tab focus.
    for (; next != nome && !qobject_cast<QuestionPanel *>(next); next = next->nextInFocusChain())
        QVERIFY2(!(next->focusPolicy() & Qt::TabFocus), qPrintable(next->objectName()));
    // Fails if the walk came round to "nome" without meeting any panel, or met a panel other than
    // the first in tab order.
    QCOMPARE(next, firstPanel);
    next = firstPanel->nextInFocusChain();
    // Same walk from the panel to its first radio option. Any Tab stop in between fails.
    for (; next != nome && !qobject_cast<TLMDRadioButton *>(next); next = next->nextInFocusChain())
        QVERIFY2(!(next->focusPolicy() & Qt::TabFocus), qPrintable(next->objectName()));
    // Reaching an option that is not the panel's first, in its options() order, fails here.
    QCOMPARE(next, firstPanel->options().first());
    // Covered by the welcome panel, the questions are no tab stops.
    QVERIFY(!(firstPanel->focusPolicy() & Qt::TabFocus));
}

// Pins the stacking order and the widget under given points. A widget's direct children list runs
// bottom to top, because raise and lower reorder it, so the list below is the z-order.
void TestLayout::controlsLieInTheirOrder()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));

    QStringList bottomToTop;
    for (const QWidget *child : teste.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        bottomToTop << child->objectName();
    QCOMPARE(bottomToTop,
             QStringList({"Shape53", "finalizateste", "titulo", "LMDFill1", "LMDFill2", "LMDLabel1",
                          "LMDLabelFill1", "Label53", "Image49", "ocultacrono", "LMDShapeButton1",
                          "respondidas", "proximasemresposta", "crono", "ScrollBox1", "Panelfechar", "PainelOculto"}));

    // Where the user's pointer lands on overlapping controls.
    QCOMPARE(control<TPanel>(teste, "PainelOculto")->childAt(137, 247),
             control<TFlatRadioButton>(teste, "id10"));
    // childAt returns the topmost visible child at a point. Both points lie on row 247, so x 137
    // must hit id10 while x 112, further left, still hits id9.
    QCOMPARE(control<TPanel>(teste, "PainelOculto")->childAt(112, 247),
             control<TFlatRadioButton>(teste, "id9"));
    // Points on the main window that sit over several overlapping controls. Each must resolve to
    // the named one.
    QCOMPARE(teste.childAt(505, 424), control<TLabel>(teste, "Label53"));
    QCOMPARE(teste.childAt(560, 409), control<TLMDShapeButton>(teste, "LMDShapeButton1"));
    QCOMPARE(teste.childAt(612, 8), control<TLMDSpeedButton>(teste, "Sairbt"));
    QCOMPARE(teste.childAt(20, 40), control<TImage>(teste, "Image49"));
    // The header band runs past both edges; the signature stays clear of the right one.
    QCOMPARE(control<TShape>(teste, "Shape53")->geometry(), QRect(-8, 32, 641, 17));
    // geometry().right() is x + width - 1, so the signature's last pixel column must lie inside
    // the window's width.
    QVERIFY(control<TLMDLabelFill>(teste, "LMDLabelFill1")->geometry().right() < teste.width());
}

// Each row names a control by objectName ("TTeste" meaning the window itself), the expected
// family, pixel size and boldness. Rows tagged "the window's" expect the window's own Verdana 13
// bold.
void TestLayout::fontsComeInPixels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window") << "TTeste"
                            << "Verdana" << 13 << true;
    QTest::newRow("ocultacrono, the window's") << "ocultacrono"
                                               << "Verdana" << 13 << true;
    QTest::newRow("finalizateste, the window's") << "finalizateste"
                                                 << "Verdana" << 13 << true;
    QTest::newRow("titulo") << "titulo"
                            << "MS Sans Serif" << 11 << true;
    QTest::newRow("respondidas") << "respondidas"
                                 << "MS Sans Serif" << 11 << true;
    QTest::newRow("proximasemresposta, the window's") << "proximasemresposta"
                                                      << "Verdana" << 13 << true;
    QTest::newRow("LMDLabel1") << "LMDLabel1"
                               << "Verdana" << 37 << true;
    QTest::newRow("LMDLabelFill1") << "LMDLabelFill1"
                                   << "Verdana" << 56 << true;
    QTest::newRow("Label53") << "Label53"
                             << "Verdana" << 11 << false;
    QTest::newRow("Label52") << "Label52"
                             << "MS Sans Serif" << 11 << true;
    QTest::newRow("tempo") << "tempo"
                           << "Verdana" << 29 << true;
    QTest::newRow("Label137") << "Label137"
                              << "Verdana" << 13 << false;
    QTest::newRow("LMDShapeButton2") << "LMDShapeButton2"
                                     << "Verdana" << 21 << true;
    QTest::newRow("nome") << "nome"
                          << "Verdana" << 11 << false;
    QTest::newRow("id16") << "id16"
                          << "Verdana" << 11 << false;
    QTest::newRow("ScrollBox1") << "ScrollBox1"
                                << "MS Sans Serif" << 11 << false;
}

// Checks both the requested font and QFontInfo, which reports the font actually matched. A request
// for a bold face that falls back to a regular one therefore fails the last comparison.
void TestLayout::fontsComeInPixels()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    FakeDesktop desktop;
    TTeste teste;
    // The window is never shown here; fonts are read straight after construction. A name with no
    // matching child yields null and fails the QVERIFY.
    const QWidget *widget =
        control == QLatin1String("TTeste") ? &teste : teste.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(QFontInfo(widget->font()).bold(), bold);
}

// room is the width and height the text must fit in. Several widths are derived: 624 - 483 - 2 =
// 139 for the signature inside the client area, and a radio box's width minus
// TFlatRadioButton::CaptionLeft for its caption. For example, id15 gets 33 - CaptionLeft.
void TestLayout::boxesHoldTheirTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("room");
    QTest::newRow("finalizateste") << "finalizateste"
                                   << "Finalizar o Teste" << QSize(134, 25);
    QTest::newRow("LMDShapeButton1") << "LMDShapeButton1"
                                     << "Sair" << QSize(134, 25);
    QTest::newRow("proximasemresposta") << "proximasemresposta"
                                        << "Próxima sem\nresposta" << QSize(134, 38);
    QTest::newRow("proximasemresposta, all answered") << "proximasemresposta"
                                                      << "Todas\nrespondidas" << QSize(134, 38);
    QTest::newRow("respondidas, the widest count") << "respondidas"
                                                   << "Respondidas: 60 de 60" << QSize(140, 13);
    // Inside the ellipse's middle band rather than its bounding box.
    QTest::newRow("LMDShapeButton2") << "LMDShapeButton2"
                                     << "Iniciar Teste" << QSize(150, 30);
    QTest::newRow("LMDLabel1") << "LMDLabel1"
                               << "Raciomar" << QSize(288, 46);
    QTest::newRow("LMDLabel63") << "LMDLabel63"
                                << "Bem Vindo" << QSize(289, 47);
    QTest::newRow("LMDLabelFill1, within the client area") << "LMDLabelFill1"
                                                           << "Moxel" << QSize(624 - 483 - 2, 71);
    QTest::newRow("Label53") << "Label53"
                             << "Criado por" << QSize(61, 13);
    QTest::newRow("Label52") << "Label52"
                             << "Tempo Restante:" << QSize(98, 13);
    QTest::newRow("tempo, the widest caption") << "tempo"
                                               << "44:44" << QSize(137, 30);
    QTest::newRow("Label138") << "Label138"
                              << "Nome:" << QSize(42, 16);
    QTest::newRow("Label139") << "Label139"
                              << "Idade:" << QSize(43, 16);
    QTest::newRow("ocultacrono") << "ocultacrono"
                                 << "Clique aqui para\nexibir novamente \no cronômetro"
                                 << QSize(132, 48);
    QTest::newRow("id15 caption") << "id15"
                                  << "15" << QSize(33 - TFlatRadioButton::CaptionLeft, 17);
    QTest::newRow("id16 caption") << "id16"
                                  << "16 ou mais" << QSize(81 - TFlatRadioButton::CaptionLeft, 18);
    QTest::newRow("titulo") << "titulo"
                            << "Raciomar" << QSize(624, 18);
    QTest::newRow("Label137, wrapped")
        << "Label137"
        << "Você terá 45 minutos para responder as questões e deve se organizar para não ser "
           "perturbado durante esse período.\n"
           "Se você quiser, tenha a mão uma folha de rascunho, pode ajudá-lo a desenvolver um "
           "raciocínio.\n"
           "Este teste medirá o seu Q.I., Quociente de Inteligência. Existem muitos fatores que "
           "podem afetar sua pontuação, como cansaço, doença ou distração. Além disso, existem "
           "muitas habilidades que não são medidas pelo Raciomar.\n"
           "Antes de começar digite seu nome e idade abaixo:"
        << QSize(417, 145);
    QTest::newRow("Label140, wrapped")
        << "Label140"
        << "Lembre-se que você só dispõe de 45 minutos, se não souber responder uma questão, "
           "pule pra outra, e deixe pra voltar a ela se sobrar tempo no final.\n"
           "Você poderá clicar no cronômetro para ocultá-lo."
        << QSize(417, 49);
}

// Every line's ink within the room's width; the lines within its height
// (a single line by its ink, several by their line height).
void TestLayout::boxesHoldTheirTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QSize, room);
    FakeDesktop desktop;
    TTeste teste;
    const QWidget *widget = teste.findChild<QWidget *>(control);
    QVERIFY(widget);
    // A word-wrapped label is checked differently. Its text and size must match exactly, and its
    // heightForWidth at the room's width must not exceed the room's height. The per-line ink
    // checks below are skipped for it.
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->wordWrap()) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->size(), room);
        const int needed = label->heightForWidth(room.width());
        QVERIFY2(needed <= room.height(), qPrintable(QStringLiteral("%1 px high").arg(needed)));
        return;
    }
    const QFontMetrics metrics(widget->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // boundingRect is measured from x 0, so right + 1 is the ink's width in pixels. A right
        // edge at 133 gives 134, which just fits a room 134 wide.
        const int ink = metrics.boundingRect(line).right() + 1;
        QVERIFY2(ink <= room.width(), qPrintable(QStringLiteral("%1 px wide").arg(ink)));
    }
    // One line is measured by its tight ink height. Several lines take the count times the font's
    // line height, so two lines at 16 px need 32 px and fit a room 38 high.
    const int height = lines.size() == 1 ? metrics.tightBoundingRect(text).height()
                                         : int(lines.size()) * metrics.height();
    QVERIFY2(height <= room.height(), qPrintable(QStringLiteral("%1 px high").arg(height)));
}

// Gathers every descendant with a non-empty tooltip into a map keyed by objectName. The comparison
// is exact, so a tooltip on any other widget fails too. Exactly one TFlatHint must exist, and
// FlatHint1 must be set.
void TestLayout::hintsBelongToTheirControls()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(teste.FlatHint1);
    QCOMPARE(teste.findChildren<TFlatHint *>().size(), 1);
    QMap<QString, QString> hints;
    for (const QWidget *widget : teste.findChildren<QWidget *>())
        if (!widget->toolTip().isEmpty())
            hints.insert(widget->objectName(), widget->toolTip());
    const QString hide = QStringLiteral("Clique aqui para ocultar o cronômetro.");
    // QMap keeps its keys sorted, so the comparison ignores the order in which findChildren met
    // the widgets.
    QCOMPARE(hints, (QMap<QString, QString>{
                        {"finalizateste", "Finaliza o teste e exibe o resultado"},
                        {"LMDShapeButton1", "Sai do programa"},
                        {"proximasemresposta", "Leva à próxima questão sem resposta (F3)"},
                        {"crono", hide},
                        {"Label52", hide},
                        {"tempo", hide},
                        {"Sairbt", "Fechar"},
                    }));
}

// Each row gives whether the test is started before grabbing, a point in logical pixels and the
// colour expected there. Points 490,120 and 490,190 appear twice, to show the button is absent
// before the start and painted after it.
void TestLayout::paintsTheLayout_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor window(175, 191, 205);
    const QColor dark(0, 61, 121);
    QTest::newRow("band at the left edge") << false << QPoint(1, 40) << QColor(107, 136, 163);
    QTest::newRow("band at the right edge") << false << QPoint(622, 32) << QColor(107, 136, 163);
    QTest::newRow("title strip, top row") << false << QPoint(5, 0) << QColor(0, 45, 89);
    QTest::newRow("title strip, shadow edge") << false << QPoint(100, 17) << QColor(160, 160, 160);
    QTest::newRow("close button") << false << QPoint(607, 3) << dark;
    QTest::newRow("gradient above, top row") << false << QPoint(100, 56) << window;
    QTest::newRow("gradient below, bottom row") << false << QPoint(100, 474) << window;
    QTest::newRow("welcome panel") << false << QPoint(10, 364) << QColor(Qt::white);
    QTest::newRow("strip over the scroll bar") << false << QPoint(469, 264) << window;
    QTest::newRow("Iniciar Teste face") << false << QPoint(149, 429) << QColor(177, 193, 203);
    QTest::newRow("no finish button yet") << false << QPoint(490, 120) << window;
    QTest::newRow("Sair face") << false << QPoint(490, 385) << dark;
    QTest::newRow("Sair shadow") << false << QPoint(618, 407) << QColor(78, 102, 124);
    QTest::newRow("finish button face") << true << QPoint(490, 120) << dark;
    QTest::newRow("no next-unanswered button yet") << false << QPoint(490, 190) << window;
    QTest::newRow("next-unanswered button face")
        << true << QPoint(490, 190) << QColor(107, 136, 163);
    QTest::newRow("chronometer, window colour") << true << QPoint(610, 62) << window;
    QTest::newRow("question area") << true << QPoint(10, 364) << QColor(Qt::white);
}

// Shows the window, optionally starts the test, renders it with grab() and reads one pixel.
void TestLayout::paintsTheLayout()
{
    QFETCH(bool, started);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    if (started)
        startTest(teste);
    const QImage shown = teste.grab().toImage();
    // The point is scaled by the image's device pixel ratio so that logical coordinates reach the
    // right physical pixel. At ratio 2, point (490,120) reads pixel (980,240).
    QCOMPARE(shown.pixelColor(at * shown.devicePixelRatio()), colour);
}

// QTEST_MAIN supplies main() for the slots above. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
