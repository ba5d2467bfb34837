/*
 * Drives the results window with key presses and checks the hidden plus-ten code against the typed
 * buffer, the shown IQ text, the highlight bar's top and any message, which a fake desktop
 * records. Each test starts from a fresh window, shown and active, that init creates after the
 * fake desktop exists and cleanup deletes again. Each case sets the IQ text and bar position
 * first, then types the code followed by Enter.
 */
#include "resulta/TResultados.h"

#include "app/Fonts.h"
#include "support/FakeDesktop.h"

#include <QApplication>
#include <QTest>

// The results window's hidden plus-ten code, typed as a user would.
class TestTypedCode : public QObject
{
    Q_OBJECT

private slots:
    // Fonts are installed once, before any window is built.
    void initTestCase() { Fonts::install(); }
    void init();
    void cleanup();
    void plusTen_data();
    void plusTen();
    void repeatedUsesAddUp();
    void onlyTheWholeBufferCounts_data();
    void onlyTheWholeBufferCounts();

private:
    void type(const QString &text);

    FakeDesktop *m_desktop = nullptr;
    TResultados *m_window = nullptr;
};

void TestTypedCode::init()
{
    // The fake desktop is created before the window, and cleanup deletes the two in the reverse
    // order.
    m_desktop = new FakeDesktop;
    m_window = new TResultados(nullptr);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    // Keys are sent to the window, so it must be the active window before a test types.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestTypedCode::cleanup()
{
    delete m_window;
    delete m_desktop;
}

void TestTypedCode::type(const QString &text)
{
    for (const QChar c : text) {
        // Carriage return and backspace become real key presses; every other character is typed as
        // text.
        if (c == QChar(13))
            QTest::keyClick(m_window, Qt::Key_Return);
        else if (c == QChar(8))
            QTest::keyClick(m_window, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_window, QString(c));
    }
}

void TestTypedCode::plusTen_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("topBefore");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("topAfter");
    QTest::addColumn<bool>("message");
    // Bar tops per band in these rows are 56 Muito Inferior, 72 Inferior, 88 Normal Inferior, 104
    // Normal, 120 Normal Superior, 136 Superior and 152 Muito Superior, and the bar moves only
    // when the new value has a band.
    QTest::newRow("100 to 110, Normal") << "100" << 104 << "110" << 104 << false;
    QTest::newRow("110 to 120, Normal Superior") << "110" << 104 << "120" << 120 << false;
    QTest::newRow("120 to 130, Superior") << "120" << 120 << "130" << 136 << false;
    QTest::newRow("130 to 140, Muito Superior") << "130" << 136 << "140" << 152 << false;
    QTest::newRow("50 to 60, Muito Inferior") << "50" << 104 << "60" << 56 << false;
    QTest::newRow("65 to 75, Inferior") << "65" << 56 << "75" << 72 << false;
    QTest::newRow("80 to 90, Normal Inferior") << "80" << 72 << "90" << 88 << false;
    QTest::newRow("190 to 200: last row, no message") << "190" << 152 << "200" << 152 << false;
    // A new value from 201 to 211 brings the information message and leaves the bar where it was.
    QTest::newRow("191 to 201: message, bar stays") << "191" << 152 << "201" << 152 << true;
    QTest::newRow("201 to 211: message") << "201" << 152 << "211" << 152 << true;
    // A new value above 211 neither moves the bar nor brings a message, even when the bar was left
    // elsewhere, as with 136 at 210.
    QTest::newRow("202 to 212: nothing") << "202" << 152 << "212" << 152 << false;
    QTest::newRow("210 to 220: nothing") << "210" << 136 << "220" << 136 << false;
    QTest::newRow("248 to 258") << "248" << 152 << "258" << 152 << false;
    QTest::newRow("160+ stays") << "160+" << 152 << "160+" << 152 << false;
}

void TestTypedCode::plusTen()
{
    QFETCH(QString, before);
    QFETCH(int, topBefore);
    QFETCH(QString, after);
    QFETCH(int, topAfter);
    QFETCH(bool, message);
    m_window->setIqText(before);
    m_window->setHighlightTop(topBefore);
    type(QStringLiteral("maisdezpontos\r"));
    QCOMPARE(m_window->iqText(), after);
    QCOMPARE(m_window->highlightTop(), topAfter);
    QCOMPARE(m_desktop->messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(m_desktop->messages.at(0).box, Desktop::Box::Information);
        QCOMPARE(m_desktop->messages.at(0).title, QStringLiteral("Informação"));
        QCOMPARE(m_desktop->messages.at(0).text, QStringLiteral("po, se empolgou!?"));
    }
    QVERIFY(m_desktop->sounds.isEmpty());
    QVERIFY(m_window->isVisible()); // the swallowed Enter never reached a button
    // Enter empties the typed buffer after the code is used.
    QVERIFY(m_window->digitado().isEmpty());
}

void TestTypedCode::repeatedUsesAddUp()
{
    m_window->setIqText(QStringLiteral("100"));
    QStringList seen;
    // Twelve uses take 100 up to 220; only the step onto 210 lands in the 201 to 211 range, so one
    // message is expected.
    for (int i = 0; i < 12; ++i) {
        type(QStringLiteral("maisdezpontos\r"));
        seen << m_window->iqText() + QLatin1Char('@') + QString::number(m_window->highlightTop());
    }
    QCOMPARE(seen, QStringList({"110@104", "120@120", "130@136", "140@152", "150@152", "160@152",
                                "170@152", "180@152", "190@152", "200@152", "210@152", "220@152"}));
    QCOMPARE(m_desktop->messages.size(), 1);
}

void TestTypedCode::onlyTheWholeBufferCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("iq");
    QTest::newRow("exact") << "maisdezpontos\r" << "110";
    QTest::newRow("anything before it") << "xmaisdezpontos\r" << "100";
    QTest::newRow("wrong case") << "MaisDezPontos\r" << "100";
    // The backspace character is stored in the buffer, so the buffer no longer equals the code and
    // nothing changes.
    QTest::newRow("backspace is stored, not applied") << "maisdezpontoss\b\r" << "100";
    // Enter clears the buffer even when it held no code, so the code typed after it still counts.
    QTest::newRow("enter first, then the code") << "abc\rmaisdezpontos\r" << "110";
    QTest::newRow("empty enter") << "\r" << "100";
    // Without Enter the code is only buffered and has no effect yet.
    QTest::newRow("no enter yet") << "maisdezpontos" << "100";
    QTest::newRow("twice") << "maisdezpontos\rmaisdezpontos\r" << "120";
}

void TestTypedCode::onlyTheWholeBufferCounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, iq);
    m_window->setIqText(QStringLiteral("100"));
    type(typed);
    QCOMPARE(m_window->iqText(), iq);
}

// QTEST_MAIN builds a QApplication, which the widgets and keyboard focus need.
QTEST_MAIN(TestTypedCode)
#include "tst_typedcode.moc"
