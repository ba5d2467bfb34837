/*
 * Checks copying the result from the results window. It covers the plain-text lines and the HTML
 * table that Ctrl+C and the copy action put on the clipboard, and the copy action's label
 * switching to a confirmation until the result or the clipboard changes. It also checks that
 * Ctrl+C, Ctrl+S and Ctrl+P never leak into the typed plus-ten buffer, that a held Esc leaves the
 * window open, and that the three keep actions are accessible, pressable buttons. A custom main
 * installs GuardClock and builds a RaciomarApp. Each test gets a fresh FakeDesktop and a shown,
 * active window with an empty clipboard, and DialogCanceller rejects the file and print dialogs
 * the save and print actions open, recording their class names.
 */
#include "resulta/TResultados.h"

#include "FinishedTest.h"
#include "app/RaciomarApp.h"
#include "controls/Accessibility.h"
#include "controls/LabelButton.h"
#include "resulta/ResultText.h"
#include "support/AccessibleTree.h"
#include "support/Activate.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"
#include "support/GuardClock.h"
#include "support/PlatformKeys.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <memory>

// Copying the result from the results window, by its action and by Ctrl+C:
// what lands on the clipboard, and what the keyboard and a screen reader
// find of the three ways to keep the result.
class TestResultCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copiedText_data();
    void copiedText();
    void copiedTableHoldsTheSameValues();
    void copyIsConfirmedUntilTheResultChanges();
    void shortcutsAreNotTyped();
    void escHeldOverADialogKeepsTheWindow();
    void actionsAreNamedButtons_data();
    void actionsAreNamedButtons();

private:
    // Keys go to whichever widget has the focus, as a user's would; only carriage return is
    // mapped, to a Return key.
    void type(const QString &text);
    QString clipboardText() const;

    // cleanup resets the window before the desktop.
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<TResultados> m_window;
};

namespace {

// Cancels every dialog that comes up over `window` while it lives, and
// keeps the name of each one's class.
class DialogCanceller
{
public:
    // Polls every 10 ms while the canceller lives; the timer is a member, so polling stops when
    // the canceller is destroyed.
    explicit DialogCanceller(QWidget *window)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, window] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Nothing to do when no modal widget is up, when it is not a QDialog (the cast then
            // gives null), or when it is the window itself.
            if (!dialog || dialog == window)
                return;
            cancelled.append(QString::fromLatin1(dialog->metaObject()->className()));
            dialog->reject();
        });
        m_timer.start(10);
    }

    // Class names, in the order the dialogs were cancelled.
    QStringList cancelled;

private:
    QTimer m_timer;
};

// Lines that every copied text in these rows is expected to hold for results built with
// finishedTest.
const QString title = QStringLiteral("Raciomar — resultado do teste");
const QString date = QStringLiteral("Data: 13/12/2026, 10:45");
const QString timeUsed = QStringLiteral("Tempo usado: 32:10 de 45:00");

} // namespace

void TestResultCopy::init()
{
    m_desktop = std::make_unique<FakeDesktop>();
    m_window = std::make_unique<TResultados>(nullptr);
    m_window->show();
    QVERIFY(activate(m_window.get()));
    // Looked at before the first key.
    QVERIFY(GuardClock::pass());
    // Cleared so that a copy left by an earlier test cannot satisfy this test's clipboard checks.
    QGuiApplication::clipboard()->clear();
}

void TestResultCopy::cleanup()
{
    m_window.reset();
    m_desktop.reset();
}

