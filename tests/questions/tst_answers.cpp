// What the question area reports as the answers given on it.
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/AnswerOptions.h"

#include <QTest>

#include <memory>

class TestAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void untouchedAreaHasNoAnswers();
    void answerFollowsTheCheckedOption();
    void onlyTheAreasOwnOptionsAnswer();
    void keyColoursExactlyTheMarkedOptions();

private:
    std::unique_ptr<QuestionArea> m_area;
};

void TestAnswers::init()
{
    m_area = std::make_unique<QuestionArea>(QuestionBank::load());
}

void TestAnswers::untouchedAreaHasNoAnswers()
{
    const QList<QuestionArea::Answer> answers = m_area->answers();
    QCOMPARE(answers.size(), 60);
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QCOMPARE(answers.at(i).checked, -1);
        QVERIFY(!answers.at(i).isCorrect());
        const auto &options = m_area->panels().at(i)->options();
        QVERIFY(answers.at(i).correct >= 0 && answers.at(i).correct < options.size());
        QCOMPARE(options.at(answers.at(i).correct)->mark(), 1);
    }
}

void TestAnswers::answerFollowsTheCheckedOption()
{
    const QuestionPanel *third = m_area->panels().at(2);
    const int correct = m_area->answers().at(2).correct;
    const int wrong = correct == 0 ? 1 : 0;
    third->options().at(wrong)->setChecked(true);
    QCOMPARE(m_area->answers().at(2).checked, wrong);
    QVERIFY(!m_area->answers().at(2).isCorrect());
    third->options().at(correct)->setChecked(true);
    QCOMPARE(m_area->answers().at(2).checked, correct);
    QVERIFY(m_area->answers().at(2).isCorrect());
    // The other questions are untouched.
    int answered = 0;
    for (const QuestionArea::Answer &a : m_area->answers())
        answered += a.checked >= 0 ? 1 : 0;
    QCOMPARE(answered, 1);
}

void TestAnswers::onlyTheAreasOwnOptionsAnswer()
{
    const int correct = m_area->answers().first().correct;
    auto *stray = new TLMDRadioButton(m_area->panels().first());
    stray->setMark(1);
    stray->setChecked(true);
    const QuestionArea::Answer answer = m_area->answers().first();
    QCOMPARE(answer.checked, -1);
    QCOMPARE(answer.correct, correct);
    QVERIFY(!answer.isCorrect());
}

void TestAnswers::keyColoursExactlyTheMarkedOptions()
{
    const QColor key(0xE3, 0xE4, 0xCC);
    m_area->colourCorrectOptions(key);
    int coloured = 0;
    for (const TLMDRadioButton *option : AnswerOptions::all(m_area.get())) {
        QCOMPARE(option->color() == key, option->mark() == 1);
        coloured += option->color() == key ? 1 : 0;
    }
    QCOMPARE(coloured, 60);
}

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
