#pragma once

#include "controls/Accessibility.h"
#include "controls/PlainButton.h"

#include <QColor>
#include <QString>

class QEnterEvent;

// A label that acts as a hyperlink: blue underlined text under a hand cursor,
// another colour while hovered, and a click hands an address built from its
// properties to the desktop. Tab reaches it (a click does not take the
// focus), a dotted frame around the text marks the focus, and Space opens it.
// Screen readers find it as a link.
//
// uic sets the properties in the order they appear in the .ui file (texts
// marked for translation afterwards, in retranslateUi). List them in the
// declaration order below: a stored MailSubject is only accepted once UrlType
// is already Mail. The other properties are read only when the label is
// clicked, so their order does not matter.
class TRUrllabel : public PlainButton, public AccessibleControl
{
    Q_OBJECT
    // Shadows the button's own, so that a form's caption goes through setText below.
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool DetectMouse READ detectMouse WRITE setDetectMouse)
    Q_PROPERTY(TUrlType UrlType READ urlType WRITE setUrlType)
    Q_PROPERTY(QString URL READ url WRITE setURL)
    Q_PROPERTY(QString CustomUrlType READ customUrlType WRITE setCustomUrlType)
    Q_PROPERTY(QColor ActiveColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(QString MailSubject READ mailSubject WRITE setMailSubject)

public:
    enum TUrlType { Http, Mail, Ftp, Custom };
    Q_ENUM(TUrlType)

    explicit TRUrllabel(QWidget *parent = nullptr);
    explicit TRUrllabel(const QString &text, QWidget *parent = nullptr);

    // A link to screen readers, named by its caption and pressed like a click.
    QAccessibleInterface *createAccessibleInterface() override;

    // Captions come from forms and may hold '<' or '&': they are shown
    // literally, and an '&' is no keyboard shortcut.
    void setText(const QString &text);

    bool detectMouse() const { return m_detectMouse; }
    void setDetectMouse(bool detect);

    TUrlType urlType() const { return m_urlType; }
    void setUrlType(TUrlType type);

    QString url() const { return m_url; }
    void setURL(const QString &url);

    QString customUrlType() const { return m_customUrlType; }
    void setCustomUrlType(const QString &prefix);

    QColor activeColor() const { return m_activeColor; }
    void setActiveColor(const QColor &color);

    // Only a mail link takes a subject; on any other kind the write is
    // refused with a message box and the stored subject stays as it was.
    QString mailSubject() const { return m_mailSubject; }
    void setMailSubject(const QString &subject);

    // The text handed to the desktop on a click, joined as is: nothing is
    // escaped, so the shell sees exactly what the properties hold.
    QString address() const;

    QSize sizeHint() const override;

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setTextColor(const QColor &color);
    void openAddress();

    bool m_detectMouse = true;
    TUrlType m_urlType = Http;
    QString m_url;
    QString m_customUrlType;
    QColor m_activeColor = QColor(255, 0, 0);
    QString m_mailSubject;
};