void TestResultCopy::type(const QString &text)
{
    for (const QChar c : text) {
        if (c == QChar(13))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}

QString TestResultCopy::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void TestResultCopy::copiedText_data()
{
    QTest::addColumn<Scoring::Result>("result");
    QTest::addColumn<QString>("typed"); // on the window before copying
    QTest::addColumn<QStringList>("lines");
    // Twenty copies of a 16-character piece, minus the trailing space: 319 characters, far wider
    // than the window shows.
    const QString longName = QStringLiteral("Maria Aparecida ").repeated(20).trimmed();

    QTest::newRow("normal") << finishedTest(QStringLiteral("Ana Souza"), 25, 12) << QString()
                            << QStringList{title,
                                           "Nome: Ana Souza",
                                           "Idade: 12",
                                           date,
                                           timeUsed,
                                           "Seu Q.I.: 104",
                                           "Classificação: Normal (Q.I. de 91 a 110)"};
    // An age of 0 means no age was chosen, so the copy has no Idade line.
    QTest::newRow("instant finish before an age was chosen")
        << finishedTest(QStringLiteral("Ana"), 0, 0, true) << QString()
        << QStringList{
               title,    "Nome: Ana",     date,
               timeUsed, "Seu Q.I.: 248", "Classificação: Muito Superior (Q.I. acima de 130)"};
    // 104 plus ten is 114, which moves the band from Normal to Normal Superior.
    QTest::newRow("after the plus-ten code")
        << finishedTest(QStringLiteral("Ana Souza"), 25, 12) << QStringLiteral("maisdezpontos\r")
        << QStringList{title,
                       "Nome: Ana Souza",
                       "Idade: 12",
                       date,
                       timeUsed,
                       "Seu Q.I.: 114",
                       "Classificação: Normal Superior (Q.I. de 111 a 120)"};
    // 248 plus ten is 258, past the table, and the band stays Muito Superior.
    QTest::newRow("plus ten past the table keeps the band")
        << finishedTest(QStringLiteral("Ana"), 0, 16, true) << QStringLiteral("maisdezpontos\r")
        << QStringList{title,
                       "Nome: Ana",
                       "Idade: 16 ou mais",
                       date,
                       timeUsed,
                       "Seu Q.I.: 258",
                       "Classificação: Muito Superior (Q.I. acima de 130)"};
    QTest::newRow("above the table, lowest band")
        << finishedTest(QStringLiteral("Bia"), 60, 9) << QString()
        << QStringList{title,
                       "Nome: Bia",
                       "Idade: 9",
                       date,
                       timeUsed,
                       "Seu Q.I.: 160+",
                       "Classificação: Muito Superior (Q.I. acima de 130)"};
    QTest::newRow("lowest band") << finishedTest(QStringLiteral("Zé"), 0, 16) << QString()
                                 << QStringList{
                                        title,
                                        "Nome: Zé",
                                        "Idade: 16 ou mais",
                                        date,
                                        timeUsed,
                                        "Seu Q.I.: 36",
                                        "Classificação: Muito Inferior (Q.I. abaixo de 71)"};
    // Control characters become spaces, runs of spaces collapse to one and the ends are trimmed,
    // which gives Ana de Souza.
    QTest::newRow("control characters in the name")
        << finishedTest(QStringLiteral("\tAna\r\nde\x01\x1bSouza\n"), 25, 12) << QString()
        << QStringList{title,
                       "Nome: Ana de Souza",
                       "Idade: 12",
                       date,
                       timeUsed,
                       "Seu Q.I.: 104",
                       "Classificação: Normal (Q.I. de 91 a 110)"};
    QTest::newRow("a very long name is copied whole")
        << finishedTest(longName, 25, 12) << QString()
        << QStringList{title,
                       "Nome: " + longName,
                       "Idade: 12",
                       date,
                       timeUsed,
                       "Seu Q.I.: 104",
                       "Classificação: Normal (Q.I. de 91 a 110)"};
    // A name of only whitespace leaves out the Nome line altogether.
    QTest::newRow("no name, no line")
        << finishedTest(QStringLiteral(" \n "), 25, 12) << QString()
        << QStringList{title,    "Idade: 12",     date,
                       timeUsed, "Seu Q.I.: 104", "Classificação: Normal (Q.I. de 91 a 110)"};
    Scoring::Result timeUp = finishedTest(QStringLiteral("Ana"), 25, 12);
    // 2700 seconds is 45:00, the whole time allowed.
    timeUp.secondsUsed = 2700;
    QTest::newRow("time ran out") << timeUp << QString()
                                  << QStringList{title,
                                                 "Nome: Ana",
                                                 "Idade: 12",
                                                 date,
                                                 "Tempo usado: 45:00 de 45:00",
                                                 "Seu Q.I.: 104",
                                                 "Classificação: Normal (Q.I. de 91 a 110)"};
}

void TestResultCopy::copiedText()
{
    QFETCH(Scoring::Result, result);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    m_window->setResult(result);
    type(typed);
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    // Lines are compared in order, split on line feeds only.
    QCOMPARE(clipboardText().split(QLatin1Char('\n')), lines);
    // Copied again through the action itself, the same text.
    QGuiApplication::clipboard()->clear();
    // The clipboard was cleared first, so the text found here can only come from clicking the
    // action.
    QTest::mouseClick(control<LabelButton>(*m_window, "copiar"), Qt::LeftButton);
    QCOMPARE(clipboardText().split(QLatin1Char('\n')), lines);
}

void TestResultCopy::copiedTableHoldsTheSameValues()
{
    // The markup and the ampersand must come through as escaped text in the table, never as HTML.
    m_window->setResult(finishedTest(QStringLiteral("Ana <b>Souza</b> & cia"), 25, 12));
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml());
    const QString html = copied->html();
    QVERIFY(html.contains(QStringLiteral("<table")));
    // Every line of the text is a row of the table, the name as text.
    for (const ResultText::Fact &fact : ResultText::facts(m_window->result()))
        QVERIFY2(html.contains(QStringLiteral("<th align=\"left\">%1:</th><td>%2</td>")
                                   .arg(fact.caption, fact.value.toHtmlEscaped())),
                 qPrintable(fact.caption));
    // The whole name, escaped, appears in the table, and no unescaped bold tag does.
    QVERIFY(html.contains(QStringLiteral("Ana &lt;b&gt;Souza&lt;/b&gt; &amp; cia")));
    QVERIFY(!html.contains(QStringLiteral("<b>Souza")));
}

