/*
 * Tests KeyPreview, which gives a window's handler each character of a key pressed in that window
 * before the focused control acts on it. The handler gets the character as a reference. Setting it
 * to QChar(0) stops the key, and setting another character sends that one to the edit instead. The
 * static charactersOf decides which character, if any, a key event yields; the window tests then
 * click real keys and check what the handler saw, what the edit holds, and where the key event
 * travelled. Recorder collects the handler's view, and KeyCount counts key presses that reach the
 * window itself.
 */
#include "frame/KeyPreview.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// What a window's character handler saw: each character with the text the
// focused edit held at that moment. It swallows the characters in `swallow`.
struct Recorder
{
    // Characters in the order the handler received them, after charactersOf has turned keys
    // without text into \r, \b or \x1b.
    QString seen;
    // Filled only when edit is set. An entry equal to the text before the key shows the handler
    // ran before the edit inserted it.
    QStringList editAtCall;
    QString swallow;
    QLineEdit *edit = nullptr;

    KeyPreview::Handler handler()
    {
        // The lambda captures this, so every test keeps its Recorder alive for as long as keys are
        // clicked.
        return [this](QChar &key) {
            seen += key;
            if (edit)
                editAtCall << edit->text();
            // Only keys listed in swallow are zeroed; with an empty swallow every character goes
            // on unchanged.
            if (swallow.contains(key))
                key = QChar(0);
        };
    }
};

// The keys below are clicked on the window handle, so each test fails here unless the window
// became active in time.
bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Each character is clicked as one key press and release through toLatin1, so only Latin-1 text
// can be typed this way.
void type(QWidget *window, const QString &text)
{
    for (QChar character : text)
        QTest::keyClick(window->windowHandle(), character.toLatin1());
}

// Counts the key presses that reach a control.
class KeyCount : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // Returning false only observes the event, so counting never changes where the key goes.
        return false;
    }
};

// A control that takes the focus and leaves every key to its parents.
class Ignoring : public QWidget
{
public:
    // StrongFocus lets setFocus make this control the focus widget, which eachKeyHandledOnce
    // checks before typing.
    explicit Ignoring(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
};

} // namespace

class TestKeyPreview : public QObject
{
    Q_OBJECT

private slots:
    void charactersOfKeys_data();
    void charactersOfKeys();
    void handlerSeesCharactersBeforeFocusedEdit();
    void enterSwallowedNeverReachesEdit_data();
    void enterSwallowedNeverReachesEdit();
    void backspaceReachesHandlerAndStillDeletes();
    void changedCharacterReachesEditInstead();
    void windowWithoutFocusGetsCharacters_data();
    void windowWithoutFocusGetsCharacters();
    void otherWindowsKeepTheirKeys_data();
    void otherWindowsKeepTheirKeys();
    void eachKeyHandledOnce_data();
    void eachKeyHandledOnce();
};

// Rows show that text is not passed through as is. Ctrl+A's \x01 and Ctrl+Alt+E's € are kept, but
// Delete's \x7f, Tab's \t and Alt+S's s give nothing. Return, Enter, Backspace and Escape give
// their control character even with empty text.
void TestKeyPreview::charactersOfKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("characters");

    const Qt::KeyboardModifiers none;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << "a";
    QTest::newRow("shifted letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A" << "A";
    QTest::newRow("accented letter") << int(Qt::Key_Ccedilla) << none << "ç" << "ç";
    QTest::newRow("ctrl letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x01" << "\x01";
    // Ctrl together with Alt keeps its text, unlike Alt alone in the last row.
    QTest::newRow("third level by ctrl+alt") << int(Qt::Key_E) << (Qt::ControlModifier | Qt::AltModifier) << "€" << "€";
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << "\r";
    QTest::newRow("return without text") << int(Qt::Key_Return) << none << "" << "\r";
    QTest::newRow("keypad enter without text") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "" << "\r";
    QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << none << "" << "\b";
    QTest::newRow("escape without text") << int(Qt::Key_Escape) << none << "" << "\x1b";
    QTest::newRow("shift") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "";
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << "";
    QTest::newRow("function key") << int(Qt::Key_F5) << none << "" << "";
    QTest::newRow("delete giving 127") << int(Qt::Key_Delete) << none << "\x7f" << "";
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << "";
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "";
    QTest::newRow("alt letter") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::AltModifier) << "s" << "";
}

