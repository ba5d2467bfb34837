#pragma once

#include "questions/BankRecords.h"
#include "resulta/Scoring.h"

#include <QList>
#include <QObject>

class TLMDHiTimer;

// One sitting of the test, below the widgets that show it: where it stands
// (welcome, running, concluded), the seconds left of its length, the answer
// given to each question and the key the bank holds for it, and, once it has
// ended, how it ended and the result that produced. The test window, the
// chronometer and the question area show what is here and hand the user's
// acts to it.
//
// The countdown is the sitting's: it runs from the start to the end, each of
// its ticks takes one second off, and the tick that finds none left ends the
// test. The end comes once: whatever asks for it afterwards changes nothing.
class Sitting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answeredCountChanged)

public:
    enum class Phase { Welcome, Running, Concluded };
    enum class End {
        None,          // not ended yet
        Finish,        // "Finalizar o Teste" confirmed
        TimeOut,       // the countdown found no time left
        InstantFinish, // the instant-finish code
    };

    // Options are counted in each record's own order, as BankQuestion::options lists them.
    Sitting(const QList<BankQuestion> &questions, int testSeconds, QObject *parent = nullptr);
    ~Sitting() override;

    Phase phase() const { return m_phase; }
    // Whether it left the welcome panel, ended since or not.
    bool started() const { return m_started; }
    End end() const { return m_end; }

    int testSeconds() const { return m_testSeconds; }
    int secondsLeft() const { return m_secondsLeft; }
    int secondsUsed() const { return m_testSeconds - m_secondsLeft; }
    // Ticks once a second while the test runs; tests put a clock of their own in it.
    TLMDHiTimer *countdown() const { return m_countdown; }

    int questionCount() const { return int(m_key.size()); }
    // Per question, the index of the option given (or the correct one), -1 for none.
    const QList<int> &answers() const { return m_answers; }
    const QList<int> &key() const { return m_key; }
    // Answers can be changed but not taken back: this never goes down during a sitting.
    int answeredCount() const { return questionCount() - unansweredCount(); }
    int unansweredCount() const { return int(m_answers.count(-1)); }
    int correctAnswers() const;
    // The first unanswered question after `after`, going round past the last;
    // -1 when every question is answered. `after` -1 starts from the first.
    int nextUnanswered(int after) const;

    // Who sits, as the welcome panel gives it, kept from the start on: the
    // name, and the age group as the scoring reads it (9 to 15, 16 for "16 ou
    // mais"; 0 while none is chosen). An age outside those is refused.
    void setTakerName(const QString &name);
    QString takerName() const { return m_name; }
    void chooseAgeGroup(int age);
    int ageGroup() const { return m_age; }

    // An option given to a question; nothing once the test has ended, nor
    // for a question or an option its panel does not have.
    void answer(int question, int option);

    // From the welcome panel to the running test: the countdown starts.
    bool start();
    // Ends the test, scores it and signals ended(); false when it had already ended.
    bool conclude(End how);
    // What the end produced; empty until then.
    const Scoring::Result &result() const { return m_result; }

signals:
    void secondsLeftChanged(int seconds);
    void answeredCountChanged(int count);
    // Emitted once, after the result is in.
    void ended();

private:
    void tick();

    TLMDHiTimer *m_countdown = nullptr;
    Phase m_phase = Phase::Welcome;
    bool m_started = false;
    End m_end = End::None;
    int m_testSeconds = 0;
    int m_secondsLeft = 0;
    QList<int> m_key;
    // How many options each question's panel offers.
    QList<int> m_optionCounts;
    QList<int> m_answers;
    QString m_name;
    int m_age = 0;
    Scoring::Result m_result;
};
