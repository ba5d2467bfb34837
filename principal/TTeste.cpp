#include "principal/TTeste.h"
#include "ui_TTeste.h"

#include "app/Desktop.h"
#include "app/InputFilters.h"
#include "app/NarrowFit.h"
#include "app/PixelFonts.h"
#include "app/TypeAheadGuard.h"
#include "controls/ColorRef.h"
#include "controls/TFlatHint.h"
#include "frame/BorderlessFrame.h"
#include "frame/KeyPreview.h"
#include "principal/Sitting.h"
#include "principal/TLMDHiTimer.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "resulta/TResultados.h"
#include "resulta/TypedCodes.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

const QString confirmationTitle = QStringLiteral("Confirmação");

} // namespace

TTeste::TTeste(QWidget *parent) : TTeste(QuestionBank::shipped(), parent) {}

TTeste::TTeste(const QuestionBank &bank, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TTeste>())
{
    {
        const PixelFonts pixelFonts;
        ui->setupUi(this);
    }
    new BorderlessFrame(this, ui->titulo, ui->Panelfechar);
    new KeyPreview(this, [this](QChar &key) { FormKeyPress(key); });
    NarrowFit::apply({ui->Label137, ui->Label140}, NarrowFit::wrapsWithinHeight);
    NarrowFit::fitSignature(ui->LMDLabelFill1);
    setFixedSize(size());
    // The form holds the length of the test.
    m_sitting = new Sitting(bank.questions(), ui->tempo->testSeconds(), this);
    nameForScreenReaders();

    m_area = new QuestionArea(bank, ui->ScrollBox1);
    ui->ScrollBox1->setWidget(m_area);
    // The questions, created above, included.
    InputFilters::watch(ui->ScrollBox1->viewport(), ui->ScrollBox1,
                        [box = ui->ScrollBox1](QWidget *watched, QEvent *event) {
                            return box->watchInput(watched, event);
                        });
    // The questions come between "Iniciar Teste" and the side column, whose
    // chronometer (shown or hidden) comes before "Finalizar o Teste".
    if (QWidget *last = m_area->chainTabOrder(ui->LMDShapeButton2))
        QWidget::setTabOrder(last, ui->crono);
    // Hidden until the start, "Finalizar o Teste" and "Próxima sem resposta"
    // keep their place in that chain but take no focus: Qt reports a hidden
    // control focusable to screen readers while it has a focus policy.
    for (QWidget *button : {static_cast<QWidget *>(ui->finalizateste),
                            static_cast<QWidget *>(ui->proximasemresposta)}) {
        m_shownAtStart.append({button, button->focusPolicy()});
        button->setFocusPolicy(Qt::NoFocus);
    }
    showAnswered(0);

    // One hint style for the whole program, for as long as the main window lives.
    FlatHint1 = new TFlatHint(this);
    FlatHint1->setObjectName(QStringLiteral("FlatHint1"));

    bindEvents();
    ui->nome->setFocus();
}

// What a screen reader says where the window's own texts do not say it all.
void TTeste::nameForScreenReaders()
{
    ui->nome->setAccessibleName(QStringLiteral("Nome"));
    for (QAbstractButton *age :
         {ui->id9, ui->id10, ui->id11, ui->id12, ui->id13, ui->id14, ui->id15, ui->id16})
        age->setAccessibleDescription(QStringLiteral("Idade"));
    ui->crono->setAccessibleName(QStringLiteral("Cronômetro"));
    ui->tempo->showSeconds(m_sitting->secondsLeft());
}

// Each age choice stands for its age group; checking one tells the sitting.
void TTeste::bindAgeChoices()
{
    const std::pair<QAbstractButton *, int> choices[] = {
        {ui->id9, 9},   {ui->id10, 10}, {ui->id11, 11}, {ui->id12, 12},
        {ui->id13, 13}, {ui->id14, 14}, {ui->id15, 15}, {ui->id16, 16},
    };
    for (const auto &[choice, age] : choices)
        connect(choice, &QAbstractButton::toggled, m_sitting, [this, age](bool checked) {
            if (checked)
                m_sitting->chooseAgeGroup(age);
        });
}

