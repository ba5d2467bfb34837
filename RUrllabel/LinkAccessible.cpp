#include "RUrllabel/LinkAccessible.h"

#include "RUrllabel/TRUrllabel.h"

namespace {

// Qt asks with each class name of an object in turn; the type decides.
QAccessibleInterface *linkInterface(const QString &, QObject *object)
{
    if (auto *link = qobject_cast<TRUrllabel *>(object))
        return new LinkAccessible(link);
    return nullptr;
}

} // namespace

LinkAccessible::LinkAccessible(TRUrllabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

void LinkAccessible::install()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(linkInterface);
}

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
