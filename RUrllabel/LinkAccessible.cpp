#include "RUrllabel/LinkAccessible.h"

#include "RUrllabel/TRUrllabel.h"

LinkAccessible::LinkAccessible(TRUrllabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

TRUrllabel *LinkAccessible::link() const
{
    return static_cast<TRUrllabel *>(widget());
}

QString LinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && link()->accessibleName().isEmpty())
        return link()->text();
    return QAccessibleWidget::text(t);
}

QStringList LinkAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (link()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LinkAccessible::doAction(const QString &action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // Opening may show a message box; it waits until the reader's call has
    // returned, or the reader would wait on that box.
    if (link()->isEnabled())
        QMetaObject::invokeMethod(link(), &QAbstractButton::click, Qt::QueuedConnection);
}
