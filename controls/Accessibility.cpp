#include "controls/Accessibility.h"

#include "controls/TFlatHintWindow.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace {

// A click may open a modal box; run it once the screen reader's call has
// returned, or the reader would wait on that box.
void clickLater(QWidget *widget)
{
    QMetaObject::invokeMethod(widget, "click", Qt::QueuedConnection);
}

// Controls with many instances do not name themselves while they are built:
// they offer "spokenName" and "spokenDescription", worked out from their own
// data when a reader asks. An accessible name or description set by hand
// comes first.
QString spoken(const QWidget *widget, QAccessible::Text t)
{
    const bool name = t == QAccessible::Name;
    const QString set = name ? widget->accessibleName() : widget->accessibleDescription();
    if (!set.isEmpty())
        return set;
    return widget->property(name ? "spokenName" : "spokenDescription").toString();
}

// Name: the accessible name when one is set, the control's own text
// otherwise, for a figure without text the words that describe it, and
// last the name the control works out for itself.
QString nameOrText(const QWidget *widget)
{
    for (const QString &name :
         {widget->accessibleName(), widget->property("text").toString(),
          widget->property("description").toString(), widget->property("spokenName").toString()})
        if (!name.isEmpty())
            return name;
    return {};
}

// A control that acts on a click. Caption-less ones are named by their hint.
class ButtonInterface : public QAccessibleWidget
{
public:
    explicit ButtonInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const QString name = nameOrText(widget());
        if (t == QAccessible::Name)
            return name.isEmpty() ? widget()->toolTip() : name;
        if (t == QAccessible::Description) {
            const QString description = spoken(widget(), t);
            // A hint that became the name is not said twice.
            if (!description.isEmpty() || name.isEmpty())
                return description;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (widget()->isEnabled())
                clickLater(widget());
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// Qt's own interface would call these buttons check boxes, their exclusivity
// being kept by hand, and would offer a toggle that could clear an answer.
class RadioButtonInterface : public ButtonInterface
{
public:
    explicit RadioButtonInterface(QAbstractButton *button) : ButtonInterface(button) {}

    QAccessible::Role role() const override { return QAccessible::RadioButton; }

    QAccessible::State state() const override
    {
        const auto *button = static_cast<const QAbstractButton *>(widget());
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button->isChecked();
        state.pressed = button->isDown();
        return state;
    }
};

// Shapes, strips and captions that may be only decoration: without a name
// they are left out, the way Qt leaves out hidden widgets, so that the
// reader does not stop on every painted line.
class OptionalInterface : public QAccessibleWidget
{
public:
    OptionalInterface(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? nameOrText(widget()) : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (nameOrText(widget()).isEmpty())
            state.invisible = true;
        return state;
    }
};

// A picture: named, or described in words where it carries a description.
class GraphicInterface : public QAccessibleWidget
{
public:
    explicit GraphicInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? nameOrText(widget()) : QAccessibleWidget::text(t);
    }
};

// A question: its number as the name, its prompt with the figures read in
// place as the description.
class QuestionInterface : public QAccessibleWidget
{
public:
    explicit QuestionInterface(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spoken(widget(), t);
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return widget()->property("description").toString();
        return QAccessibleWidget::text(t);
    }
};

class HintInterface : public QAccessibleWidget
{
public:
    explicit HintInterface(TFlatHintWindow *hint) : QAccessibleWidget(hint, QAccessible::ToolTip) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TFlatHintWindow *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks for each class of an object, most derived first. The controls of
// the upper folders are known here by class name only, so that one factory
// serves the whole program; they are reached through QWidget, QAbstractButton
// and their click() slot.
QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"TFlatRadioButton" || className == u"TLMDRadioButton") {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return new RadioButtonInterface(button);
    }
    if (className == u"TLMDLabel" || className == u"TLMDFill")
        return new OptionalInterface(widget, QAccessible::StaticText);
    if (className == u"TShape" || className == u"TManyShape")
        return new OptionalInterface(widget, QAccessible::Graphic);
    if (className == u"TImage")
        return new GraphicInterface(widget);
    if (className == u"QuestionPanel")
        return new QuestionInterface(widget);
    if (className == u"TPanel")
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == u"TFlatHintWindow")
        return new HintInterface(static_cast<TFlatHintWindow *>(widget));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(controlInterface);
}
