/*
 * Drives the test window with typed keystrokes to check its typed codes: each character goes to
 * whatever widget has the focus, and a code acts only when Enter arrives and the characters typed
 * since the previous Enter equal it exactly. showAnswersCode colours each question's keyed option
 * khaki without checking any option. instantCode ends the test through a results window that
 * ResultsProbe watches. plusTenCode raises the score shown on the results window. init gives every
 * test a fresh FakeDesktop and TTeste with the name field focused, and cleanup deletes both.
 */
#include "principal/TTeste.h"

#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/TFlatEdit.h"
#include "controls/TPanel.h"
#include "questions/TLMDRadioButton.h"
#include "resulta/FinishedTest.h"
#include "resulta/TResultados.h"
#include "support/AnswerOptions.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// After showAnswersCode, this colour marks the keyed option of each question, and every other
// option stays white.
const QColor khaki(227, 227, 204);
const QString showAnswersCode = QStringLiteral("vejagabarito.ligue");
const QString instantCode = QStringLiteral("vitoria.final");
const QString plusTenCode = QStringLiteral("maisdezpontos");

// Types into whatever has the focus in the active window, as the keyboard would.
void type(const QString &text)
{
    // The focus widget is looked up again for each character, so each key follows the focus
    // wherever an earlier keystroke left it. With no focus widget the key goes to the active
    // window.
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : QApplication::activeWindow();
        // Return (13), Backspace (8) and Escape (27) are sent as key clicks so that they act as
        // those keys. Any other character is sent as a bare press and release with key code 0 that
        // carries only its text.
        switch (c.unicode()) {
        case 13: QTest::keyClick(target, Qt::Key_Return); break;
        case 8: QTest::keyClick(target, Qt::Key_Backspace); break;
        case 27: QTest::keyClick(target, Qt::Key_Escape); break;
        default: {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
        }
    }
}

// Counts the khaki options across all questions. The count is 60 once showAnswersCode has acted
// and 0 before that.
int colouredOptions(const TTeste &teste)
{
    int count = 0;
    for (const TLMDRadioButton *option : AnswerOptions::all(teste.questionArea()))
        count += option->color() == khaki ? 1 : 0;
    return count;
}

} // namespace

class TestTestWindowCodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::install(); }
    void init();
    void cleanup();
    void onlyTheWholeBufferCounts_data();
    void onlyTheWholeBufferCounts();
    void showAnswersColoursExactlyTheKeyedOptions();
    void instantFinishFromTheWelcomePanel_data();
    void instantFinishFromTheWelcomePanel();
    void randomTypingActsOnlyOnExactCodes();

private:
    // Both are created in init and deleted in cleanup, the window first.
    FakeDesktop *m_desktop = nullptr;
    TTeste *m_teste = nullptr;
};

void TestTestWindowCodes::init()
{
    m_desktop = new FakeDesktop;
    m_teste = new TTeste;
    QVERIFY(UserActions::showWindow(*m_teste));
    // Every test starts with the name field focused, so typed codes land in that field as well as
    // in the window's buffer.
    QCOMPARE(QApplication::focusWidget(), control<TFlatEdit>(*m_teste, "nome"));
}

void TestTestWindowCodes::cleanup()
{
    delete m_teste;
    delete m_desktop;
}

void TestTestWindowCodes::onlyTheWholeBufferCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<QString>("name"); // what the name field ends up holding
    // The name column shows that the field takes every character even when the code does not act.
    // Enter between the name and the code empties the buffer, so the code still matches. The
    // backspace row edits the field, but the buffer keeps the slip and no longer equals the code.
    QTest::newRow("exact") << "vejagabarito.ligue\r" << true << "vejagabarito.ligue";
    QTest::newRow("a name before it") << "Ana vejagabarito.ligue\r" << false
                                      << "Ana vejagabarito.ligue";
    QTest::newRow("name, Enter, then the code")
        << "Ana\rvejagabarito.ligue\r" << true << "Anavejagabarito.ligue";
    QTest::newRow("wrong case") << "VejaGabarito.ligue\r" << false << "VejaGabarito.ligue";
    QTest::newRow("a slip corrected with backspace")
        << "vejagabaritx\bo.ligue\r" << false << "vejagabarito.ligue";
    QTest::newRow("Enter alone") << "\r" << false << "";
    QTest::newRow("no Enter") << "vejagabarito.ligue" << false << "vejagabarito.ligue";
}

