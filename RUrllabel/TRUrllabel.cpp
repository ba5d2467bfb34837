#include "RUrllabel/TRUrllabel.h"

#include "RUrllabel/LinkAccessible.h"
#include "app/Desktop.h"

#include <QEnterEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>

namespace {
const QColor linkBlue(0, 0, 255);
// Where a label puts a single line of text.
constexpr Qt::Alignment captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

TRUrllabel::TRUrllabel(QWidget *parent) : TRUrllabel(QString(), parent) {}

TRUrllabel::TRUrllabel(const QString &text, QWidget *parent) : PlainButton(parent)
{
    // The caption is text on the window, not on a button face.
    setForegroundRole(QPalette::WindowText);
    setText(text);
    setTextColor(linkBlue);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &PlainButton::clicked, this, &TRUrllabel::openAddress);
}

QAccessibleInterface *TRUrllabel::createAccessibleInterface()
{
    return new LinkAccessible(this);
}

void TRUrllabel::setText(const QString &text)
{
    PlainButton::setText(text);
    setShortcut({});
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

QSize TRUrllabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return fontMetrics().size(0, text()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void TRUrllabel::enterEvent(QEnterEvent *event)
{
    if (m_detectMouse)
        setTextColor(m_activeColor);
    PlainButton::enterEvent(event);
    emit mouseEntered();
}

void TRUrllabel::leaveEvent(QEvent *event)
{
    // Back to link blue, not to whatever colour the label had before the hover.
    if (m_detectMouse)
        setTextColor(linkBlue);
    PlainButton::leaveEvent(event);
    emit mouseLeft();
}

void TRUrllabel::openAddress()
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
    PlainButton::changeEvent(event);
}

void TRUrllabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), captionAlignment));
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
    if (!hasFocus())
        return;
    QPen dotted(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    const QRect textBox =
        style()->itemTextRect(fontMetrics(), contentsRect(), flags, isEnabled(), text());
    painter.drawRect(textBox.adjusted(-1, 0, 0, -1) & rect().adjusted(0, 0, -1, -1));
}

void TRUrllabel::setTextColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}
