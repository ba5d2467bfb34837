#include "principal/TTeste.h"

#include "RealBox.h"
#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "app/TypeAheadGuard.h"
#include "controls/TFlatEdit.h"
#include "controls/TFlatHint.h"
#include "controls/TFlatRadioButton.h"
#include "controls/TImage.h"
#include "controls/TLMDLabel.h"
#include "controls/TLMDLabelFill.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "questions/TScrollBox.h"
#include "support/AnswerOptions.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace UserActions;

namespace {

enum class Exit { Sair, Fechar, Window };

void requestExit(TTeste &teste, Exit how)
{
    switch (how) {
    case Exit::Sair:
        click(control<TLMDShapeButton>(teste, "LMDShapeButton1"));
        break;
    case Exit::Fechar:
        click(control<TLMDSpeedButton>(teste, "Sairbt"));
        break;
    case Exit::Window:
        teste.close();
        break;
    }
}

// The fake's answers, plus the one that goes through the real box.
enum class Reply { Yes, No, Closed, EscOnRealBox };

Desktop::Answer fakeAnswer(Reply reply)
{
    switch (reply) {
    case Reply::Yes:
        return Desktop::Answer::Yes;
    case Reply::No:
        return Desktop::Answer::No;
    default:
        return Desktop::Answer::Closed;
    }
}

bool onWelcome(const TTeste &teste)
{
    return control<TPanel>(teste, "PainelOculto")->isVisible() &&
           !control<TPanel>(teste, "crono")->isVisible() &&
           !control<TLMDShapeButton>(teste, "finalizateste")->isVisible() &&
           !control<TLabel>(teste, "ocultacrono")->isVisible() && !teste.ContaTempo->enabled();
}

bool running(const TTeste &teste)
{
    return !control<TPanel>(teste, "PainelOculto")->isVisible() &&
           control<TPanel>(teste, "crono")->isVisible() &&
           control<TLMDShapeButton>(teste, "finalizateste")->isVisible() &&
           !control<TLabel>(teste, "ocultacrono")->isVisible() && teste.ContaTempo->enabled() &&
           !teste.concluded();
}

const QString finishQuestion = QStringLiteral(
    "Ainda há tempo para continuar, tem certeza que deseja finalizar o teste agora?");
const QString exitQuestion =
    QStringLiteral("Se você sair agora todas as suas respostas serão perdidas.\r"
                   "Você tem certeza que deseja sair do teste agora?");

} // namespace

Q_DECLARE_METATYPE(Exit)
Q_DECLARE_METATYPE(Reply)

class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // The window as it first comes up.
    void opensOnTheWelcomePanel();
    void typingGoesIntoTheName();
    void tabRunsThroughTheEntriesThenTheOptions();
    void controlsLieInTheirOrder();
    void fontsComeInPixels_data();
    void fontsComeInPixels();
    void boxesHoldTheirTexts_data();
    void boxesHoldTheirTexts();
    void hintsBelongToTheirControls();
    void paintsTheLayout_data();
    void paintsTheLayout();

    // Welcome to running.
    void startingWithoutAnAgeWarnsEveryTime();
    void anySingleAgeStarts_data();
    void anySingleAgeStarts();
    void startingAnswersNoQuestion();

    // Ways out.
    void closingOnTheWelcomePanelEndsAtOnce_data();
    void closingOnTheWelcomePanelEndsAtOnce();
    void finishActsOnlyOnYes_data();
    void finishActsOnlyOnYes();
    void exitGoesOnlyOnYes_data();
    void exitGoesOnlyOnYes();
    void afterTheResultsNothingIsAsked();
};

