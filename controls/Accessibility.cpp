#include "controls/Accessibility.h"

#include "controls/EffectLabelButton.h"
#include "controls/LabelButton.h"
#include "controls/PanelButton.h"
#include "controls/TFlatHintWindow.h"
#include "controls/TFlatRadioButton.h"
#include "controls/TImage.h"
#include "controls/TLMDFill.h"
#include "controls/TLMDLabel.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"

#include <QAbstractButton>
#include <QFrame>

namespace {

// A click may open a modal box; run it once the screen reader's call has
// returned, or the reader would wait on that box.
void clickLater(QWidget *widget)
{
    QMetaObject::invokeMethod(widget, "click", Qt::QueuedConnection);
}

// The accessible name when one is set, the control's own text otherwise.
QString nameOrText(const QWidget *widget)
{
    const QString name = widget->accessibleName();
    return name.isEmpty() ? widget->property("text").toString() : name;
}

// A hidden control takes no focus, whatever its policy says.
QAccessible::State shownState(QAccessible::State state)
{
    if (state.invisible)
        state.focusable = false;
    return state;
}

// Decoration is also marked invisible, for containers of Qt's own (a
// dialog) that list every child.
QAccessible::State decorationState(QAccessibleInterface *item, QAccessible::State state)
{
    if (Accessible::isDecoration(item))
        state.invisible = true;
    return shownState(state);
}

// A caption that may be only decoration (a gradient strip, an effect label
// without text): left out of its container while it has nothing to say.
class Caption : public QAccessibleWidget
{
public:
    explicit Caption(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? nameOrText(widget()) : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        return decorationState(const_cast<Caption *>(this), QAccessibleWidget::state());
    }
};

// A panel that is pressed (PanelButton) is a control only once it takes the
// keyboard: then it is pressed like a button, through its click() slot.
bool isPressable(const QWidget *widget)
{
    return qobject_cast<const PanelButton *>(widget) && widget->focusPolicy() != Qt::NoFocus &&
           widget->isEnabled();
}

QStringList withPress(const QWidget *widget, QStringList names)
{
    if (isPressable(widget))
        names.prepend(QAccessibleActionInterface::pressAction());
    return names;
}

class PanelInterface : public Accessible::Container
{
public:
    explicit PanelInterface(QWidget *panel) : Container(panel, QAccessible::Grouping) {}

    QStringList actionNames() const override
    {
        return withPress(widget(), Container::actionNames());
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (isPressable(widget()))
                clickLater(widget());
        } else {
            Container::doAction(action);
        }
    }
};

// A caption, or a paragraph read in its place.
class LabelInterface : public Caption
{
public:
    explicit LabelInterface(TLabel *label) : Caption(label) {}

    QAccessible::Role role() const override
    {
        return static_cast<const TLabel *>(widget())->isParagraph() ? QAccessible::Paragraph
                                                                    : QAccessible::StaticText;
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

// Qt asks for each class of an object, most derived first; the type of the
// object decides at the first ask. A control of an upper folder answers for
// itself; this folder's controls are known by type, and a plain widget is a
// container. Anything else is left to Qt.
QAccessibleInterface *controlInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *control = dynamic_cast<AccessibleControl *>(object))
        return control->createAccessibleInterface();
    if (auto *choice = qobject_cast<TFlatRadioButton *>(widget))
        return new Accessible::RadioButton(choice);
    // Qt's own button face would call a hidden button focusable and say a
    // caption-less one's hint twice, as name and description.
    if (qobject_cast<TLMDShapeButton *>(widget) || qobject_cast<TLMDSpeedButton *>(widget) ||
        qobject_cast<LabelButton *>(widget))
        return new Accessible::Button(widget);
    // The chronometer's time is pressed with the pointer; its panel is the
    // control a reader presses.
    if (qobject_cast<TLMDLabel *>(widget) || qobject_cast<EffectLabelButton *>(widget) ||
        qobject_cast<TLMDFill *>(widget))
        return new Caption(widget);
    if (qobject_cast<TShape *>(widget) || qobject_cast<TImage *>(widget))
        return new Accessible::Graphic(widget);
    if (qobject_cast<TPanel *>(widget) || qobject_cast<PanelButton *>(widget))
        return new PanelInterface(widget);
    if (auto *label = qobject_cast<TLabel *>(widget))
        return new LabelInterface(label);
    if (auto *hint = qobject_cast<TFlatHintWindow *>(widget))
        return new HintInterface(hint);
    // A bare frame (the box drawn round a value) is only a line on screen.
    if (object->metaObject() == &QFrame::staticMetaObject)
        return new Accessible::Graphic(widget);
    if (object->metaObject() == &QWidget::staticMetaObject)
        return new Accessible::Container(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(controlInterface);
}

namespace Accessible {

bool isDecoration(QAccessibleInterface *item)
{
    const QAccessible::Role role = item->role();
    if (role != QAccessible::Graphic && role != QAccessible::StaticText &&
        role != QAccessible::Separator)
        return false;
    if (item->childCount() > 0)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(item->object());
    // A picture of no size shows nothing, whatever it is called.
    if (role == QAccessible::Graphic && widget && widget->size().isEmpty())
        return true;
    return item->text(QAccessible::Name).trimmed().isEmpty();
}

Container::Container(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(
          widget, widget->isWindow() && role == QAccessible::Client ? QAccessible::Window : role)
{
}

QAccessible::State Container::state() const
{
    return shownState(QAccessibleWidget::state());
}

QList<QAccessibleInterface *> Container::readChildren() const
{
    const QString own = text(QAccessible::Name);
    QList<QAccessibleInterface *> read;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(child);
        if (!item || isDecoration(item))
            continue;
        if (!own.isEmpty() && item->role() == QAccessible::StaticText &&
            item->text(QAccessible::Name) == own)
            continue;
        read.append(item);
    }
    return read;
}

int Container::childCount() const
{
    return int(readChildren().size());
}

QAccessibleInterface *Container::child(int index) const
{
    return readChildren().value(index);
}

int Container::indexOfChild(const QAccessibleInterface *child) const
{
    return int(readChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
}

Button::Button(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QString Button::text(QAccessible::Text t) const
{
    const QString name = nameOrText(widget());
    if (t == QAccessible::Name)
        return name.isEmpty() ? widget()->toolTip() : name;
    // A hint that became the name is not said twice.
    if (t == QAccessible::Description && name.isEmpty() &&
        widget()->accessibleDescription().isEmpty())
        return {};
    return QAccessibleWidget::text(t);
}

QAccessible::State Button::state() const
{
    return shownState(QAccessibleWidget::state());
}

QStringList Button::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void Button::doAction(const QString &action)
{
    if (action == pressAction()) {
        if (widget()->isEnabled())
            clickLater(widget());
    } else {
        QAccessibleWidget::doAction(action);
    }
}

// Qt's own interface would call these buttons check boxes, their exclusivity
// being kept by hand, and would offer a toggle that could clear an answer.
RadioButton::RadioButton(QAbstractButton *button) : Button(button, QAccessible::RadioButton) {}

QAccessible::State RadioButton::state() const
{
    const auto *button = static_cast<const QAbstractButton *>(widget());
    QAccessible::State state = Button::state();
    state.checkable = true;
    state.checked = button->isChecked();
    state.pressed = button->isDown();
    return state;
}

Graphic::Graphic(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

QAccessible::State Graphic::state() const
{
    return decorationState(const_cast<Graphic *>(this), QAccessibleWidget::state());
}

} // namespace Accessible