void TestKeyPreview::charactersOfKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, characters);

    // The event is built directly, with no window, so only the character mapping is tested.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCOMPARE(KeyPreview::charactersOf(event), characters);
}

void TestKeyPreview::handlerSeesCharactersBeforeFocusedEdit()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    Recorder recorder;
    recorder.edit = edit;
    new KeyPreview(&window, recorder.handler());
    edit->setFocus();
    QVERIFY(showActive(&window));

    // Trace: a goes to the handler with the edit empty. Escape goes with the edit at "a". Shift,
    // Left, F5 and End give no character. Left moves the cursor before a and End moves it back, so
    // Shift+B lands after it.
    QTest::keyClick(window.windowHandle(), 'a');
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTest::keyClick(window.windowHandle(), Qt::Key_Shift);
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    QTest::keyClick(window.windowHandle(), Qt::Key_F5);
    QTest::keyClick(window.windowHandle(), Qt::Key_End);
    QTest::keyClick(window.windowHandle(), 'B', Qt::ShiftModifier);

    // The literal is split because \x1bB would be read as a single hex escape.
    QCOMPARE(recorder.seen, QStringLiteral("a\x1b" "B"));
    QCOMPARE(recorder.editAtCall, QStringList({"", "a", "a"}));
    QCOMPARE(edit->text(), QStringLiteral("aB"));
}

// Three rows swallow Enter in its forms, with and without text. The kept row shows returnPressed
// does fire when the handler leaves \r alone.
void TestKeyPreview::enterSwallowedNeverReachesEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("swallow");

    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("return without text") << int(Qt::Key_Return) << "" << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << true;
    QTest::newRow("return kept") << int(Qt::Key_Return) << "\r" << false;
}

void TestKeyPreview::enterSwallowedNeverReachesEdit()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, swallow);

    QWidget window;
    auto *edit = new QLineEdit(&window);
    Recorder recorder;
    if (swallow)
        recorder.swallow = QStringLiteral("\r");
    new KeyPreview(&window, recorder.handler());
    edit->setFocus();
    QVERIFY(showActive(&window));
    QSignalSpy returns(edit, &QLineEdit::returnPressed);

    type(&window, QStringLiteral("ok"));
    // sendKeyEvent passes the row's text exactly, so a Return with empty text can be sent.
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(key), text, {});

    QCOMPARE(recorder.seen, QStringLiteral("ok\r"));
    QCOMPARE(returns.count(), swallow ? 0 : 1);
    // The edit holds "ok" in every row, because Return inserts nothing into a QLineEdit either
    // way.
    QCOMPARE(edit->text(), QStringLiteral("ok"));
}

void TestKeyPreview::backspaceReachesHandlerAndStillDeletes()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    Recorder recorder;
    new KeyPreview(&window, recorder.handler());
    edit->setFocus();
    QVERIFY(showActive(&window));

    type(&window, QStringLiteral("ab"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    // The second Backspace carries no text yet still reaches the handler as \b, and each one
    // deletes a character: ab, then a, then empty.
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_Backspace, QString(), {});

    QCOMPARE(recorder.seen, QStringLiteral("ab\b\b"));
    QCOMPARE(edit->text(), QString());
}

void TestKeyPreview::changedCharacterReachesEditInstead()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    int calls = 0;
    new KeyPreview(&window, [&calls](QChar &key) {
        ++calls;
        // The edit ends with AB, not ab, so the changed character replaces the typed one, and
        // calls stays 2, once per key.
        key = key.toUpper();
    });
    edit->setFocus();
    QVERIFY(showActive(&window));

    type(&window, QStringLiteral("ab"));

    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QCOMPARE(calls, 2);
}

void TestKeyPreview::windowWithoutFocusGetsCharacters_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("window") << false;
    QTest::newRow("modal dialog") << true;
}