void TTeste::bindEvents()
{
    bindAgeChoices();
    connect(m_sitting, &Sitting::secondsLeftChanged, this, &TTeste::ContaTempoTimer);
    connect(m_sitting, &Sitting::ended, this, &TTeste::showResults);
    connect(m_area, &QuestionArea::answered, m_sitting, &Sitting::answer);
    connect(m_sitting, &Sitting::answeredCountChanged, this, &TTeste::showAnswered);
    connect(ui->proximasemresposta, &TLMDShapeButton::clicked, this,
            &TTeste::proximasemrespostaClick);
    connect(ui->LMDShapeButton2, &TLMDShapeButton::clicked, this, &TTeste::LMDShapeButton2Click);
    connect(ui->finalizateste, &TLMDShapeButton::clicked, this, &TTeste::finalizatesteClick);
    connect(ui->LMDShapeButton1, &TLMDShapeButton::clicked, this, &TTeste::LMDShapeButton1Click);
    connect(ui->Sairbt, &TLMDSpeedButton::clicked, this, &TTeste::SairbtClick);
    // "Tempo Restante:" is only a caption: the pointer passes through it to
    // its panel, which is pressed as every button is.
    ui->Label52->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(ui->crono, &PanelButton::clicked, this, &TTeste::tempoClick);
    connect(ui->tempo, &EffectLabelButton::clicked, this, &TTeste::tempoClick);
    connect(ui->ocultacrono, &LabelButton::clicked, this, &TTeste::ocultacronoClick);
}

TTeste::~TTeste() = default;

QAccessibleInterface *TTeste::createAccessibleInterface()
{
    return new Accessible::Container(this);
}

void TTeste::LMDShapeButton2Click()
{
    if (m_sitting->ageGroup() == 0) {
        Desktop::current().playSound(Desktop::Sound::Error);
        Desktop::current().showMessage(Desktop::Box::Error, QStringLiteral("Erro"),
                                       QStringLiteral("Selecione uma idade antes de começar"));
        return;
    }
    takeWelcomeEntries();
    m_sitting->start();
    // The keyboard goes on to the first question before the welcome panel
    // hides: hiding the button that has it would first hand it to whatever
    // follows, which a screen reader would announce on the way.
    m_area->setOpenToKeyboard(true);
    m_area->focusFirstQuestion();
    ui->crono->show();
    ui->PainelOculto->hide();
    for (const auto &[button, focus] : std::as_const(m_shownAtStart)) {
        button->setFocusPolicy(focus);
        button->show();
    }
    ui->respondidas->show();
    // The welcome panel does not come back: its controls leave the focus
    // chain, so that screen readers do not count them as focusable.
    for (QWidget *control : ui->PainelOculto->findChildren<QWidget *>())
        control->setFocusPolicy(Qt::NoFocus);
}

void TTeste::finalizatesteClick()
{
    QString question = QStringLiteral(
        "Ainda há tempo para continuar, tem certeza que deseja finalizar o teste agora?");
    // What is left unanswered, in one more line; nothing when all are answered.
    if (const int left = m_sitting->unansweredCount(); left == 1)
        question += QStringLiteral("\nHá 1 questão sem resposta.");
    else if (left > 1)
        question += QStringLiteral("\nHá %1 questões sem resposta.").arg(left);
    Desktop::current().playSound(Desktop::Sound::Question);
    const Desktop::Answer answer =
        Desktop::current().showMessage(Desktop::Box::Confirmation, confirmationTitle, question);
    if (answer != Desktop::Answer::Yes)
        return;
    Concluir(false);
}

// The next question left open after the one at the keyboard, or else after
// the topmost in view, gets the keyboard without being answered.
void TTeste::proximasemrespostaClick()
{
    int from = m_area->questionWithFocus();
    if (from < 0)
        from = m_area->topmostInView();
    const int next = m_sitting->nextUnanswered(from);
    if (next >= 0)
        m_area->focusQuestion(next);
}

