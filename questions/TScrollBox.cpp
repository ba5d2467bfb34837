#include "questions/TScrollBox.h"

#include "questions/SmoothScrollBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

class ScrollBoxInterface : public Accessible::Container
{
public:
    explicit ScrollBoxInterface(TScrollBox *box) : Container(box) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = Container::state();
        if (contentHidden()) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }

protected:
    QList<QAccessibleInterface *> readChildren() const override
    {
        return contentHidden() ? QList<QAccessibleInterface *>() : Container::readChildren();
    }

private:
    bool contentHidden() const
    {
        QWidget *content = static_cast<const TScrollBox *>(widget())->widget();
        QAccessibleInterface *item =
            content ? QAccessible::queryAccessibleInterface(content) : nullptr;
        return item && item->state().invisible;
    }
};

} // namespace

TScrollBox::TScrollBox(QWidget *parent) : QScrollArea(parent), m_bar(new SmoothScrollBar(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBar(m_bar);
    setWidgetResizable(false);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    viewport()->setAutoFillBackground(true);
}

bool TScrollBox::watchInput(QWidget *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // The focus coming back with the window (after a box) moves nothing:
        // the user may have scrolled away on purpose meanwhile. Nor does a
        // click, which would move what lies under the pointer.
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason &&
            why != Qt::MouseFocusReason && isInContent(watched))
            glideIntoView(watched);
        return false;
    }
    case QEvent::KeyPress:
        // Key events come here at their first stop: `watched` has the focus.
        return arrowOutOfView(watched, static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

// An arrow key on a control whose question is out of view brings it into view
// and is taken; so are its repeats, which a key held down goes on sending
// until it comes up. Any new press starts afresh.
bool TScrollBox::arrowOutOfView(QWidget *focus, QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    if (!isInContent(focus))
        return false;
    if (!key->isAutoRepeat() || key->key() != m_arrowHeld) {
        m_arrowHeld = 0;
        if (isInView(focus))
            return false;
        m_arrowHeld = key->key();
        glideIntoView(focus);
    }
    key->accept();
    return true;
}

bool TScrollBox::isInContent(const QWidget *control) const
{
    return widget() && widget() != control && widget()->isAncestorOf(control);
}

int TScrollBox::positionShowing(const QWidget *control, int current) const
{
    QWidget *content = widget();
    // The question holding the control: the content's child it lies in.
    const QWidget *question = control;
    while (question->parentWidget() != content)
        question = question->parentWidget();
    const int view = viewport()->height();
    QRect shown(question->mapTo(content, QPoint(0, 0)), question->size());
    if (shown.height() > view)
        shown = QRect(control->mapTo(content, QPoint(0, 0)), control->size());
    if (shown.top() < current)
        return shown.top();
    if (shown.bottom() + 1 > current + view)
        return shown.bottom() + 1 - view;
    return current;
}

bool TScrollBox::isInView(const QWidget *control) const
{
    if (!isInContent(control) || m_bar->gliding())
        return false;
    const int current = m_bar->value();
    return qBound(m_bar->minimum(), positionShowing(control, current), m_bar->maximum()) == current;
}

void TScrollBox::glideIntoView(QWidget *control)
{
    const QPointer<QWidget> target(control);
    m_bar->glideTo([this, target](int current) {
        return target && isInContent(target) ? positionShowing(target, current) : current;
    });
}

// Tab and Shift+Tab move the focus only; the focus itself brings the area
// along, gliding rather than jumping.
bool TScrollBox::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void TScrollBox::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Home:
        m_bar->glideTo([this](int) { return m_bar->minimum(); });
        break;
    case Qt::Key_End:
        m_bar->glideTo([this](int) { return m_bar->maximum(); });
        break;
    case Qt::Key_PageUp:
        m_bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        m_bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

QAccessibleInterface *TScrollBox::createAccessibleInterface()
{
    return new ScrollBoxInterface(this);
}
