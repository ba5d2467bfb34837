#include "app/MessageBox.h"

#include "app/ScreenPlacement.h"
#include "app/TypeAheadGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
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

} // namespace

MessageBox::MessageBox(Desktop::Box box, const QString &title, const QString &text)
    : QMessageBox(iconFor(box), title, normalisedBreaks(text)), m_box(box)
{
    setTextFormat(Qt::PlainText);
    if (box == Desktop::Box::Confirmation) {
        QPushButton *yes = addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton *no = addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        setDefaultButton(yes);
        setEscapeButton(no);
    } else {
        QPushButton *ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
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
    openBoxes().append(this);
}

MessageBox::~MessageBox()
{
    openBoxes().removeOne(this);
}

Desktop::Answer MessageBox::run(Desktop::Box box, const QString &title, const QString &text)
{
    MessageBox message(box, title, text);
    message.exec();
    return message.answer();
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