void TestFlow::initTestCase()
{
    Fonts::install();
    // As in the program: only the flow decides when the run ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestFlow::init()
{
    // Clicks right behind a real box's answer are dropped; each case starts
    // after that moment.
    QTRY_VERIFY(!TypeAheadGuard::holding());
}

void TestFlow::opensOnTheWelcomePanel()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));

    QVERIFY(onWelcome(teste));
    QVERIFY(!teste.ContaTempo->isArmed());
    QCOMPARE(teste.size(), QSize(624, 476));
    QCOMPARE(teste.palette().color(QPalette::Window), QColor(175, 191, 205));
    QCOMPARE(teste.windowTitle(), QStringLiteral("Raciomar"));
    QCOMPARE(QApplication::focusWidget(), control<TFlatEdit>(teste, "nome"));
    QVERIFY(control<TFlatEdit>(teste, "nome")->text().isEmpty());
    QVERIFY(qobject_cast<QLineEdit *>(control<TFlatEdit>(teste, "nome")));
    QCOMPARE(teste.chosenAge(), 0);
    QCOMPARE(remaining(teste), 2700);
    QCOMPARE(control<TLMDLabel>(teste, "tempo")->text(), QStringLiteral("45:00"));
    // The welcome panel covers the question area exactly.
    QCOMPARE(control<TPanel>(teste, "PainelOculto")->geometry(),
             control<TScrollBox>(teste, "ScrollBox1")->geometry());
    QVERIFY(control<TScrollBox>(teste, "ScrollBox1")->isVisible());
    for (const TLMDRadioButton *option : AnswerOptions::all(teste.questionArea()))
        QVERIFY(!option->isChecked());
    const QPoint centre = teste.screen()->availableGeometry().center();
    QVERIFY((teste.frameGeometry().center() - centre).manhattanLength() <= 1);
}

void TestFlow::typingGoesIntoTheName()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana Lima"));
    QCOMPARE(control<TFlatEdit>(teste, "nome")->text(), QStringLiteral("Ana Lima"));
}

void TestFlow::tabRunsThroughTheEntriesThenTheOptions()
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
    for (qsizetype i = 1; i < entries.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), entries.at(i));
    }
    // Tabbing over the ages chooses none of them.
    QCOMPARE(teste.chosenAge(), 0);
    // "Iniciar Teste" follows the last age, then the questions from the panel
    // first in tab order, each panel before its options.
    const auto panels = teste.questionArea()->panels();
    const QuestionPanel *firstPanel =
        *std::min_element(panels.begin(), panels.end(), [](const auto *a, const auto *b) {
            return a->tabPosition() < b->tabPosition();
        });
    QWidget *const nome = control<TFlatEdit>(teste, "nome");
    QWidget *const start = control<TLMDShapeButton>(teste, "LMDShapeButton2");
    QCOMPARE(control<TFlatRadioButton>(teste, "id16")->nextInFocusChain(), start);
    QWidget *next = start->nextInFocusChain();
    for (; next != nome && !qobject_cast<QuestionPanel *>(next); next = next->nextInFocusChain())
        QVERIFY2(!(next->focusPolicy() & Qt::TabFocus), qPrintable(next->objectName()));
    QCOMPARE(next, firstPanel);
    next = firstPanel->nextInFocusChain();
    for (; next != nome && !qobject_cast<TLMDRadioButton *>(next); next = next->nextInFocusChain())
        QVERIFY2(!(next->focusPolicy() & Qt::TabFocus), qPrintable(next->objectName()));
    QCOMPARE(next, firstPanel->options().first());
    // Covered by the welcome panel, the questions are no tab stops.
    QVERIFY(!(firstPanel->focusPolicy() & Qt::TabFocus));
}

