/*
 * Previews each key press in a window through InputFilters. preview turns the press into
 * characters with charactersOf and runs the handler on each one. Depending on what the handler
 * leaves, the press then goes on untouched, is swallowed, or is replaced by a substitute press
 * carrying the changed characters, sent to the original receiver. m_substitute marks that
 * substitute while it travels, so the same watcher lets it pass.
 */
#include "frame/KeyPreview.h"

#include "app/InputFilters.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

namespace {

constexpr QChar backspace(8);
constexpr QChar carriageReturn(13);
constexpr QChar escape(27);

// Chooses the key code for a substitute press from its first character: 8, 9, 13 and 27 map to
// their named keys, a printable 'a' gives 'A' (Qt::Key_A), and anything else gives
// Qt::Key_unknown.
int keyFor(QChar character)
{
    switch (character.unicode()) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        // Qt's codes for printable keys are their upper-case characters.
        return character.isPrint() ? int(character.toUpper().unicode()) : int(Qt::Key_unknown);
    }
}

} // namespace

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    Q_ASSERT(window && window->isWindow());
    Q_ASSERT(m_handler);
    // Keys reach the watcher at their first stop only: each is previewed once.
    InputFilters::watch(
        window, this, [this](QWidget *watched, QEvent *event) { return preview(watched, event); });
}

QString KeyPreview::charactersOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Some platforms give Delete the character 127; it edits, it types nothing.
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+Alt is how some keyboards reach their third-level characters.
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier))
        return {};
    // Presses with text, Ctrl+A giving 1 among them, pass that text on; Return, Enter, Backspace
    // and Escape fall back to their control characters when the platform gives none.
    if (!event.text().isEmpty())
        return event.text();
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(carriageReturn);
    case Qt::Key_Backspace:
        return QString(backspace);
    case Qt::Key_Escape:
        return QString(escape);
    default:
        return {};
    }
}

bool KeyPreview::preview(QWidget *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || event == m_substitute || !m_window)
        return false;

    auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = charactersOf(*key);
    if (typed.isEmpty())
        return false;

    // The handler may run a whole modal window before it returns.
    const QPointer<KeyPreview> self(this);
    const QPointer<QObject> receiver(watched);
    QString passed;
    // Each character goes through the handler in turn, and a QChar(0) left behind is dropped: with
    // "ab" typed and 'a' swallowed, passed is "b".
    for (QChar character : typed) {
        m_handler(character);
        // The handler destroyed this preview, and the window with it; the press counts as taken
        // and no member is touched again.
        if (!self)
            return true;
        if (!character.isNull())
            passed += character;
    }
    // Every character came back unchanged, so the original press travels on as if it had not been
    // seen.
    if (passed == typed)
        return false;

    key->accept();
    // Everything was swallowed, or the receiver went away during the handler, so the press ends
    // here.
    if (passed.isEmpty() || !receiver)
        return true;
    QKeyEvent substitute(QEvent::KeyPress, keyFor(passed.front()), key->modifiers(), passed,
                         key->isAutoRepeat(), quint16(passed.size()));
    // Nested substitutes each restore the outer one on return, except when the preview was
    // destroyed during delivery.
    const QKeyEvent *outer = std::exchange(m_substitute, &substitute);
    QCoreApplication::sendEvent(receiver, &substitute);
    if (self)
        m_substitute = outer;
    return true;
}
