#include "RUrllabel/TRUrllabel.h"

#include "app/Desktop.h"

#include <QEnterEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace {
const QColor linkBlue(0, 0, 255);
}

TRUrllabel::TRUrllabel(QWidget *parent) : TRUrllabel(QString(), parent) {}

TRUrllabel::TRUrllabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Captions come from forms and may hold '<' or '&': show them literally.
    setTextFormat(Qt::PlainText);
    setText(text);
    setTextColor(linkBlue);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QAccessibleInterface *TRUrllabel::createAccessibleInterface()
{
    return new Accessible::Button(this, QAccessible::Link);
}

void TRUrllabel::setDetectMouse(bool detect)
{
    m_detectMouse = detect;
}

void TRUrllabel::setUrlType(TUrlType type)
{
    // The subject survives a change of kind so that switching back to Mail
    // finds it again.
    m_urlType = type;
}

void TRUrllabel::setURL(const QString &url)
{
    m_url = url;
}

void TRUrllabel::setCustomUrlType(const QString &prefix)
{
    m_customUrlType = prefix;
}

void TRUrllabel::setActiveColor(const QColor &color)
{
    m_activeColor = color;
}

void TRUrllabel::setMailSubject(const QString &subject)
{
    if (m_urlType != Mail) {
        Desktop::current().showMessage(Desktop::Box::Plain, QStringLiteral("Raciomar"),
                                       QStringLiteral("Must be only on MAIL type"));
        return;
    }
    m_mailSubject = subject;
}

QString TRUrllabel::address() const
{
    switch (m_urlType) {
    case Http:
        return QStringLiteral("http://") + m_url;
    case Mail:
        return QStringLiteral("mailto:") + m_url + QStringLiteral("?Subject=") + m_mailSubject;
    case Ftp:
        return QStringLiteral("ftp://") + m_url;
    case Custom:
        return m_customUrlType + m_url;
    }
    return m_url;
}

void TRUrllabel::enterEvent(QEnterEvent *event)
{
    if (m_detectMouse)
        setTextColor(m_activeColor);
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TRUrllabel::leaveEvent(QEvent *event)
{
    // Back to link blue, not to whatever colour the label had before the hover.
    if (m_detectMouse)
        setTextColor(linkBlue);
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void TRUrllabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // A click on the link is the link's own: it does not travel on to the window.
    m_pressed = true;
    event->accept();
}

void TRUrllabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool clicked = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        click();
}

void TRUrllabel::click()
{
    // Whether the shell managed to open it is of no concern to the label.
    Desktop::current().openAddress(address());
}

void TRUrllabel::changeEvent(QEvent *event)
{
    // A form sets a whole font that leaves unmentioned attributes to the
    // parent's; the underline belongs to the link unless a font says otherwise.
    if (event->type() == QEvent::FontChange && !(font().resolveMask() & QFont::UnderlineResolved)) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
    QLabel::changeEvent(event);
}

void TRUrllabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    const QRect textBox = style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()),
                                                isEnabled(), text());
    painter.drawRect(textBox.adjusted(-1, 0, 0, -1) & rect().adjusted(0, 0, -1, -1));
}

void TRUrllabel::keyPressEvent(QKeyEvent *event)
{
    if (!m_space.press(event))
        QLabel::keyPressEvent(event);
}

void TRUrllabel::keyReleaseEvent(QKeyEvent *event)
{
    bool completed = false;
    if (!m_space.release(event, &completed))
        QLabel::keyReleaseEvent(event);
    else if (completed)
        click();
}

void TRUrllabel::focusOutEvent(QFocusEvent *event)
{
    m_space.cancel();
    QLabel::focusOutEvent(event);
}

void TRUrllabel::setTextColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}