void TestResultCopy::copyIsConfirmedUntilTheResultChanges()
{
    m_window->setResult(finishedTest(QStringLiteral("Ana"), 25, 12));
    auto *copy = control<LabelButton>(*m_window, "copiar");
    QCOMPARE(copy->text(), QStringLiteral("Copiar resultado"));
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    // Seen on the action, and heard as its new name.
    QCOMPARE(copy->text(), QStringLiteral("Resultado copiado"));
    // The accessible name must follow the label, so a screen reader announces the confirmation.
    QAccessibleInterface *item = AccessibleTree::itemOf(m_window.get(), copy);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Resultado copiado"));
    // The plus-ten code changes the result: the copy is stale.
    type(QStringLiteral("maisdezpontos\r"));
    QCOMPARE(copy->text(), QStringLiteral("Copiar resultado"));
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copy->text(), QStringLiteral("Resultado copiado"));
    // Something else copied in its place.
    QGuiApplication::clipboard()->setText(QStringLiteral("outra coisa"));
    // Any outside change to the clipboard turns the label back to the offer to copy.
    QCOMPARE(copy->text(), QStringLiteral("Copiar resultado"));
}

// Ctrl+C, Ctrl+S and Ctrl+P are commands: the plus-ten code typed right
// after them works, also when a held shortcut repeats as key presses.
void TestResultCopy::shortcutsAreNotTyped()
{
    m_window->setResult(finishedTest(QStringLiteral("Ana"), 25, 12)); // 104
    // Ctrl+S and Ctrl+P open modal dialogs, which the canceller rejects so the loop can go on.
    DialogCanceller dialogs(m_window.get());
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_S, Qt::Key_P}) {
        // Keys right behind a dialog's answer were meant for the dialog;
        // then the window has the keyboard again.
        QVERIFY(GuardClock::pass());
        // The focus returns to the window only after a cancelled dialog has closed, so this waits
        // for it.
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
    }
    // Ctrl+C opens no dialog; save and print each open one, in that order.
    QCOMPARE(dialogs.cancelled, QStringList({"QFileDialog", "QPrintDialog"}));
    QVERIFY(GuardClock::pass());
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "the keyboard came back to no control of the window");
    // A held Ctrl+C, from the keyboard: it copies, and its repeats, flagged
    // by the platform, are neither copied again nor typed.
    QGuiApplication::clipboard()->clear();
    for (int i = 0; i < 4; ++i) {
        // After the extended QKeyEvent arguments, the text is character 3, which a real Ctrl+C
        // press carries, and autorepeat is set on every press after the first.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, 54, 0, 0,
                        QString(QChar(3)), i > 0);
        PlatformKeys::deliver(m_window->windowHandle(), press);
        // Only the first press copies; clearing the clipboard here lets the check after the loop
        // catch a copy made by any repeat.
        if (i == 0) {
            QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
            QGuiApplication::clipboard()->clear();
        }
    }
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    // Neither the c nor character 3 was added to the typed buffer.
    QCOMPARE(m_window->digitado(), QString());
    type(QStringLiteral("maisdezpontos\r"));
    // 104 plus ten is 114, which holds only if the buffer held nothing before the code.
    QCOMPARE(m_window->iqText(), QStringLiteral("114"));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_desktop->messages.isEmpty());
}

