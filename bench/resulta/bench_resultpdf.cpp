#include "app/Fonts.h"
#include "resulta/ResultFile.h"
#include "resulta/ResultPage.h"

#include <QTemporaryDir>
#include <QTest>

// Saving the result as PDF happens while the user waits on the results
// window: laying out the page, then writing it to disk.
class BenchResultPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::install(); }
    void renderPage();
    void renderAndSave();

private:
    static Scoring::Result result();
};

Scoring::Result BenchResultPdf::result()
{
    Scoring::Result result = Scoring::score(25, 12, false);
    result.name = QStringLiteral("Ana Souza");
    result.endedAt = QDateTime(QDate(2026, 12, 13), QTime(10, 45));
    result.secondsAllowed = 2700;
    result.secondsUsed = 1930;
    return result;
}

void BenchResultPdf::renderPage()
{
    QBENCHMARK
    {
        const QByteArray pdf = ResultPage::pdf(result());
        QVERIFY(pdf.startsWith("%PDF"));
    }
}

void BenchResultPdf::renderAndSave()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(ResultFile::proposedName(result()));
    QBENCHMARK
    {
        QVERIFY(!ResultFile::save(path, ResultPage::pdf(result())));
    }
}

QTEST_MAIN(BenchResultPdf)
#include "bench_resultpdf.moc"
