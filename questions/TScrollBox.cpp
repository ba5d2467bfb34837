#include "questions/TScrollBox.h"

#include "questions/SmoothScrollBar.h"

#include "app/SubtreeFilter.h"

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
    // Focus changes of controls created later (the questions) included.
    SubtreeFilter::install(viewport(), this);
}

bool TScrollBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        auto *now = static_cast<QWidget *>(watched);
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        // The focus coming back with the window (after a box) moves nothing:
        // the user may have scrolled away on purpose meanwhile.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && widget()
            && widget() != now && widget()->isAncestorOf(now))
            glideIntoView(now);
    }
    return QScrollArea::eventFilter(watched, event);
}

void TScrollBox::glideIntoView(QWidget *control)
{
    const QPointer<QWidget> target(control);
    m_bar->glideTo([this, target](int current) {
        QWidget *content = widget();
        if (!target || !content || !content->isAncestorOf(target))
            return current;
        // The question holding the control: the content's child it lies in.
        QWidget *question = target;
        while (question->parentWidget() != content)
            question = question->parentWidget();
        const int view = viewport()->height();
        QRect shown(question->mapTo(content, QPoint(0, 0)), question->size());
        if (shown.height() > view)
            shown = QRect(target->mapTo(content, QPoint(0, 0)), target->size());
        if (shown.top() < current)
            return shown.top();
        if (shown.bottom() + 1 > current + view)
            return shown.bottom() + 1 - view;
        return current;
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