void TestFlow::controlsLieInTheirOrder()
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
                          "crono", "ScrollBox1", "Panelfechar", "PainelOculto"}));

    // Where the user's pointer lands on overlapping controls.
    QCOMPARE(control<TPanel>(teste, "PainelOculto")->childAt(137, 247),
             control<TFlatRadioButton>(teste, "id10"));
    QCOMPARE(control<TPanel>(teste, "PainelOculto")->childAt(112, 247),
             control<TFlatRadioButton>(teste, "id9"));
    QCOMPARE(teste.childAt(505, 424), control<TLabel>(teste, "Label53"));
    QCOMPARE(teste.childAt(560, 409), control<TLMDShapeButton>(teste, "LMDShapeButton1"));
    QCOMPARE(teste.childAt(612, 8), control<TLMDSpeedButton>(teste, "Sairbt"));
    QCOMPARE(teste.childAt(20, 40), control<TImage>(teste, "Image49"));
    // The header band runs past both edges; the signature stays clear of the right one.
    QCOMPARE(control<TShape>(teste, "Shape53")->geometry(), QRect(-8, 32, 641, 17));
    QVERIFY(control<TLMDLabelFill>(teste, "LMDLabelFill1")->geometry().right() < teste.width());
}

void TestFlow::fontsComeInPixels_data()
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

void TestFlow::fontsComeInPixels()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    FakeDesktop desktop;
    TTeste teste;
    const QWidget *widget =
        control == QLatin1String("TTeste") ? &teste : teste.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(QFontInfo(widget->font()).bold(), bold);
}

void TestFlow::boxesHoldTheirTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("room");
    QTest::newRow("finalizateste") << "finalizateste"
                                   << "Finalizar o Teste" << QSize(134, 25);
    QTest::newRow("LMDShapeButton1") << "LMDShapeButton1"
                                     << "Sair" << QSize(134, 25);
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
void TestFlow::boxesHoldTheirTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QSize, room);
    FakeDesktop desktop;
    TTeste teste;
    const QWidget *widget = teste.findChild<QWidget *>(control);
    QVERIFY(widget);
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
        const int ink = metrics.boundingRect(line).right() + 1;
        QVERIFY2(ink <= room.width(), qPrintable(QStringLiteral("%1 px wide").arg(ink)));
    }
    const int height = lines.size() == 1 ? metrics.tightBoundingRect(text).height()
                                         : int(lines.size()) * metrics.height();
    QVERIFY2(height <= room.height(), qPrintable(QStringLiteral("%1 px high").arg(height)));
}

void TestFlow::hintsBelongToTheirControls()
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
    QCOMPARE(hints, (QMap<QString, QString>{
                        {"finalizateste", "Finaliza o teste e exibe o resultado"},
                        {"LMDShapeButton1", "Sai do programa"},
                        {"crono", hide},
                        {"Label52", hide},
                        {"tempo", hide},
                        {"Sairbt", "Fechar"},
                    }));
}

void TestFlow::paintsTheLayout_data()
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
    QTest::newRow("chronometer, window colour") << true << QPoint(610, 62) << window;
    QTest::newRow("question area") << true << QPoint(10, 364) << QColor(Qt::white);
}

void TestFlow::paintsTheLayout()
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
    QCOMPARE(shown.pixelColor(at * shown.devicePixelRatio()), colour);
}

void TestFlow::startingWithoutAnAgeWarnsEveryTime()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Ana"));
    QList<qsizetype> soundsWhenShown;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        desktop.whileBoxOpen = [&] { soundsWhenShown << desktop.sounds.size(); };
        click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));
        QCOMPARE(desktop.messages.size(), attempt);
        const FakeDesktop::Message &box = desktop.messages.last();
        QCOMPARE(box.box, Desktop::Box::Error);
        QCOMPARE(box.title, QStringLiteral("Erro"));
        QCOMPARE(box.text, QStringLiteral("Selecione uma idade antes de começar"));
        // The sound comes first, then the box.
        QCOMPARE(soundsWhenShown.last(), qsizetype(attempt));
        QCOMPARE(desktop.sounds.last(), Desktop::Sound::Error);
        QVERIFY(onWelcome(teste));
        QCOMPARE(control<TFlatEdit>(teste, "nome")->text(), QStringLiteral("Ana"));
    }
    // Choosing an age afterwards is all it takes.
    startTest(teste, 11);
    QVERIFY(running(teste));
    QCOMPARE(desktop.messages.size(), 2);
}

