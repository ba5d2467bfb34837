#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"

#include <QTest>

// Building the question area happens while the test window is created, before
// its first frame: it has to stay a small part of start-up.
class BenchQuestionArea : public QObject
{
    Q_OBJECT

private slots:
    void loadBank();
    void buildSixtyPanels();
};

void BenchQuestionArea::loadBank()
{
    QBENCHMARK {
        const QuestionBank bank = QuestionBank::load();
        QCOMPARE(bank.questions().size(), 60);
    }
}

void BenchQuestionArea::buildSixtyPanels()
{
    const QuestionBank bank = QuestionBank::load();
    QBENCHMARK {
        QuestionArea area(bank);
        QCOMPARE(area.panels().size(), 60);
    }
}

QTEST_MAIN(BenchQuestionArea)
#include "bench_questionarea.moc"
