#include "resulta/TResultados.h"

#include "FinishedTest.h"
#include "app/Fonts.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QLabel>
#include <QTest>

// Whatever was typed or pasted as the name, the results window shows it on
// one line, within its room beside the chart's caption.
class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameOnOneLine_data();
    void nameOnOneLine();
    void aLongNameIsCutShort_data();
    void aLongNameIsCutShort();
};

void TestNames::initTestCase()
{
    Fonts::install();
}

void TestNames::nameOnOneLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Maria da Silva"
                           << "Maria da Silva";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("line break") << "Ana\nLima"
                                << "Ana Lima";
    QTest::newRow("carriage return and line feed") << "Ana\r\nLima\r\n"
                                                   << "Ana Lima ";
    QTest::newRow("tab") << "Ana\tLima"
                         << "Ana Lima";
    QTest::newRow("other control characters") << QString::fromUtf8("Ana\x01\x1b Lima\x7f")
                                              << "Ana  Lima ";
    QTest::newRow("paragraph separator") << QString::fromUtf8("Ana\u2029Lima")
                                         << "Ana Lima";
    QTest::newRow("spaces stay as typed") << "Ana   Lima"
                                          << "Ana   Lima";
    QTest::newRow("markup is text") << "<b>Ana</b><br>Lima"
                                    << "<b>Ana</b><br>Lima";
}

void TestNames::nameOnOneLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FakeDesktop desktop;
    QWidget owner;
    TResultados results(&owner);
    results.setResult(finishedTest(typed, 25, 12));
    const auto *nome = control<QLabel>(results, "Nome");
    QCOMPARE(nome->text(), shown);
    QCOMPARE(nome->textFormat(), Qt::PlainText);
    QVERIFY(nome->height() < 2 * nome->fontMetrics().lineSpacing());
    QVERIFY(nome->toolTip().isEmpty());
    QCOMPARE(nome->accessibleName(), QStringLiteral("Nome: ") + shown);
}

void TestNames::aLongNameIsCutShort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whole");
    const QString longName =
        QStringLiteral("Maria Aparecida dos Santos Albuquerque de Oliveira Pereira");
    QTest::newRow("long") << longName << longName;
    QTest::newRow("long, wide letters") << QString(40, QLatin1Char('W')) << QString(40, QLatin1Char('W'));
    QTest::newRow("long, pasted over lines")
        << QStringLiteral("Maria Aparecida\ndos Santos Albuquerque\nde Oliveira Pereira")
        << QStringLiteral("Maria Aparecida dos Santos Albuquerque de Oliveira Pereira");
}

void TestNames::aLongNameIsCutShort()
{
    QFETCH(QString, typed);
    QFETCH(QString, whole);
    FakeDesktop desktop;
    QWidget owner;
    TResultados results(&owner);
    results.setResult(finishedTest(typed, 25, 12));
    const auto *nome = control<QLabel>(results, "Nome");
    const auto *caption = control<QLabel>(results, "Label4");

    const QString shown = nome->text();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.size() > 10);
    QVERIFY(whole.startsWith(shown.chopped(1)));
    QVERIFY2(nome->geometry().right() < caption->x(),
             qPrintable(QStringLiteral("name ends at %1").arg(nome->geometry().right())));
    QVERIFY(nome->height() < 2 * nome->fontMetrics().lineSpacing());
    QCOMPARE(nome->toolTip(), whole);
    QCOMPARE(nome->accessibleName(), QStringLiteral("Nome: ") + whole);
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