void TestTestWindowCodes::onlyTheWholeBufferCounts()
{
    QFETCH(QString, typed);
    QFETCH(bool, coloured);
    QFETCH(QString, name);
    type(typed);
    QCOMPARE(colouredOptions(*m_teste), coloured ? 60 : 0);
    QCOMPARE(control<TFlatEdit>(*m_teste, "nome")->text(), name);
    // The buffer is empty exactly when the last character typed was Enter. For "no Enter" it still
    // holds the whole code, and "Enter alone" leaves it empty.
    QCOMPARE(m_teste->digitado().isEmpty(), typed.endsWith(QLatin1Char('\r')));
}

void TestTestWindowCodes::showAnswersColoursExactlyTheKeyedOptions()
{
    // This grab is taken before any typing, to be compared pixel by pixel with one taken after the
    // code.
    const QImage agesBefore = control<TPanel>(*m_teste, "PainelOculto")->grab().toImage();
    type(showAnswersCode + QLatin1Char('\r'));
    const auto options = AnswerOptions::all(m_teste->questionArea());
    // The 60 questions have 296 options between them. Exactly one option per question is keyed,
    // which gives the 60 coloured ones.
    QCOMPARE(options.size(), 296);
    for (const TLMDRadioButton *option : options) {
        // The parent widget of each option is its QuestionPanel, and keyed() is asked for that
        // panel's keyed option.
        const auto *question = static_cast<const QuestionPanel *>(option->parentWidget());
        QCOMPARE(option->color(),
                 option == AnswerOptions::keyed(question) ? khaki : QColor(Qt::white));
        QVERIFY(!option->isChecked());
    }
    // The age choices look exactly as before (the edit's caret aside, blanked out).
    QImage agesAfter = control<TPanel>(*m_teste, "PainelOculto")->grab().toImage();
    QImage before = agesBefore;
    const QRect nameField = control<TFlatEdit>(*m_teste, "nome")->geometry();
    for (QImage *image : {&before, &agesAfter})
        for (int y = nameField.top(); y <= nameField.bottom(); ++y)
            for (int x = nameField.left(); x <= nameField.right(); ++x)
                image->setPixel(x, y, 0);
    QCOMPARE(agesAfter, before);
    // Again: nothing more changes, and the test is still on its welcome panel.
    type(showAnswersCode + QLatin1Char('\r'));
    // Typing the code a second time leaves the count at 60 and brings up no message.
    QCOMPARE(colouredOptions(*m_teste), 60);
    QVERIFY(!control<TPanel>(*m_teste, "PainelOculto")->isHidden());
    QVERIFY(!m_teste->concluded());
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestTestWindowCodes::instantFinishFromTheWelcomePanel_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("ageShown");
    // An age of 0 means no age was chosen, and the results then show an empty age.
    QTest::newRow("age chosen") << 16 << "16 ou mais";
    QTest::newRow("no age yet") << 0 << "";
}

void TestTestWindowCodes::instantFinishFromTheWelcomePanel()
{
    QFETCH(int, age);
    QFETCH(QString, ageShown);
    type(QStringLiteral("Rui"));
    // Choosing an age moves the focus, so the focus is put back on the name field for the code to
    // land there.
    if (age) {
        UserActions::chooseAge(*m_teste, age);
        control<TFlatEdit>(*m_teste, "nome")->setFocus();
    }
    // The probe is armed before the code is typed, so it records the results window that the
    // instant finish opens.
    ResultsProbe probe;
    probe.armFor(m_teste);
    // The leading Enter empties the buffer after the name, so when the final Enter arrives the
    // buffer holds instantCode alone.
    type(QStringLiteral("\r") + instantCode + QLatin1Char('\r'));
    QCOMPARE(probe.windowsSeen, 1);
    // The instant finish shows 248 whether or not an age was chosen.
    QCOMPARE(probe.iq, QStringLiteral("248"));
    QCOMPARE(probe.rowTop, 152);
    QCOMPARE(probe.age, ageShown);
    // The code's characters went into the name field too.
    QCOMPARE(probe.name, QStringLiteral("Rui") + instantCode);
    // The finish asks the desktop to terminate exactly once.
    QCOMPARE(m_desktop->terminateRequests, 1);
    QVERIFY(m_teste->digitado().isEmpty());
}

