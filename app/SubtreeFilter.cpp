/*
 * Puts a filter on a widget and, recursively, on every descendant; by also watching each widget's
 * ChildAdded, it extends that to widgets added later.
 */
#include "app/SubtreeFilter.h"

#include <QChildEvent>
#include <QWidget>

// Owned by the filter, so it goes when the filter does.
SubtreeFilter::SubtreeFilter(QObject *filter) : QObject(filter), m_filter(filter) {}

void SubtreeFilter::install(QWidget *root, QObject *filter)
{
    (new SubtreeFilter(filter))->watch(root);
}

void SubtreeFilter::watch(QWidget *widget)
{
    widget->installEventFilter(m_filter);
    widget->installEventFilter(this);
    const auto children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        watch(child);
}

bool SubtreeFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget *>(child));
    }
    // Only observes.
    return false;
}
