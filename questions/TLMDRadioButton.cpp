#include "questions/TLMDRadioButton.h"

#include "assets/Assets.h"
#include "questions/QuestionPanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFocusRect>

namespace {

// Named by its caption or figure, placed among the question's options, and
// hidden while its question is: the options of a covered question are not read.
class OptionInterface : public Accessible::RadioButton
{
public:
    explicit OptionInterface(TLMDRadioButton *option) : RadioButton(option) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *option = static_cast<const TLMDRadioButton *>(widget());
        if (t == QAccessible::Name && option->accessibleName().isEmpty())
            return option->spokenName();
        if (t == QAccessible::Description && option->accessibleDescription().isEmpty())
            return option->spokenDescription();
        return RadioButton::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = RadioButton::state();
        if (QAccessibleInterface *question = parent(); question && question->state().invisible) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }
};

// The strip holds four cells: unchecked, unchecked disabled, checked, checked
// disabled. High-density screens get the strip drawn at twice the size.
QList<QPixmap> loadCells(const QString &file, int scale)
{
    QImage strip = QImage(file).convertToFormat(QImage::Format_ARGB32);
    const QRgb olive = qRgb(128, 128, 0) & 0xFFFFFF;
    for (int y = 0; y < strip.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == olive)
                line[x] = qRgba(0, 0, 0, 0);
    }
    QList<QPixmap> cells;
    for (int i = 0; i < 4; ++i) {
        QPixmap cell = QPixmap::fromImage(strip.copy(i * TLMDRadioButton::glyphWidth * scale, 0,
                                                     TLMDRadioButton::glyphWidth * scale,
                                                     TLMDRadioButton::glyphHeight * scale));
        cell.setDevicePixelRatio(scale);
        cells.append(cell);
    }
    return cells;
}

const QPixmap &glyphCell(int index, qreal devicePixelRatio)
{
    // Each strip is read the first time a screen of its density asks for it.
    if (devicePixelRatio > 1.0) {
        static const QList<QPixmap> dense =
            loadCells(Assets::path(QStringLiteral("questions/optionglyphs@2x.png")), 2);
        return dense.at(index);
    }
    static const QList<QPixmap> normal =
        loadCells(Assets::path(QStringLiteral("questions/optionglyphs.png")), 1);
    return normal.at(index);
}

} // namespace

TLMDRadioButton::TLMDRadioButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAutoExclusive(false); // exclusivity is by the question's own options, handled below
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QAbstractButton::toggled, this, &TLMDRadioButton::onToggled);
}

void TLMDRadioButton::setPlace(int place, int count)
{
    m_place = place;
    m_count = count;
}

QString TLMDRadioButton::spokenName() const
{
    if (!text().isEmpty())
        return m_sayCaption ? m_sayCaption(text()) : text();
    return m_description.isEmpty() ? QStringLiteral("Alternativa %1").arg(m_place) : m_description;
}

QString TLMDRadioButton::spokenDescription() const
{
    return QStringLiteral("Alternativa %1 de %2").arg(m_place).arg(m_count);
}

QAccessibleInterface *TLMDRadioButton::createAccessibleInterface()
{
    return new OptionInterface(this);
}

void TLMDRadioButton::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QRect TLMDRadioButton::captionRect() const
{
    if (text().isEmpty())
        return {};
    const int left = glyphLeft + glyphWidth + captionGap;
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int textHeight = fontMetrics().height();
    const int top = (glyphHeight - textHeight) / 2;
    return QRect(left, top, textWidth, textHeight).adjusted(-1, 0, 1, 1) & rect();
}

QSize TLMDRadioButton::sizeHint() const
{
    const int captionWidth =
        text().isEmpty() ? 0 : captionGap + fontMetrics().horizontalAdvance(text()) + 2;
    return {glyphLeft + glyphWidth + captionWidth, 17};
}

void TLMDRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    const int cell = 2 * int(isChecked()) + int(!isEnabled());
    painter.drawPixmap(glyphLeft, 0, glyphCell(cell, devicePixelRatioF()));
    if (text().isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QRect textBox(glyphLeft + glyphWidth + captionGap, 0,
                        width() - (glyphLeft + glyphWidth + captionGap), glyphHeight);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = captionRect();
        option.backgroundColor = m_color;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TLMDRadioButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    // The focus coming back with its window (after a box, a click on the
    // title) only shows where it was: answering is the user's move. A press
    // of the mouse gives the focus too, but the pointer answers as a button
    // is clicked, on a release over the option: a press dragged off it is
    // taken back.
    const Qt::FocusReason why = event->reason();
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason ||
        why == Qt::MouseFocusReason)
        return;
    if (!isChecked())
        setChecked(true);
}

void TLMDRadioButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocus(+1);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFocus(-1);
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

// Only the primary button's presses come this far: the others are kept off
// every button where they enter the window (app/PrimaryButtonOnly).
void TLMDRadioButton::mousePressEvent(QMouseEvent *event)
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    QAbstractButton::mousePressEvent(event);
}

void TLMDRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    QAbstractButton::mouseDoubleClickEvent(event);
}

void TLMDRadioButton::nextCheckState()
{
    // Clicking the answer again keeps it: a question can be changed, not cleared.
    setChecked(true);
}

bool TLMDRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void TLMDRadioButton::onToggled(bool checked)
{
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (!checked)
        return;
    const auto options = panelOptions();
    for (TLMDRadioButton *other : options)
        if (other != this && other->isChecked())
            other->setChecked(false);
}

// The options of the question this one belongs to, in their tab ranks. An
// option the question did not make takes no part: it neither unchecks them
// nor joins the arrow keys' walk.
QList<TLMDRadioButton *> TLMDRadioButton::panelOptions() const
{
    const auto *question = qobject_cast<const QuestionPanel *>(parentWidget());
    if (!question || !question->options().contains(const_cast<TLMDRadioButton *>(this)))
        return {};
    return question->options();
}

void TLMDRadioButton::moveFocus(int step)
{
    const auto options = panelOptions();
    const qsizetype here = options.indexOf(this);
    if (here < 0 || options.size() < 2)
        return;
    const qsizetype next = (here + step + options.size()) % options.size();
    options.at(next)->setFocus(Qt::OtherFocusReason);
}
