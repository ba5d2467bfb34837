// The fair floor: what any Qt Widgets program of the test window's size has to
// do before its first frame. One 624 x 476 window, two word-wrapped paragraphs
// in the two font families the program draws with, and a scroll area of 60
// panels holding about 900 plain widgets and labels. Raciomar's start-up is
// judged against this, not against an empty window.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QWidget>

namespace {

constexpr int panelCount = 60;
constexpr int optionsPerPanel = 5;
constexpr int figuresPerPanel = 7;
constexpr int panelGap = 2;
constexpr int panelWidth = 420;
constexpr int panelHeight = 190;

QFont pixelFont(const char *family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *paragraph(QWidget *parent, const QString &text, const QFont &font, const QRect &box)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    return label;
}

// One question-like panel of 15 widgets, in the proportions of the test
// window's: a wrapped prompt and a line of text, five choices, and seven
// plain boxes standing for the figures and rules.
QWidget *panel(int number, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setFixedSize(panelWidth, panelHeight);
    box->setAutoFillBackground(true);
    box->setFont(pixelFont("Liberation Sans", 11));
    paragraph(box,
              QStringLiteral("%1. Qual das alternativas completa corretamente a sequência "
                             "apresentada abaixo?")
                  .arg(number),
              pixelFont("Liberation Sans", 11, true), QRect(60, 6, 350, 30));
    auto *line = new QLabel(QStringLiteral("está para assim como"), box);
    line->setGeometry(60, 40, 160, 14);
    for (int i = 0; i < figuresPerPanel; ++i) {
        auto *figure = new QWidget(box);
        figure->setGeometry(60 + i * 50, 60, 40, 80);
    }
    for (int i = 0; i < optionsPerPanel; ++i) {
        auto *option = new QRadioButton(QStringLiteral("alternativa %1").arg(i + 1), box);
        option->setGeometry(60 + i * 70, 160, 68, 20);
    }
    return box;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(624, 476);
    window.setWindowTitle(QStringLiteral("Raciomar"));

    paragraph(&window,
              QStringLiteral(
                  "Você terá 45 minutos para responder as questões e deve se organizar para não "
                  "ser perturbado durante esse período. Se você quiser, tenha a mão uma folha de "
                  "rascunho, pode ajudá-lo a desenvolver um raciocínio. Antes de começar digite "
                  "seu nome e idade abaixo:"),
              pixelFont("DejaVu Sans", 13), QRect(12, 70, 417, 145));
    paragraph(&window,
              QStringLiteral("Lembre-se que você só dispõe de 45 minutos, se não souber responder "
                             "uma questão, pule pra outra, e deixe pra voltar a ela se sobrar "
                             "tempo no final."),
              pixelFont("Liberation Sans", 11), QRect(12, 220, 417, 49));

    auto *scroll = new QScrollArea(&window);
    scroll->setGeometry(4, 280, 460, 180);
    auto *content = new QWidget;
    for (int i = 0; i < panelCount; ++i)
        panel(i + 1, content)->move(0, i * (panelHeight + panelGap));
    content->resize(panelWidth, panelCount * (panelHeight + panelGap));
    scroll->setWidget(content);

    FirstFrameProbe probe(&window);
    window.show();
    return app.exec();
}