void TTeste::showAnswered(int count)
{
    ui->respondidas->setText(
        QStringLiteral("Respondidas: %1 de %2").arg(count).arg(m_sitting->questionCount()));
    if (m_sitting->unansweredCount() > 0 || !ui->proximasemresposta->isEnabled())
        return;
    ui->proximasemresposta->setEnabled(false);
    ui->proximasemresposta->setText(QStringLiteral("Todas\nrespondidas"));
    ui->proximasemresposta->setAccessibleName(QStringLiteral("Todas respondidas"));
    // Its hint, which a screen reader hears as its description, offered to go
    // to a question that no longer exists.
    ui->proximasemresposta->setToolTip(QString());
}

// F3 anywhere in the running test does what "Próxima sem resposta" does. It
// is no character, so the typed codes never see it; a held F3 moves once, its
// repeats reaching here flagged (see HeldKeys).
void TTeste::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F3 || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && m_sitting->phase() == Sitting::Phase::Running)
        ui->proximasemresposta->click();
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
    // Before the start nothing is lost; once the run is ending there is nothing left to ask.
    if (!m_sitting->started() || Desktop::current().terminating())
        return true;
    Desktop::current().playSound(Desktop::Sound::Question);
    const Desktop::Answer answer = Desktop::current().showMessage(
        Desktop::Box::Confirmation, confirmationTitle,
        QStringLiteral("Se você sair agora todas as suas respostas serão perdidas.\r"
                       "Você tem certeza que deseja sair do teste agora?"));
    // Only an explicit Yes gives the answers up: a box dismissed without
    // choosing keeps the test going, as No does.
    return answer == Desktop::Answer::Yes;
}

void TTeste::closeEvent(QCloseEvent *event)
{
    const bool allowed = FormClose();
    // When the time ran out under the exit question, the run has already been
    // ended by the results window: the answer is not acted on.
    if (!allowed || Desktop::current().terminating()) {
        event->ignore();
        return;
    }
    event->accept();
    Desktop::current().requestTerminate();
}

void TTeste::ContaTempoTimer()
{
    ui->tempo->showSeconds(m_sitting->secondsLeft());
}

void TTeste::tempoClick()
{
    swapChronometer(ui->crono, ui->ocultacrono);
}

void TTeste::ocultacronoClick()
{
    swapChronometer(ui->ocultacrono, ui->crono);
}

// The keyboard follows the swap, or it would be left on a hidden control.
void TTeste::swapChronometer(QWidget *from, QWidget *to)
{
    const bool hadFocus = focusWidget() == from;
    to->show();
    from->hide();
    if (hadFocus)
        to->setFocus(Qt::TabFocusReason);
}

bool TTeste::concluded() const
{
    return m_sitting->phase() == Sitting::Phase::Concluded;
}

// The name is taken from the welcome panel as the test starts, or as the
// instant finish comes before the start; the age group the sitting was told
// as it was chosen.
void TTeste::takeWelcomeEntries()
{
    m_sitting->setTakerName(ui->nome->text());
}

void TTeste::Concluir(bool instant)
{
    takeWelcomeEntries();
    m_sitting->conclude(instant ? Sitting::End::InstantFinish : Sitting::End::Finish);
}

// The sitting has ended, however it ended: its result is shown.
void TTeste::showResults()
{
    // A question still open (the time ran out under it) no longer matters.
    Desktop::current().dismissMessages();
    // The results window goes away on every way out; only a normal close ends the run.
    auto results = std::make_unique<TResultados>(this);
    // At the time-out the results come up in the middle of an answer: what
    // was already on its way was meant for the question.
    if (m_sitting->end() == Sitting::End::TimeOut)
        TypeAheadGuard::comesUnasked(results.get());
    results->setResult(m_sitting->result());
    results->exec();
    results.reset();
    Desktop::current().requestTerminate();
}

void TTeste::FormKeyPress(QChar &key)
{
    const std::optional<QString> typed = m_typed.take(key);
    const std::optional<TypedCodes::Code> code =
        typed ? TypedCodes::find(TypedCodes::Window::Test, *typed) : std::nullopt;
    if (code == TypedCodes::Code::ShowAnswers)
        showAnswers();
    else if (code == TypedCodes::Code::InstantFinish)
        Concluir(true);
}

void TTeste::showAnswers()
{
    m_area->colourCorrectOptions(QColor(227, 227, 204)); // khaki, 13427683 as 0x00BBGGRR
}
