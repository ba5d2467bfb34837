#include "principal/TTeste.h"
#include "ui_TTeste.h"

#include "app/Desktop.h"
#include "principal/TLMDHiTimer.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "resulta/Scoring.h"
#include "resulta/TResultados.h"

#include <QCloseEvent>
#include <QScreen>

#include <array>

namespace {

const QString confirmationTitle = QStringLiteral("Confirmação");

} // namespace

TTeste::TTeste(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TTeste>())
{
    ui->setupUi(this);
    setFixedSize(size());

    m_area = new QuestionArea(QuestionBank::load(), ui->ScrollBox1);
    ui->ScrollBox1->setWidget(m_area);
    m_area->chainTabOrder(nullptr);

    ContaTempo = new TLMDHiTimer(this);
    ContaTempo->setObjectName(QStringLiteral("ContaTempo"));
    ContaTempo->setInterval(1000);
    connect(ContaTempo, &TLMDHiTimer::timer, this, &TTeste::ContaTempoTimer);

    connect(ui->LMDShapeButton2, &QAbstractButton::clicked, this, &TTeste::LMDShapeButton2Click);
    connect(ui->finalizateste, &QAbstractButton::clicked, this, &TTeste::finalizatesteClick);
    connect(ui->LMDShapeButton1, &QAbstractButton::clicked, this, &TTeste::LMDShapeButton1Click);

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    ui->nome->setFocus();
}

TTeste::~TTeste() = default;

QString TTeste::timeCaption(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void TTeste::LMDShapeButton2Click()
{
    if (chosenAge() == 0) {
        Desktop::current().playSound(Desktop::Sound::Error);
        Desktop::current().showMessage(Desktop::Box::Error, QStringLiteral("Erro"),
                                       QStringLiteral("Selecione uma idade antes de começar"));
        return;
    }
    startCountdown();
    ui->crono->show();
    ui->PainelOculto->hide();
    ui->finalizateste->show();
}

void TTeste::finalizatesteClick()
{
    Desktop::current().playSound(Desktop::Sound::Question);
    const Desktop::Answer answer = Desktop::current().showMessage(
        Desktop::Box::Confirmation, confirmationTitle,
        QStringLiteral("Ainda há tempo para continuar, tem certeza que deseja finalizar o teste agora?"));
    if (answer != Desktop::Answer::Yes)
        return;
    stopCountdown();
    Concluir(false);
}

void TTeste::LMDShapeButton1Click()
{
    close();
}

void TTeste::SairbtClick()
{
    close();
}

bool TTeste::FormClose()
{
    if (ui->PainelOculto->isVisible() || Desktop::current().terminating())
        return true;
    Desktop::current().playSound(Desktop::Sound::Question);
    const Desktop::Answer answer = Desktop::current().showMessage(
        Desktop::Box::Confirmation, confirmationTitle,
        QStringLiteral("Se você sair agora todas as suas respostas serão perdidas.\r"
                       "Você tem certeza que deseja sair do teste agora?"));
    return answer != Desktop::Answer::No;
}

void TTeste::closeEvent(QCloseEvent *event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Desktop::current().requestTerminate();
}

void TTeste::ContaTempoTimer()
{
    const int remaining = ui->tempo->property("Tag").toInt();
    if (remaining <= 0) {
        stopCountdown();
        Concluir(false);
        return;
    }
    ui->tempo->setProperty("Tag", remaining - 1);
    ui->tempo->setText(timeCaption(remaining - 1));
}

void TTeste::tempoClick()
{
    ui->crono->hide();
    ui->ocultacrono->show();
}

void TTeste::ocultacronoClick()
{
    ui->crono->show();
    ui->ocultacrono->hide();
}

void TTeste::startCountdown()
{
    ContaTempo->setEnabled(true);
}

void TTeste::stopCountdown()
{
    ContaTempo->setEnabled(false);
}

QList<TLMDRadioButton *> TTeste::answerOptions() const
{
    QList<TLMDRadioButton *> exact;
    const auto all = findChildren<TLMDRadioButton *>();
    for (TLMDRadioButton *option : all)
        if (option->metaObject() == &TLMDRadioButton::staticMetaObject)
            exact.append(option);
    return exact;
}

int TTeste::chosenAge() const
{
    const std::array<const QAbstractButton *, 8> choices = {
        ui->id9, ui->id10, ui->id11, ui->id12, ui->id13, ui->id14, ui->id15, ui->id16};
    int age = 0;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i]->isChecked())
            age = int(i) + 9;
    return age;
}

int TTeste::countCorrectAnswers() const
{
    int count = 0;
    for (const TLMDRadioButton *option : answerOptions())
        if (option->isChecked() && option->tag() == 1)
            ++count;
    return count;
}

void TTeste::Concluir(bool instant)
{
    if (m_concluded)
        return;
    m_concluded = true;
    stopCountdown();

    const int age = chosenAge();
    const int iq = Scoring::iqValue(Scoring::rawScore(countCorrectAnswers(), age));

    // The results window goes away on every way out; only a normal close ends the run.
    auto results = std::make_unique<TResultados>(this);
    results->setName(ui->nome->text());
    results->setIqText(Scoring::iqText(iq));
    // With no age chosen (only possible through the instant finish) the age stays blank.
    results->setAgeText(age ? Scoring::ageText(age) : QString());
    if (const auto top = Scoring::highlightRowTop(iq))
        results->setHighlightTop(*top);
    if (instant) {
        results->setHighlightTop(Scoring::instantRowTop);
        results->setIqText(Scoring::instantIqText);
    }
    results->exec();
    results.reset();
    Desktop::current().requestTerminate();
}
