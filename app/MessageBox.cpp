#include "app/MessageBox.h"

#include "app/BoxKeeper.h"
#include "app/ScreenPlacement.h"
#include "app/TypeAheadGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

QMessageBox::Icon iconFor(Desktop::Box box)
{
    switch (box) {
    case Desktop::Box::Error: return QMessageBox::Critical;
    case Desktop::Box::Information: return QMessageBox::Information;
    case Desktop::Box::Confirmation: return QMessageBox::Question;
    case Desktop::Box::Plain: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The box shows a lone carriage return as a line break, as users expect.
QString normalisedBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QList<MessageBox *> &openBoxes()
{
    static QList<MessageBox *> boxes;
    return boxes;
}

bool isShownWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

// The window a new box blocks: the modal one in front, else the active one,
// else any window of the program on screen (the program may not be active
// when a box comes up by itself).
QWidget *windowInFront()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (isShownWindow(window))
            return window;
    return nullptr;
}

// Without a window manager nothing hands the keyboard back when a box goes:
// it would be left to no window at all. The window the box blocked takes it,
// unless another box or window now blocks that one in turn.
void giveKeyboardBack(QWidget *owner)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (owner && isShownWindow(owner) && !owner->isMinimized() && (!modal || modal == owner))
        owner->activateWindow();
}

} // namespace

MessageBox::MessageBox(Desktop::Box box, const QString &title, const QString &text, QWidget *owner)
    : QMessageBox(iconFor(box), title, normalisedBreaks(text), QMessageBox::NoButton, owner),
      m_box(box)
{
    // A box waits for its answer: it can be closed, not put away.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setTextFormat(Qt::PlainText);
    if (box == Desktop::Box::Confirmation) {
        QPushButton *yes = addButton(tr("&Sim"), QMessageBox::YesRole);
        QPushButton *no = addButton(tr("&Não"), QMessageBox::NoRole);
        setDefaultButton(yes);
        setEscapeButton(no);
    } else {
        QPushButton *ok = addButton(tr("OK"), QMessageBox::AcceptRole);
        setDefaultButton(ok);
        setEscapeButton(ok);
    }
    const auto all = buttons();
    for (QAbstractButton *button : all) {
        // Alt+key reaches a button as a shortcut, which Qt answers with a
        // delayed click; the click is made at once instead.
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, button] { answerWith(button); });
    }
    new BoxKeeper(this);
    openBoxes().append(this);
}

MessageBox::~MessageBox()
{
    openBoxes().removeOne(this);
}

Desktop::Answer MessageBox::run(Desktop::Box box, const QString &title, const QString &text)
{
    // The owner takes the box with it if it goes first.
    const QPointer<QWidget> owner = windowInFront();
    QPointer<MessageBox> message = new MessageBox(box, title, text, owner);
    message->exec();
    if (!message)
        return box == Desktop::Box::Confirmation ? Desktop::Answer::Closed : Desktop::Answer::Ok;
    const Desktop::Answer answer = message->answer();
    delete message;
    giveKeyboardBack(owner);
    return answer;
}

void MessageBox::dismissAll()
{
    const QList<MessageBox *> boxes = openBoxes();
    for (MessageBox *box : boxes)
        if (box->isVisible())
            box->dismiss();
}

Desktop::Answer MessageBox::answer() const
{
    if (m_box != Desktop::Box::Confirmation)
        return Desktop::Answer::Ok;
    return m_answer;
}

void MessageBox::answerWith(QAbstractButton *button)
{
    // The first answer stands: a click or key that comes after it changes nothing.
    if (m_answered)
        return;
    m_answered = true;
    m_answer = buttonRole(button) == QMessageBox::YesRole ? Desktop::Answer::Yes
                                                           : Desktop::Answer::No;
}

void MessageBox::dismiss()
{
    if (!m_answered) {
        m_answered = true;
        m_answer = Desktop::Answer::Closed;
    }
    done(QDialog::Rejected);
}

void MessageBox::hideEvent(QHideEvent *event)
{
    // However the box went, keys typed behind its answer were meant for it.
    // A box minimised (the window system's hide) is still waiting for one.
    if (!event->spontaneous())
        TypeAheadGuard::hold();
    QMessageBox::hideEvent(event);
}

QAbstractButton *MessageBox::buttonForAccessKey(int key) const
{
    const auto all = buttons();
    for (QAbstractButton *button : all) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(key))
            return button;
    }
    return nullptr;
}

bool MessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched); button && isVisible()) {
            button->click();
            return true;
        }
    }
    return QMessageBox::eventFilter(watched, event);
}

void MessageBox::keyPressEvent(QKeyEvent *event)
{
    // A bare letter answers too, as QMessageBox has it, but at once.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        if (QAbstractButton *button = buttonForAccessKey(event->key())) {
            event->accept();
            button->click();
            return;
        }
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent *event)
{
    // Closed through the window manager before any choice: neither Yes nor No.
    if (event->spontaneous() && !m_answered) {
        m_answered = true;
        m_answer = Desktop::Answer::Closed;
    }
    QMessageBox::closeEvent(event);
}

void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    ScreenPlacement::centre(this);
    // Without a window manager nobody else gives the box the keyboard.
    activateWindow();
}
