#include "questions/QuestionPanel.h"

#include "Gpshape/TManyShape.h"
#include "assets/Assets.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "questions/SpokenForm.h"
#include "questions/TLMDRadioButton.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

const QColor badgeColor(175, 191, 205);

QFont requestedFont(const char *family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont fontForStyle(BankText::Style style)
{
    switch (style) {
    case BankText::Style::Prompt:
        return requestedFont("MS Sans Serif", 11, true);
    case BankText::Style::Big:
        return requestedFont("Verdana", 16, true);
    case BankText::Style::Cell:
        return requestedFont("Verdana", 13, true);
    case BankText::Style::Line:
        break;
    }
    return requestedFont("MS Sans Serif", 11, false);
}

// A question: its number as the name, its prompt with the figures read in
// place as the description, and as items the options and whatever that
// description does not say. Covered, it is neither shown nor focusable, and
// holds nothing.
class QuestionInterface : public Accessible::Container
{
public:
    explicit QuestionInterface(QuestionPanel *panel) : Container(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *panel = static_cast<const QuestionPanel *>(widget());
        if (t == QAccessible::Name && panel->accessibleName().isEmpty())
            return panel->spokenName();
        if (t == QAccessible::Description && panel->accessibleDescription().isEmpty())
            return panel->description();
        return Container::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = Container::state();
        if (!static_cast<const QuestionPanel *>(widget())->isOpenToKeyboard()) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }

protected:
    QList<QAccessibleInterface *> readChildren() const override
    {
        const auto *panel = static_cast<const QuestionPanel *>(widget());
        if (!panel->isOpenToKeyboard())
            return {};
        const auto &said = panel->readInDescription();
        QList<QAccessibleInterface *> read = Container::readChildren();
        read.removeIf([&said](QAccessibleInterface *item) {
            return said.contains(static_cast<QWidget *>(item->object()));
        });
        return read;
    }
};

} // namespace

QuestionPanel::QuestionPanel(const BankQuestion &question, QWidget *parent)
    : QWidget(parent), m_number(question.number), m_tab(question.tab), m_question(question)
{
    setObjectName(QStringLiteral("Questao%1").arg(question.number));
    setFixedSize(panelWidth, question.height);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setFont(requestedFont("MS Sans Serif", 11, false));

    for (const BankText &text : question.texts) {
        QWidget *label = addText(text);
        if (SpokenForm::isReadText(text))
            m_readInDescription.append(label);
    }
    // The parts of a figure read with the prompt are read with it.
    bool figureRead = false;
    for (const BankFigure &figure : question.figures) {
        if (!figure.part)
            figureRead = SpokenForm::isReadWithPrompt(figure, question);
        addFigure(figure, figureRead);
    }
    for (int i = 0; i < question.options.size(); ++i)
        addOption(question.options.at(i), i + 1, int(question.options.size()));
    m_inBankOrder = m_options;
    std::stable_sort(m_options.begin(), m_options.end(),
                     [](const auto *a, const auto *b) { return a->tabRank() < b->tabRank(); });
    for (int i = 0; i < int(m_inBankOrder.size()); ++i)
        connect(m_inBankOrder.at(i), &TLMDRadioButton::toggled, this, [this, i](bool checked) {
            updateFocusPolicy();
            if (checked)
                emit answered(i);
        });
    updateFocusPolicy();
}

QString QuestionPanel::spokenName() const
{
    return tr("Questão %1").arg(m_number);
}

QString QuestionPanel::description() const
{
    return SpokenForm::question(m_question);
}

QAccessibleInterface *QuestionPanel::createAccessibleInterface()
{
    return new QuestionInterface(this);
}

