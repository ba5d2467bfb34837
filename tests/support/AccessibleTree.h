#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>

// The accessible tree as a screen reader walks it: from a window's interface
// down through child(), in child order, with Qt's own API. Building and
// reading it needs no assistive technology running. Change events cannot be
// watched here: without a platform bridge (offscreen) QAccessible stays
// inactive, setActive() does nothing and events are dropped, so tests read
// the tree again after each change, as a reader does when it is told of one.
namespace AccessibleTree {

inline void collect(QAccessibleInterface *item, QList<QAccessibleInterface *> &found)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (QAccessibleInterface *child = item->child(i)) {
            found.append(child);
            collect(child, found);
        }
    }
}

// Every item under root, depth first.
inline QList<QAccessibleInterface *> below(QObject *root)
{
    QList<QAccessibleInterface *> found;
    if (QAccessibleInterface *top = QAccessible::queryAccessibleInterface(root))
        collect(top, found);
    return found;
}

// The item of `object` as found by walking down from root, or null.
inline QAccessibleInterface *itemOf(QObject *root, const QObject *object)
{
    for (QAccessibleInterface *item : below(root))
        if (item->object() == object)
            return item;
    return nullptr;
}

// Items that readers present: the ones not marked invisible.
inline QList<QAccessibleInterface *> shownBelow(QObject *root)
{
    QList<QAccessibleInterface *> shown;
    for (QAccessibleInterface *item : below(root))
        if (!item->state().invisible)
            shown.append(item);
    return shown;
}

inline QAccessibleInterface *findBelow(QAccessibleInterface *item, QAccessible::Role role,
                                       const QString &name)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface *child = item->child(i);
        if (!child)
            continue;
        if (child->role() == role && !child->state().invisible &&
            child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface *found = findBelow(child, role, name))
            return found;
    }
    return nullptr;
}

// The first shown item under root with that role and name, or null: the
// first of shownBelow(root) that matches, found without reading the rest.
inline QAccessibleInterface *find(QObject *root, QAccessible::Role role, const QString &name)
{
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(root);
    return top ? findBelow(top, role, name) : nullptr;
}

} // namespace AccessibleTree