// Esc held down to cancel a dialog goes on repeating once the dialog is
// gone; the window stays, and it stays for a fresh Esc too.
void TestResultCopy::escHeldOverADialogKeepsTheWindow()
{
    for (int i = 0; i < 3; ++i) {
        // Sent straight to the window as autorepeated presses, the way a held key goes on after a
        // dialog closes.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)),
                         true);
        QApplication::sendEvent(m_window.get(), &repeat);
    }
    QVERIFY(m_window->isVisible());
    // A fresh, non-repeated Esc must not close the window either.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
}

void TestResultCopy::actionsAreNamedButtons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opens"); // the dialog it opens, if any
    // Each row gives an object name, the accessible name a screen reader finds, and the class of
    // the dialog the action opens, if it opens one.
    QTest::newRow("copy") << "copiar"
                          << "Copiar resultado" << QString();
    QTest::newRow("save") << "salvarpdf"
                          << "Salvar em PDF…"
                          << "QFileDialog";
    QTest::newRow("print") << "imprimir"
                           << "Imprimir…"
                           << "QPrintDialog";
}

void TestResultCopy::actionsAreNamedButtons()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, opens);
    m_window->setResult(finishedTest(QStringLiteral("Ana"), 25, 12));
    auto *label = m_window->findChild<LabelButton *>(action);
    QVERIFY(label);
    // The button is found through the accessibility tree by role and name, and must be the same
    // object as the one found by object name.
    QAccessibleInterface *item = AccessibleTree::find(m_window.get(), QAccessible::Button, name);
    QVERIFY(item);
    QCOMPARE(item->object(), label);
    QVERIFY(item->state().focusable);
    QVERIFY(!item->text(QAccessible::Description).isEmpty());
    QAccessibleActionInterface *actions = item->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    DialogCanceller dialogs(m_window.get());
    // The button is pressed through the accessibility interface, as a screen reader would press
    // it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    const QStringList expected = opens.isEmpty() ? QStringList() : QStringList{opens};
    QTRY_COMPARE(dialogs.cancelled, expected);
    if (opens.isEmpty())
        QTRY_VERIFY(clipboardText().startsWith(title));
    // A dialog cancelled leaves the window as it was, with nothing to say.
    QVERIFY(m_window->isVisible());
    QVERIFY(m_desktop->messages.isEmpty());
}

// As the program runs: the application judges input first.
int main(int argc, char *argv[])
{
    // Installed before the application object is built.
    GuardClock::install();
    // The program's own application class takes the place of the plain QApplication that
    // QTEST_MAIN would build.
    RaciomarApp app(argc, argv);
    TestResultCopy test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_result_copy.moc"