void TestFlow::anySingleAgeStarts_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("name");
    for (int age = 9; age <= 15; ++age)
        QTest::addRow("%d", age) << age << "Maria";
    QTest::newRow("16 ou mais") << 16 << "Maria";
    QTest::newRow("empty name") << 13 << "";
}

void TestFlow::anySingleAgeStarts()
{
    QFETCH(int, age);
    QFETCH(QString, name);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(name);
    // Another age first: the choices exclude each other.
    chooseAge(teste, age == 9 ? 16 : 9);
    startTest(teste, age);

    QCOMPARE(teste.chosenAge(), age);
    for (int other = 9; other <= 16; ++other)
        QCOMPARE(ageChoice(teste, other)->isChecked(), other == age);
    QVERIFY(running(teste));
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.sounds.isEmpty());
    // The time starts at the click: nothing is counted off yet.
    QCOMPARE(teste.ContaTempo->armedPeriod(), 1000);
    QCOMPARE(remaining(teste), 2700);
    QCOMPARE(control<TLMDLabel>(teste, "tempo")->text(), QStringLiteral("45:00"));
    QCOMPARE(control<TFlatEdit>(teste, "nome")->text(), name);
}

void TestFlow::startingAnswersNoQuestion()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    // The focus leaves the hidden welcome panel; it must not land on an
    // option, which would check it.
    chooseAge(teste, 12);
    control<TFlatEdit>(teste, "nome")->setFocus();
    QCOMPARE(QApplication::focusWidget(), control<TFlatEdit>(teste, "nome"));
    click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));
    QVERIFY(running(teste));
    QVERIFY(!qobject_cast<TLMDRadioButton *>(QApplication::focusWidget()));
    QTest::keyClick(&teste, Qt::Key_Tab);
    for (const TLMDRadioButton *option : AnswerOptions::all(teste.questionArea()))
        QVERIFY(!option->isChecked());
}

void TestFlow::closingOnTheWelcomePanelEndsAtOnce_data()
{
    QTest::addColumn<Exit>("how");
    QTest::newRow("Sair") << Exit::Sair;
    QTest::newRow("close button") << Exit::Fechar;
    QTest::newRow("desktop close") << Exit::Window;
}

void TestFlow::closingOnTheWelcomePanelEndsAtOnce()
{
    QFETCH(Exit, how);
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    chooseAge(teste, 10);
    requestExit(teste, how);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.sounds.isEmpty());
    QCOMPARE(desktop.terminateRequests, 1);
    QVERIFY(!teste.isVisible());
}

void TestFlow::finishActsOnlyOnYes_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::newRow("Sim") << Reply::Yes;
    QTest::newRow("Não") << Reply::No;
    QTest::newRow("box closed") << Reply::Closed;
    QTest::newRow("Esc on the real box") << Reply::EscOnRealBox;
}