// Many thousands of random keystrokes, with the codes slipped in now and
// then: nothing breaks, and a code acts exactly when the characters typed
// since the last Enter are the code itself.
void TestTestWindowCodes::randomTypingActsOnlyOnExactCodes()
{
    // A fixed seed makes every run type the same sequence of keys.
    QRandomGenerator random(20261213);
    // The alphabet holds letters, accented characters, Backspace and Escape, but no Enter. Enter
    // comes only from the third case of chunk.
    const QString alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz.ABCVXZ0123 áçãéõ-_") + QChar(8) + QChar(27);
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        return text;
    };
    // There are six equally likely cases: a whole code, a code behind one stray character, a lone
    // Enter, and three cases of random text from 1 to 11 characters long.
    const auto chunk = [&](const QStringList &codes) {
        switch (random.bounded(6)) {
        case 0: return codes.at(random.bounded(int(codes.size())));
        case 1: return randomText(1) + codes.at(random.bounded(int(codes.size())));
        case 2: return QStringLiteral("\r");
        default: return randomText(random.bounded(1, 12));
        }
    };

    // The test window, with the instant finish left out so the run goes on.
    QString model;
    int matches = 0;
    for (int i = 0; i < 2500; ++i) {
        // instantCode.left(7) keeps only the first seven characters, so it can never match and the
        // run goes on, while partial codes still pass through the buffer.
        const QString piece = chunk({showAnswersCode, instantCode.left(7)});
        for (const QChar c : piece) {
            type(QString(c));
            // The model mirrors the window's buffer: each character other than Enter is appended,
            // Backspace and Escape included. Enter compares the model with the code and then
            // clears it.
            if (c != QChar(13)) {
                model += c;
                continue;
            }
            const bool match = model == showAnswersCode;
            matches += match ? 1 : 0;
            // Once any exact match has happened all 60 options stay coloured, and before that none
            // are.
            QCOMPARE(colouredOptions(*m_teste), matches > 0 ? 60 : 0);
            model.clear();
            // The name field alone is emptied once it passes 200 characters. The buffer comparison
            // after it shows that the buffer is not affected.
            if (control<TFlatEdit>(*m_teste, "nome")->text().size() > 200)
                control<TFlatEdit>(*m_teste, "nome")->clear();
        }
        QCOMPARE(m_teste->digitado(), model);
    }
    QVERIFY(!m_teste->concluded());
    QVERIFY(matches > 0);

    // The results window on top of it, with its own buffer.
    TResultados results(m_teste);
    // It starts from a shown score of 100, so each plusTenCode match shows as a step of ten.
    results.setResult(showingIq(100));
    results.show();
    QVERIFY(activate(&results));
    model.clear();
    int expected = 100;
    for (int i = 0; i < 2500; ++i) {
        const QString piece = chunk({plusTenCode});
        for (const QChar c : piece) {
            if (c == QChar(27))
                continue; // Esc on this window is tried on its own (tst_resultados)
            type(QString(c));
            if (c != QChar(13)) {
                model += c;
                continue;
            }
            // Only a buffer equal to plusTenCode when Enter arrives adds ten. Every Enter then
            // checks the score shown.
            if (model == plusTenCode)
                expected += 10;
            model.clear();
            QCOMPARE(results.iqText(), QString::number(expected));
        }
        QCOMPARE(results.digitado(), model);
    }
    QVERIFY(expected > 100);
    QVERIFY(results.isVisible());
    QCOMPARE(colouredOptions(*m_teste), 60); // the test window's buffer never saw these keys
    QVERIFY(!m_teste->concluded());
}

QTEST_MAIN(TestTestWindowCodes)
#include "tst_testwindowcodes.moc"
