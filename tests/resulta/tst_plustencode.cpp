/*
 * Drives the results window's hidden plus-ten code with real key presses, then checks the IQ text,
 * the band, the stored result, the message boxes and the leftover typed buffer. Each test function
 * gets a fresh FakeDesktop and a shown, activated TResultados from init, and cleanup deletes them
 * again, the window first. The type helper turns a string into key clicks, so that carriage return
 * and backspace arrive as Return and Backspace keys rather than as text. The data rows cover the
 * edges around the end of the classification table, how repeated uses add up, and the rule that
 * only the whole typed buffer counts.
 */
#include "resulta/TResultados.h"

#include "FinishedTest.h"

#include "app/Fonts.h"
#include "support/Activate.h"
#include "support/FakeDesktop.h"

#include <QApplication>
#include <QTest>

using Scoring::Band;
// Registered as a metatype so that Band can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Scoring::Band)

// The results window's hidden plus-ten code, typed as a user would.
class TestPlusTenCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::install(); }
    void init();
    void cleanup();
    void plusTen_data();
    void plusTen();
    void repeatedUsesAddUp();
    void onlyTheWholeBufferCounts_data();
    void onlyTheWholeBufferCounts();

private:
    // Keys go to the window itself, not to its focus widget; character 13 becomes a Return key and
    // character 8 a Backspace key, and every other character is sent as typed text.
    void type(const QString &text);

    // Owned by the test: created in init and deleted in cleanup for each test function, so no
    // typed buffer or message carries over between rows.
    FakeDesktop *m_desktop = nullptr;
    TResultados *m_window = nullptr;
};

void TestPlusTenCode::init()
{
    m_desktop = new FakeDesktop;
    m_window = new TResultados(nullptr);
    m_window->show();
    // Key clicks are only checked against an active window; if activation fails, this test
    // function fails before any key is sent.
    QVERIFY(activate(m_window));
}

void TestPlusTenCode::cleanup()
{
    delete m_window;
    delete m_desktop;
}

void TestPlusTenCode::type(const QString &text)
{
    for (const QChar c : text) {
        if (c == QChar(13))
            QTest::keyClick(m_window, Qt::Key_Return);
        else if (c == QChar(8))
            QTest::keyClick(m_window, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_window, QString(c));
    }
}

void TestPlusTenCode::plusTen_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Band>("bandAfter");
    QTest::addColumn<bool>("message");
    // The arithmetic itself is Scoring::plusTen's (tst_scoring); here, that
    // the window shows it and remarks on a value just past the classification.
    QTest::newRow("110 to 120, Normal Superior") << 110 << "120" << Band::NormalSuperior << false;
    QTest::newRow("50 to 60, Muito Inferior") << 50 << "60" << Band::MuitoInferior << false;
    QTest::newRow("190 to 200: last row, no message")
        << 190 << "200" << Band::MuitoSuperior << false;
    // The message comes at 201 and at 211 but not at 200 or 212, so these four rows pin both ends
    // of the range where the window remarks.
    QTest::newRow("191 to 201: message, bar stays") << 191 << "201" << Band::MuitoSuperior << true;
    QTest::newRow("201 to 211: message") << 201 << "211" << Band::MuitoSuperior << true;
    QTest::newRow("202 to 212: nothing") << 202 << "212" << Band::MuitoSuperior << false;
    QTest::newRow("248 to 258") << 248 << "258" << Band::MuitoSuperior << false;
    // A result shown as 160+ stays 160+ after the code.
    QTest::newRow("160+ stays") << 161 << "160+" << Band::MuitoSuperior << false;
}

void TestPlusTenCode::plusTen()
{
    QFETCH(int, before);
    QFETCH(QString, after);
    QFETCH(Band, bandAfter);
    QFETCH(bool, message);
    m_window->setResult(showingIq(before));
    type(QStringLiteral("maisdezpontos\r"));
    QCOMPARE(m_window->iqText(), after);
    QCOMPARE(m_window->band(), bandAfter);
    // The window must hold exactly what Scoring::plusTen makes of the same starting result, not
    // just show matching text.
    QCOMPARE(m_window->result(), Scoring::plusTen(showingIq(before)));
    QCOMPARE(m_desktop->messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(m_desktop->messages.at(0).box, Desktop::Box::Information);
        QCOMPARE(m_desktop->messages.at(0).title, QStringLiteral("Informação"));
        QCOMPARE(m_desktop->messages.at(0).text, QStringLiteral("po, se empolgou!?"));
    }
    QVERIFY(m_desktop->sounds.isEmpty());
    QVERIFY(m_window->isVisible()); // the swallowed Enter never reached a button
    // Once the code is applied, the buffer is emptied, so the next keys start a new code.
    QVERIFY(m_window->digitado().isEmpty());
}

void TestPlusTenCode::repeatedUsesAddUp()
{
    m_window->setResult(showingIq(100));
    QStringList seen;
    // Twelve uses starting from 100 go from 110 to 220; of those steps, only 200 to 210 lands in
    // the 201 to 211 range that brings the message, so exactly one message is expected.
    for (int i = 0; i < 12; ++i) {
        type(QStringLiteral("maisdezpontos\r"));
        seen << m_window->iqText() + QLatin1Char('@') + QString::number(int(m_window->band()));
    }
    // Bands counted from "Muito Inferior" (0) to "Muito Superior" (6).
    QCOMPARE(seen, QStringList({"110@3", "120@4", "130@5", "140@6", "150@6", "160@6", "170@6",
                                "180@6", "190@6", "200@6", "210@6", "220@6"}));
    QCOMPARE(m_desktop->messages.size(), 1);
}

void TestPlusTenCode::onlyTheWholeBufferCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("iq");
    QTest::newRow("exact") << "maisdezpontos\r" << "110";
    QTest::newRow("anything before it") << "xmaisdezpontos\r" << "100";
    QTest::newRow("wrong case") << "MaisDezPontos\r" << "100";
    // The backspace is stored as a character, so the buffer is the code plus an extra s and a
    // backspace, which does not match.
    QTest::newRow("backspace is stored, not applied") << "maisdezpontoss\b\r" << "100";
    // The first Return empties the buffer holding abc, so the code typed after it counts.
    QTest::newRow("enter first, then the code") << "abc\rmaisdezpontos\r" << "110";
    QTest::newRow("empty enter") << "\r" << "100";
    QTest::newRow("no enter yet") << "maisdezpontos" << "100";
    QTest::newRow("twice") << "maisdezpontos\rmaisdezpontos\r" << "120";
}

void TestPlusTenCode::onlyTheWholeBufferCounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, iq);
    m_window->setResult(showingIq(100));
    type(typed);
    QCOMPARE(m_window->iqText(), iq);
}

QTEST_MAIN(TestPlusTenCode)
#include "tst_plustencode.moc"
