#include "questions/QuestionPanel.h"

#include "Gpshape/ShapeSettings.h"
#include "Gpshape/TManyShape.h"
#include "assets/Assets.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TShape.h"
#include "questions/TLMDRadioButton.h"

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

QFont fontForStyle(const QString &style)
{
    if (style == QLatin1String("prompt"))
        return requestedFont("MS Sans Serif", 11, true);
    if (style == QLatin1String("big"))
        return requestedFont("Verdana", 16, true);
    if (style == QLatin1String("cell"))
        return requestedFont("Verdana", 13, true);
    return requestedFont("MS Sans Serif", 11, false);
}

// The prompt and line texts in reading order, as one sentence for screen
// readers; the big and cell letters only name parts of a figure.
QString spokenPrompt(const QList<BankText> &all)
{
    QList<BankText> texts;
    for (const BankText &text : all)
        if (text.style == QLatin1String("prompt") || text.style == QLatin1String("line"))
            texts.append(text);
    std::stable_sort(texts.begin(), texts.end(), [](const BankText &a, const BankText &b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    QStringList parts;
    for (const BankText &text : texts)
        parts.append(text.text.simplified());
    return parts.join(QLatin1Char(' '));
}

} // namespace

QuestionPanel::QuestionPanel(const BankQuestion &question, QWidget *parent)
    : QWidget(parent), m_number(question.number), m_tab(question.tab), m_texts(question.texts)
{
    setObjectName(QStringLiteral("Questao%1").arg(question.number));
    setFixedSize(panelWidth, question.height);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setFont(requestedFont("MS Sans Serif", 11, false));

    for (const BankText &text : question.texts)
        addText(text);
    for (const BankFigure &figure : question.figures)
        addFigure(figure);
    for (int i = 0; i < question.options.size(); ++i)
        addOption(question.options.at(i), i + 1, int(question.options.size()));
    std::stable_sort(m_options.begin(), m_options.end(),
                     [](const auto *a, const auto *b) { return a->tabRank() < b->tabRank(); });
}

QString QuestionPanel::spokenName() const
{
    const QString prompt = spokenPrompt(m_texts);
    const QString title = QStringLiteral("Questão %1").arg(m_number);
    return prompt.isEmpty() ? title : title + QStringLiteral(": ") + prompt;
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
}

void QuestionPanel::addText(const BankText &text)
{
    auto *label = new TLabel(this);
    label->setFont(fontForStyle(text.style));
    label->setText(text.text);
    const bool wraps = text.style == QLatin1String("prompt") || text.wrap;
    label->setWordWrap(wraps);
    const bool letter = text.style == QLatin1String("big") || text.style == QLatin1String("cell");
    label->setTransparent(letter);
    label->setAlignment(text.style == QLatin1String("cell") ? Qt::AlignCenter
                                                              : Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(text.left, text.top, text.width, text.height);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuestionPanel::addFigure(const BankFigure &figure)
{
    if (figure.type == QLatin1String("letter")) {
        addText(figure.letter);
        return;
    }
    QWidget *element = nullptr;
    TManyShape *shape = nullptr;
    if (figure.type == QLatin1String("picture")) {
        auto *picture = new TImage(this);
        // The bank holds each picture's size: no file is read before it is painted.
        picture->setSource(Assets::path(QStringLiteral("questions/") + figure.image),
                           QSize(figure.width, figure.height));
        element = picture;
    } else if (figure.type == QLatin1String("plain")) {
        auto *plain = new TShape(this);
        plain->setBrushColor(Qt::white);
        plain->setPenColor(figure.outline == QLatin1String("white") ? Qt::white : Qt::black);
        element = plain;
    } else if (figure.type == QLatin1String("shape")) {
        element = shape = new TManyShape(this);
    }
    if (!element)
        return;
    // Position and size come first: a shape checks some settings against its size.
    element->setGeometry(figure.left, figure.top, figure.width, figure.height);
    element->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (shape)
        ShapeSettings::apply(*shape, figure.settings);
}

void QuestionPanel::addOption(const BankOption &option, int place, int count)
{
    auto *button = new TLMDRadioButton(this);
    button->setText(option.caption);
    button->setPlace(place, count);
    button->setTag(option.mark);
    button->setTabRank(option.tab);
    button->setGeometry(option.left, option.top, option.width, option.height);
    m_options.append(button);
}
