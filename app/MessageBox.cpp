#include "app/MessageBox.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>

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
}

Desktop::Answer MessageBox::run(Desktop::Box box, const QString &title, const QString &text)
{
    MessageBox message(box, title, text);
    message.exec();
    return message.answer();
}

Desktop::Answer MessageBox::answer() const
{
    if (m_box != Desktop::Box::Confirmation)
        return Desktop::Answer::Ok;
    if (m_closedByTitleBar)
        return Desktop::Answer::Closed;
    const QAbstractButton *clicked = clickedButton();
    if (!clicked) // the run was ended from outside, by the end of the program
        return Desktop::Answer::Closed;
    return buttonRole(const_cast<QAbstractButton *>(clicked)) == QMessageBox::YesRole
               ? Desktop::Answer::Yes
               : Desktop::Answer::No;
}

void MessageBox::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && !clickedButton())
        m_closedByTitleBar = true;
    QMessageBox::closeEvent(event);
}

void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
