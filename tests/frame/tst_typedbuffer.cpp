// The buffer of characters typed since the last Enter.
#include "frame/TypedBuffer.h"

#include <QTest>

class TestTypedBuffer : public QObject
{
    Q_OBJECT

private slots:
    void codesEndAtEnter_data();
    void codesEndAtEnter();
};

void TestTypedBuffer::codesEndAtEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("left");
    // No Enter ever gives no code, and what was typed stays in the buffer.
    QTest::newRow("nothing") << "" << QStringList() << "";
    QTest::newRow("no Enter yet") << "abc" << QStringList() << "abc";
    QTest::newRow("one code") << "abc\r" << QStringList{"abc"} << "";
    // An Enter with nothing before it completes one empty code.
    QTest::newRow("Enter alone") << "\r" << QStringList{""} << "";
    // Trace: ab ends at the first Enter and cd at the second, while ef waits for another Enter.
    QTest::newRow("two codes and a start") << "ab\rcd\ref" << QStringList{"ab", "cd"} << "ef";
    // Control characters are kept as typed: Backspace does not erase.
    QTest::newRow("backspace kept") << "ab\bc\r" << QStringList{"ab\bc"} << "";
    // Only character 13 ends a code; 10 is kept like any other character.
    QTest::newRow("line feed is no Enter") << "a\nb" << QStringList() << "a\nb";
}

void TestTypedBuffer::codesEndAtEnter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    QFETCH(QString, left);
    TypedBuffer buffer;
    QStringList completed;
    // Each character goes to take by reference. Only Enter returns a code, and only Enter is
    // zeroed.
    for (QChar c : typed) {
        QChar key = c;
        const std::optional<QString> code = buffer.take(key);
        if (c == QChar(13)) {
            QVERIFY(code.has_value());
            QCOMPARE(key, QChar(0)); // Enter is swallowed
            completed << *code;
        } else {
            QVERIFY(!code.has_value());
            QCOMPARE(key, c); // everything else goes on
        }
    }
    QCOMPARE(completed, codes);
    QCOMPARE(buffer.typed(), left);
}

QTEST_APPLESS_MAIN(TestTypedBuffer)
#include "tst_typedbuffer.moc"
