// What the question area reports of the answers given on it, and the key it shows.
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/AnswerOptions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void untouchedAreaHasNoAnswers();
    void eachCheckIsReportedInTheRecordsOrder();
    void onlyTheAreasOwnOptionsAnswer();
    void keyColoursExactlyTheKeyedOptions();

private:
    std::unique_ptr<QuestionArea> m_area;
};

void TestAnswers::init()
{
    m_area = std::make_unique<QuestionArea>(QuestionBank::shipped());
}

void TestAnswers::untouchedAreaHasNoAnswers()
{
    QCOMPARE(m_area->panels().size(), 60);
    for (const QuestionPanel *panel : m_area->panels()) {
        QVERIFY(AnswerOptions::keyed(panel));
        for (const TLMDRadioButton *option : panel->options())
            QVERIFY(!option->isChecked());
    }
}

void TestAnswers::eachCheckIsReportedInTheRecordsOrder()
{
    QSignalSpy answered(m_area.get(), &QuestionArea::answered);
    // The third question's options differ in record and tab order.
    const QuestionPanel *third = m_area->panels().at(2);
    const int count = int(third->question().options.size());
    for (const int option : {count - 1, 0, 0}) {
        TLMDRadioButton *widget = third->optionAt(option);
        QCOMPARE(widget->tabRank(), third->question().options.at(option).tab);
        widget->setChecked(true);
    }
    // Checking the checked option again says nothing new.
    QCOMPARE(answered.size(), 2);
    QCOMPARE(answered.at(0), (QVariantList{2, count - 1}));
    QCOMPARE(answered.at(1), (QVariantList{2, 0}));
}

void TestAnswers::onlyTheAreasOwnOptionsAnswer()
{
    QSignalSpy answered(m_area.get(), &QuestionArea::answered);
    const QuestionPanel *first = m_area->panels().first();
    auto *stray = new TLMDRadioButton(m_area->panels().first());
    stray->setChecked(true);
    QCOMPARE(answered.size(), 0);
    // Neither takes the other's check away.
    first->optionAt(0)->setChecked(true);
    QVERIFY(stray->isChecked());
    stray->setChecked(false);
    stray->setChecked(true);
    QVERIFY(first->optionAt(0)->isChecked());
    QCOMPARE(answered.size(), 1);
}

void TestAnswers::keyColoursExactlyTheKeyedOptions()
{
    const QColor key(0xE3, 0xE4, 0xCC);
    m_area->colourCorrectOptions(key);
    int coloured = 0;
    for (const QuestionPanel *panel : m_area->panels())
        for (const TLMDRadioButton *option : panel->options()) {
            QCOMPARE(option->color() == key, option == AnswerOptions::keyed(panel));
            coloured += option->color() == key ? 1 : 0;
        }
    QCOMPARE(coloured, 60);
}

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
