#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"

#include <QCborArray>
#include <QCborValue>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Building the question area happens while the test window is created, before
// its first frame: it has to stay a small part of start-up.
class BenchQuestionArea : public QObject
{
    Q_OBJECT

private slots:
    // The bank as the program starts with it (compiled in), against reading
    // and checking bank.json, which the build does once.
    void loadBank_data();
    void loadBank();
    // The bank's text, against the same document in Qt's binary CBOR form:
    // the binary form would only pay if it parsed clearly faster.
    void parseBank_data();
    void parseBank();
    void buildSixtyPanels();
};

void BenchQuestionArea::loadBank_data()
{
    QTest::addColumn<bool>("compiled");
    QTest::newRow("compiled in") << true;
    QTest::newRow("read from bank.json") << false;
}

void BenchQuestionArea::loadBank()
{
    QFETCH(bool, compiled);
    const QString file = QStringLiteral(RACIOMAR_BANK_JSON);
    QBENCHMARK
    {
        const QuestionBank bank = compiled ? QuestionBank::shipped() : QuestionBank::load(file);
        QCOMPARE(bank.questions().size(), 60);
    }
}

void BenchQuestionArea::parseBank_data()
{
    QFile file(QStringLiteral(RACIOMAR_BANK_JSON));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    const QJsonObject document = QJsonDocument::fromJson(json).object();
    QVERIFY(!document.isEmpty());
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("JSON") << false << json;
    QTest::newRow("CBOR") << true << QCborValue::fromJsonValue(document).toCbor();
}

void BenchQuestionArea::parseBank()
{
    QFETCH(bool, binary);
    QFETCH(QByteArray, bytes);
    qsizetype questions = 0;
    QBENCHMARK
    {
        questions =
            binary ? QCborValue::fromCbor(bytes)[QLatin1String("questions")].toArray().size()
                   : QJsonDocument::fromJson(bytes)[QLatin1String("questions")].toArray().size();
    }
    QCOMPARE(questions, 60);
}

void BenchQuestionArea::buildSixtyPanels()
{
    const QuestionBank bank = QuestionBank::shipped();
    QBENCHMARK
    {
        QuestionArea area(bank);
        QCOMPARE(area.panels().size(), 60);
    }
}

QTEST_MAIN(BenchQuestionArea)
#include "bench_questionarea.moc"