void TestFlow::finishActsOnlyOnYes()
{
    QFETCH(Reply, reply);
    std::optional<FakeDesktop> desktop;
    if (reply != Reply::EscOnRealBox)
        desktop.emplace();
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Rui"));
    startTest(teste, 14);
    tick(teste, 5);

    ResultsProbe probe;
    RealBox realBox;
    if (desktop) {
        desktop->answers << fakeAnswer(reply);
        probe.armFor(&teste);
    } else {
        realBox.pressEscWhenUp(&teste);
    }
    click(control<TLMDShapeButton>(teste, "finalizateste"));

    if (desktop) {
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().box, Desktop::Box::Confirmation);
        QCOMPARE(desktop->messages.first().title, QStringLiteral("Confirmação"));
        QCOMPARE(desktop->messages.first().text, finishQuestion);
        QCOMPARE(desktop->sounds, QList<Desktop::Sound>{Desktop::Sound::Question});
    } else {
        QVERIFY(realBox.seen);
        QCOMPARE(realBox.title, QStringLiteral("Confirmação"));
        QCOMPARE(realBox.text, finishQuestion);
    }

    if (reply == Reply::Yes) {
        QCOMPARE(probe.windowsSeen, 1);
        QCOMPARE(probe.name, QStringLiteral("Rui"));
        QCOMPARE(probe.age, QStringLiteral("14"));
        QVERIFY(teste.concluded());
        QVERIFY(!teste.ContaTempo->enabled());
        QCOMPARE(desktop->terminateRequests, 1);
        // The chronometer keeps the last time it showed.
        QCOMPARE(control<TLMDLabel>(teste, "tempo")->text(), QStringLiteral("44:55"));
    } else {
        QCOMPARE(probe.windowsSeen, 0);
        QVERIFY(running(teste));
        QVERIFY(!Desktop::current().terminating());
        tick(teste);
        QCOMPARE(remaining(teste), 2694);
    }
}

void TestFlow::exitGoesOnlyOnYes_data()
{
    QTest::addColumn<Exit>("how");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Sair, Sim") << Exit::Sair << Reply::Yes << true;
    QTest::newRow("Sair, Não") << Exit::Sair << Reply::No << false;
    // Closing the box without choosing gives nothing up.
    QTest::newRow("Sair, box closed") << Exit::Sair << Reply::Closed << false;
    QTest::newRow("close button, Não") << Exit::Fechar << Reply::No << false;
    QTest::newRow("close button, box closed") << Exit::Fechar << Reply::Closed << false;
    QTest::newRow("desktop close, box closed") << Exit::Window << Reply::Closed << false;
    QTest::newRow("desktop close, Sim") << Exit::Window << Reply::Yes << true;
    QTest::newRow("desktop close, Esc on the real box")
        << Exit::Window << Reply::EscOnRealBox << false;
}

void TestFlow::exitGoesOnlyOnYes()
{
    QFETCH(Exit, how);
    QFETCH(Reply, reply);
    QFETCH(bool, ends);
    std::optional<FakeDesktop> desktop;
    if (reply != Reply::EscOnRealBox)
        desktop.emplace();
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste, 9);

    RealBox realBox;
    if (desktop)
        desktop->answers << fakeAnswer(reply);
    else
        realBox.pressEscWhenUp(&teste);
    requestExit(teste, how);

    if (desktop) {
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages.first().box, Desktop::Box::Confirmation);
        QCOMPARE(desktop->messages.first().title, QStringLiteral("Confirmação"));
        QCOMPARE(desktop->messages.first().text, exitQuestion);
        QCOMPARE(desktop->sounds, QList<Desktop::Sound>{Desktop::Sound::Question});
        QCOMPARE(desktop->terminateRequests, ends ? 1 : 0);
    } else {
        QVERIFY(realBox.seen);
        QCOMPARE(realBox.title, QStringLiteral("Confirmação"));
        // The lone carriage return shows as a line break.
        QCOMPARE(realBox.text, QString(exitQuestion).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(!Desktop::current().terminating());
    }
    // Nothing is scored on the way out.
    QVERIFY(!teste.concluded());
    QCOMPARE(teste.isVisible(), !ends);
    if (!ends)
        QVERIFY(running(teste));
}

void TestFlow::afterTheResultsNothingIsAsked()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    startTest(teste, 15);
    ResultsProbe probe;
    probe.armFor(&teste);
    click(control<TLMDShapeButton>(teste, "finalizateste"));
    QCOMPARE(probe.windowsSeen, 1);
    QCOMPARE(desktop.terminateRequests, 1);

    // The window is still there behind the ending loop; closing it asks nothing.
    for (Exit how : {Exit::Sair, Exit::Fechar, Exit::Window})
        requestExit(teste, how);
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.sounds.size(), 1);
    QCOMPARE(desktop.terminateRequests, 1);
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
