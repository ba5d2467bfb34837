#include "principal/Sitting.h"

#include "principal/TLMDHiTimer.h"

#include <QDateTime>

#include <algorithm>

Sitting::Sitting(const QList<BankQuestion> &questions, int testSeconds, QObject *parent)
    : QObject(parent), m_countdown(new TLMDHiTimer(this)), m_testSeconds(testSeconds),
      m_secondsLeft(testSeconds)
{
    m_countdown->setObjectName(QStringLiteral("ContaTempo"));
    m_countdown->setInterval(1000);
    connect(m_countdown, &TLMDHiTimer::timer, this, &Sitting::tick);
    m_key.reserve(questions.size());
    m_optionCounts.reserve(questions.size());
    for (const BankQuestion &question : questions) {
        m_key.append(question.keyedOption());
        m_optionCounts.append(int(question.options.size()));
    }
    m_answers.fill(-1, m_key.size());
}

Sitting::~Sitting() = default;

int Sitting::correctAnswers() const
{
    int correct = 0;
    for (qsizetype i = 0; i < m_key.size(); ++i)
        correct += m_answers.at(i) >= 0 && m_answers.at(i) == m_key.at(i) ? 1 : 0;
    return correct;
}

int Sitting::nextUnanswered(int after) const
{
    const int count = questionCount();
    for (int step = 1; step <= count; ++step) {
        const int question = (std::max(after, -1) + step) % count;
        if (m_answers.at(question) < 0)
            return question;
    }
    return -1;
}

void Sitting::setTakerName(const QString &name)
{
    if (m_phase == Phase::Welcome)
        m_name = name;
}

void Sitting::chooseAgeGroup(int age)
{
    if (m_phase == Phase::Welcome && age >= 9 && age <= 16)
        m_age = age;
}

void Sitting::answer(int question, int option)
{
    if (m_phase == Phase::Concluded || question < 0 || question >= questionCount() ||
        option < 0 || option >= m_optionCounts.at(question))
        return;
    const bool first = m_answers.at(question) < 0;
    m_answers[question] = option;
    if (first)
        emit answeredCountChanged(answeredCount());
}

bool Sitting::start()
{
    if (m_phase != Phase::Welcome)
        return false;
    m_phase = Phase::Running;
    m_started = true;
    m_countdown->setEnabled(true);
    return true;
}

void Sitting::tick()
{
    if (m_phase != Phase::Running)
        return;
    // 0:00 stays up for a whole second; the tick after it ends the test.
    if (m_secondsLeft <= 0) {
        conclude(End::TimeOut);
        return;
    }
    --m_secondsLeft;
    emit secondsLeftChanged(m_secondsLeft);
}

bool Sitting::conclude(End how)
{
    if (m_phase == Phase::Concluded || how == End::None)
        return false;
    m_phase = Phase::Concluded;
    m_end = how;
    m_countdown->setEnabled(false);

    // With no age chosen (only possible through the instant finish) the age stays blank.
    m_result = Scoring::score(correctAnswers(), m_age, how == End::InstantFinish);
    m_result.name = m_name;
    m_result.endedAt = QDateTime::currentDateTime();
    // What the countdown had counted when the test ended, however it ended:
    // all of it when the time ran out, none when the instant finish came
    // before the start.
    m_result.secondsAllowed = m_testSeconds;
    m_result.secondsUsed = secondsUsed();
    emit ended();
    return true;
}