void QuestionPanel::setOpenToKeyboard(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    updateFocusPolicy();
    // A reader that keeps what it was told learns that the question and its
    // options are now on screen, or gone.
    QAccessible::State changed;
    changed.invisible = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent question(this, changed);
    QAccessible::updateAccessibility(&question);
    for (TLMDRadioButton *option : std::as_const(m_options)) {
        QAccessibleStateChangeEvent event(option, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void QuestionPanel::updateFocusPolicy()
{
    const bool answered = std::any_of(m_options.cbegin(), m_options.cend(),
                                      [](const auto *option) { return option->isChecked(); });
    setFocusPolicy(m_open && !answered ? Qt::TabFocus : Qt::NoFocus);
}

void QuestionPanel::keyPressEvent(QKeyEvent *event)
{
    if (m_options.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_options.first()->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        m_options.last()->setFocus(Qt::OtherFocusReason);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void QuestionPanel::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void QuestionPanel::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void QuestionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(badgeColor);
    painter.drawEllipse(QRectF(13, 6, 41, 41).adjusted(0.5, 0.5, -0.5, -0.5));

    // The number stands raised: white first, then black one pixel right and down.
    painter.setFont(requestedFont("Verdana", 37, true));
    const QRect box(5, 4, 55, 39);
    const QString number = QString::number(m_number);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, number);
    painter.setPen(Qt::black);
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, number);

    if (hasFocus()) {
        // The dotted frame the options draw around their captions, round the question.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen dotted(Qt::black, 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

QWidget *QuestionPanel::addText(const BankText &text)
{
    auto *label = new TLabel(this);
    label->setFont(fontForStyle(text.style));
    label->setText(text.text);
    label->setWordWrap(text.style == BankText::Style::Prompt || text.wrap);
    // A letter is drawn on its figure.
    label->setTransparent(text.style == BankText::Style::Big ||
                          text.style == BankText::Style::Cell);
    label->setAlignment(text.style == BankText::Style::Cell ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(text.left, text.top, text.width, text.height);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void QuestionPanel::addFigure(const BankFigure &figure, bool readInDescription)
{
    if (figure.type == BankFigure::Type::Letter) {
        // A letter is read as itself, sign by sign.
        QWidget *letter = addText(figure.letter);
        letter->setAccessibleName(SpokenForm::letters(figure.letter.text));
        if (readInDescription)
            m_readInDescription.append(letter);
        return;
    }
    QWidget *element = nullptr;
    TManyShape *shape = nullptr;
    switch (figure.type) {
    case BankFigure::Type::Picture: {
        auto *picture = new TImage(this);
        // The bank holds each picture's size: no file is read before it is painted.
        picture->setSource(Assets::path(QStringLiteral("questions/") + figure.image),
                           QSize(figure.width, figure.height));
        element = picture;
        break;
    }
    case BankFigure::Type::Plain: {
        auto *plain = new TShape(this);
        plain->setBrushColor(Qt::white);
        plain->setPenColor(figure.outline == BankFigure::Outline::White ? Qt::white : Qt::black);
        element = plain;
        break;
    }
    case BankFigure::Type::Shape:
        element = shape = new TManyShape(this);
        break;
    case BankFigure::Type::Letter:
        return;
    }
    // Position and size come first: a shape checks some settings against its size.
    element->setGeometry(figure.left, figure.top, figure.width, figure.height);
    element->setAttribute(Qt::WA_TransparentForMouseEvents);
    element->setAccessibleName(figure.description);
    if (readInDescription)
        m_readInDescription.append(element);
    if (shape)
        shape->apply(figure.settings);
}

void QuestionPanel::addOption(const BankOption &option, int place, int count)
{
    auto *button = new TLMDRadioButton(this);
    button->setText(option.caption);
    // A code or an abbreviation is heard as a reader takes it in ("3, 5, 1, 4"
    // for "3514"). Worked out when a reader asks: the patterns that find them
    // would take time and memory at every start.
    button->setSpokenCaption(
        [kind = m_question.kind, language = m_question.language](const QString &caption) {
            return SpokenForm::text(kind, caption, language);
        });
    // A glyph-only option is named by the figure it chooses, or else by its place.
    button->setDescription(option.description);
    button->setPlace(place, count);
    button->setTabRank(option.tab);
    button->setGeometry(option.left, option.top, option.width, option.height);
    m_options.append(button);
}