void TestKeyPreview::windowWithoutFocusGetsCharacters()
{
    QFETCH(bool, dialog);

    QWidget owner;
    // In the dialog row the window is also a child of owner. Being declared after owner, it is
    // destroyed first and so leaves owner's children before owner deletes them.
    std::unique_ptr<QWidget> window;
    if (dialog)
        window = std::make_unique<QDialog>(&owner);
    else
        window = std::make_unique<QWidget>();
    // A QLabel takes no focus by default, so the window has no focus widget, as checked below, yet
    // the handler still gets the keys.
    new QLabel(QStringLiteral("248"), window.get());
    Recorder recorder;
    recorder.swallow = QStringLiteral("\r");
    new KeyPreview(window.get(), recorder.handler());
    if (dialog) {
        owner.show();
        static_cast<QDialog *>(window.get())->open();
    }
    QVERIFY(showActive(window.get()));
    QCOMPARE(window->focusWidget(), nullptr);

    type(window.get(), QStringLiteral("mais"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);

    QCOMPARE(recorder.seen, QStringLiteral("mais\r"));
}

void TestKeyPreview::otherWindowsKeepTheirKeys_data()
{
    QTest::addColumn<bool>("modalChild");
    QTest::newRow("another window") << false;
    QTest::newRow("modal dialog of the window") << true;
}

void TestKeyPreview::otherWindowsKeepTheirKeys()
{
    QFETCH(bool, modalChild);

    QWidget window;
    auto *edit = new QLineEdit(&window);
    Recorder recorder;
    new KeyPreview(&window, recorder.handler());
    edit->setFocus();
    QVERIFY(showActive(&window));

    std::unique_ptr<QWidget> other;
    if (modalChild) {
        // The box is a child of window and also owned by other, which is declared later and so is
        // destroyed before window.
        auto *box = new QDialog(&window);
        box->setModal(true);
        other.reset(box);
    } else {
        other = std::make_unique<QWidget>();
    }
    auto *otherEdit = new QLineEdit(other.get());
    otherEdit->setFocus();
    QVERIFY(showActive(other.get()));

    type(other.get(), QStringLiteral("xy"));
    QTest::keyClick(other->windowHandle(), Qt::Key_Backspace);
    // Keys for a modal child dialog are not previewed either. Its edit still gets them: xy, then
    // Backspace leaves x.
    QCOMPARE(recorder.seen, QString());
    QCOMPARE(otherEdit->text(), QStringLiteral("x"));

    other->hide();
    QVERIFY(showActive(&window));
    // After the other window is gone the preview works again, which shows its handler was not
    // dropped.
    type(&window, QStringLiteral("z"));
    QCOMPARE(recorder.seen, QStringLiteral("z"));
}

void TestKeyPreview::eachKeyHandledOnce_data()
{
    QTest::addColumn<QString>("focus");
    // The rows that ignore the key let it travel up to the window.
    QTest::addColumn<bool>("travels");
    QTest::newRow("line edit") << "edit" << false;
    QTest::newRow("plain control") << "plain" << true;
    QTest::newRow("label taking focus") << "label" << true;
}

// In the travel rows the key crosses panel up to window, where KeyCount sees it. seen still
// holding q1 exactly shows the handler runs once per key, even after the key has already passed it
// on the way up.
void TestKeyPreview::eachKeyHandledOnce()
{
    QFETCH(QString, focus);
    QFETCH(bool, travels);

    QWidget window;
    auto *panel = new QWidget(&window);
    QWidget *control = nullptr;
    if (focus == QLatin1String("edit")) {
        control = new QLineEdit(panel);
    } else if (focus == QLatin1String("plain")) {
        control = new Ignoring(panel);
    } else {
        auto *label = new QLabel(QStringLiteral("Nome"), panel);
        // QLabel defaults to NoFocus; StrongFocus lets setFocus make it the focus widget checked
        // below.
        label->setFocusPolicy(Qt::StrongFocus);
        control = label;
    }
    KeyCount atWindow;
    window.installEventFilter(&atWindow);
    Recorder recorder;
    new KeyPreview(&window, recorder.handler());
    control->setFocus();
    QVERIFY(showActive(&window));
    QCOMPARE(window.focusWidget(), control);

    type(&window, QStringLiteral("q1"));

    QCOMPARE(recorder.seen, QStringLiteral("q1"));
    QCOMPARE(atWindow.presses > 0, travels);
}

QTEST_MAIN(TestKeyPreview)
#include "tst_KeyPreview.moc"
