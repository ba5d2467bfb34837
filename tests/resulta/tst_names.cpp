#include "resulta/TResultados.h"

#include "FinishedTest.h"
#include "app/Fonts.h"
#include "controls/TImage.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

// Whatever was typed or pasted as the name, the results window shows it on
// one line, within its room left of the bell curve.
class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameOnOneLine_data();
    void nameOnOneLine();
    void aLongNameKeepsLeftOfTheCurve_data();
    void aLongNameKeepsLeftOfTheCurve();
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

namespace {

// The window's own colour, on which the picture draws the curve.
constexpr QRgb windowColour = qRgb(175, 191, 205);

// What the picture draws, in the window, on the rows of `line`: there the
// bell's peak rises through the name's line.
QRect curveAcross(const TResultados &results, const QRect &line)
{
    auto *picture = control<TImage>(results, "Image1");
    const QImage drawn = picture->grab().toImage();
    QRect curve;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y - picture->y()) != windowColour)
                curve = curve.united(QRect(x + picture->x(), y, 1, 1));
    return curve;
}

} // namespace

// A name keeps to the space left of the bell: narrowed as the window's fixed
// texts are when that lets it fit, cut short with an ellipsis when even that
// does not. A screen reader, the copy and the hint still have it whole.
void TestNames::aLongNameKeepsLeftOfTheCurve_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "Maria da Silva"
                          << "Maria da Silva" << false << false;
    QTest::newRow("fits narrowed") << "Ana Beatriz Oliveira"
                                   << "Ana Beatriz Oliveira" << true << false;
    const QString longName = QStringLiteral("Maria Aparecida dos Santos Oliveira da Silva");
    QTest::newRow("too long") << longName << longName << true << true;
    QTest::newRow("too long, wide letters")
        << QString(40, QLatin1Char('W')) << QString(40, QLatin1Char('W')) << true << true;
    QTest::newRow("too long, pasted over lines")
        << QStringLiteral("Maria Aparecida\ndos Santos\nOliveira da Silva") << longName << true
        << true;
}

void TestNames::aLongNameKeepsLeftOfTheCurve()
{
    QFETCH(QString, typed);
    QFETCH(QString, whole);
    QFETCH(bool, narrowed);
    QFETCH(bool, cut);
    FakeDesktop desktop;
    QWidget owner;
    TResultados results(&owner);
    results.setResult(finishedTest(typed, 25, 12));
    const auto *nome = control<QLabel>(results, "Nome");
    // The age beside it has the form's font for a bold value, never narrowed.
    const QFont formFont = control<QLabel>(results, "Iddade")->font();

    const QRect curve = curveAcross(results, nome->geometry());
    QVERIFY2(!curve.isEmpty(), "the curve does not reach the name's line");
    QVERIFY2(nome->geometry().right() < curve.left(),
             qPrintable(QStringLiteral("the name ends at %1, the curve begins at %2")
                            .arg(nome->geometry().right())
                            .arg(curve.left())));
    for (const char *beside : {"Label4", "Shape1", "ManyShape1"})
        QVERIFY2(!nome->geometry().intersects(control(results, beside)->geometry()), beside);
    QVERIFY(nome->height() < 2 * nome->fontMetrics().lineSpacing());

    if (narrowed) {
        QVERIFY2(nome->font().stretch() >= QFont::Condensed &&
                     nome->font().stretch() < QFont::Unstretched,
                 qPrintable(QString::number(nome->font().stretch())));
    } else {
        QCOMPARE(nome->font(), formFont);
    }
    const QString shown = nome->text();
    if (cut) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.size() > 10);
        QVERIFY(whole.startsWith(shown.chopped(1)));
        QCOMPARE(nome->toolTip(), whole);
    } else {
        QCOMPARE(shown, whole);
        QVERIFY(nome->toolTip().isEmpty());
    }

    QCOMPARE(nome->accessibleName(), QStringLiteral("Nome: ") + whole);
    QVERIFY2(results.accessibleDescription().contains(whole),
             qPrintable(results.accessibleDescription()));
    QGuiApplication::clipboard()->clear();
    results.copyResult();
    QVERIFY2(QGuiApplication::clipboard()->text().contains(whole),
             qPrintable(QGuiApplication::clipboard()->text()));
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
