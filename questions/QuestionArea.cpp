/*
 * Builds the column of question panels from a bank, placing each at the bank's panelTop and
 * drawing a two-pixel rule above every panel but the first. It forwards each panel's answered
 * signal tagged with its bank index. m_panels stays in bank order, while chainTabOrder and
 * focusFirstQuestion work from the panels' tab positions instead. setOpenToKeyboard sets one flag
 * that both the area's accessible interface and every panel read, so screen readers find nothing
 * while the area is covered.
 */
#include "questions/QuestionArea.h"

#include "controls/TShape.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"

#include <algorithm>

namespace {

// Accessible view of the area: while closed to the keyboard it reports itself invisible and with
// no children, so readers skip the covered questions.
class AreaInterface : public Accessible::Container
{
public:
    explicit AreaInterface(QuestionArea *area) : Container(area) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = Container::state();
        if (!static_cast<const QuestionArea *>(widget())->isOpenToKeyboard())
            state.invisible = true;
        return state;
    }

protected:
    QList<QAccessibleInterface *> readChildren() const override
    {
        if (!static_cast<const QuestionArea *>(widget())->isOpenToKeyboard())
            return {};
        return Container::readChildren();
    }
};

} // namespace

QuestionArea::QuestionArea(const QuestionBank &bank, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QuestionArea"));
    const auto &questions = bank.questions();
    for (int i = 0; i < int(questions.size()); ++i) {
        const int top = bank.panelTop(i);
        if (i > 0) {
            auto *rule = new TShape(this);
            rule->setBrushColor(Qt::white);
            rule->setPenColor(Qt::black);
            // The rule fills the separator gap just above the panel: with a first panel 300 high,
            // panel 1 starts at 302 and its rule covers y 300 to 301.
            rule->setGeometry(0, top - QuestionBank::separatorHeight, QuestionPanel::panelWidth,
                              QuestionBank::separatorHeight);
        }
        auto *panel = new QuestionPanel(questions.at(i), this);
        panel->move(0, top);
        // i is captured by value, so each panel's signal carries its own bank index.
        connect(panel, &QuestionPanel::answered, this,
                [this, i](int option) { emit answered(i, option); });
        m_panels.append(panel);
    }
    setFixedSize(QuestionPanel::panelWidth, bank.contentHeight());
}

void QuestionArea::colourCorrectOptions(const QColor &colour)
{
    for (const QuestionPanel *panel : std::as_const(m_panels))
        if (TLMDRadioButton *keyed = panel->optionAt(panel->question().keyedOption()))
            keyed->setColor(colour);
}

QWidget *QuestionArea::chainTabOrder(QWidget *before)
{
    // Sorts a copy so m_panels keeps bank order; the stable sort leaves panels with equal tab
    // positions in bank order.
    QList<QuestionPanel *> byTab = m_panels;
    std::stable_sort(byTab.begin(), byTab.end(), [](const auto *a, const auto *b) {
        return a->tabPosition() < b->tabPosition();
    });
    QWidget *previous = before;
    const auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // Qt leaves a widget that takes no focus out of setTabOrder: covered
    // panels are chained as if open, then keep their own policy.
    QList<Qt::FocusPolicy> policies;
    for (QuestionPanel *panel : std::as_const(byTab)) {
        policies.append(panel->focusPolicy());
        panel->setFocusPolicy(Qt::TabFocus);
        chain(panel);
        for (TLMDRadioButton *option : panel->options())
            chain(option);
    }
    // policies was filled in byTab order, so index i restores the same panel's own policy.
    for (qsizetype i = 0; i < byTab.size(); ++i)
        byTab.at(i)->setFocusPolicy(policies.at(i));
    // With no panels this is `before` unchanged.
    return previous;
}

QAccessibleInterface *QuestionArea::createAccessibleInterface()
{
    return new AreaInterface(this);
}

void QuestionArea::setOpenToKeyboard(bool open)
{
    m_open = open;
    // Only the invisible bit is flagged; a reader asks state() again, which AreaInterface answers
    // from m_open, so m_open has to be set first.
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    for (QuestionPanel *panel : std::as_const(m_panels))
        panel->setOpenToKeyboard(open);
}

void QuestionArea::focusFirstQuestion()
{
    const auto first = std::min_element(
        m_panels.cbegin(), m_panels.cend(),
        [](const auto *a, const auto *b) { return a->tabPosition() < b->tabPosition(); });
    // An empty area gives the keyboard to nothing.
    if (first != m_panels.cend())
        giveKeyboard(*first);
}

void QuestionArea::focusQuestion(int index)
{
    // QList::value gives nullptr for an index out of range, so a bad index does nothing.
    if (QuestionPanel *panel = m_panels.value(index))
        giveKeyboard(panel);
}

void QuestionArea::giveKeyboard(QuestionPanel *panel)
{
    for (TLMDRadioButton *option : panel->options())
        if (option->isChecked()) {
            option->setFocus(Qt::TabFocusReason);
            return;
        }
    panel->setFocus(Qt::TabFocusReason);
}

int QuestionArea::questionWithFocus() const
{
    // Walks up from the window's focus widget and stops at the area. The first QuestionPanel on
    // the way gives the index, so an option with focus counts for its panel. Focus outside the
    // area runs to null and gives -1.
    for (const QWidget *widget = window()->focusWidget(); widget && widget != this;
         widget = widget->parentWidget())
        if (const auto *panel = qobject_cast<const QuestionPanel *>(widget))
            return int(m_panels.indexOf(const_cast<QuestionPanel *>(panel)));
    return -1;
}

int QuestionArea::topmostInView() const
{
    // The area moves inside its viewport: what shows is the viewport's height from -y().
    const int top = -y();
    // Without a parent, the area's own height is used, so the whole area counts as in view.
    const int bottom = top + (parentWidget() ? parentWidget()->height() : height());
    for (int i = 0; i < int(m_panels.size()); ++i) {
        const QRect place = m_panels.at(i)->geometry();
        // For example, with y() = -500 and a viewport 400 high, the view is 500 to 900; a panel at
        // 302 that is 300 high has bottom() 601, so it counts.
        if (place.bottom() >= top && place.top() < bottom)
            return i;
    }
    return -1;
}
