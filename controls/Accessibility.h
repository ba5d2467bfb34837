#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// Gives the program's hand-drawn controls what screen readers need: a role,
// a name and their state. Call once, once the application object exists.
void installAccessibility();

// A control of an upper folder that screen readers meet in a way of its own
// says so by type: the factory finds it through this base, so that this
// folder knows no control above it. The interface returned is Qt's to keep.
class AccessibleControl
{
public:
    virtual QAccessibleInterface *createAccessibleInterface() = 0;

protected:
    ~AccessibleControl() = default;
};

// The faces that upper controls build theirs from.
namespace Accessible {

// Whether a reader may stop on an item: decoration (an unnamed picture,
// shape or empty caption) says nothing and is left out of its container.
bool isDecoration(QAccessibleInterface *item);

// A widget that holds others: it lists only the children a reader should
// meet, leaving out decoration and captions that repeat its own name (a
// title strip under a window of that title). A hidden widget is never
// focusable, whatever its focus policy.
class Container : public QAccessibleWidget
{
public:
    explicit Container(QWidget *widget, QAccessible::Role role = QAccessible::Client);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

protected:
    // The children read, in order: by default every child widget's item but
    // those left out.
    virtual QList<QAccessibleInterface *> readChildren() const;
};

// A control that acts on a click, through its click() slot; a hidden one is
// not focusable. Caption-less ones are named by their hint.
class Button : public QAccessibleWidget
{
public:
    explicit Button(QWidget *widget, QAccessible::Role role = QAccessible::Button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};

// One of a set of exclusive choices, whose exclusivity the control keeps:
// pressing checks it, and no toggle is offered that could clear it.
class RadioButton : public Button
{
public:
    explicit RadioButton(QAbstractButton *button);

    QAccessible::State state() const override;
};

// A picture or shape: named by its accessible name, else left out as
// decoration.
class Graphic : public QAccessibleWidget
{
public:
    explicit Graphic(QWidget *widget);

    QAccessible::State state() const override;
};

} // namespace Accessible
