#include "resulta/TResultados.h"

#include "FinishedTest.h"
#include "app/Fonts.h"
#include "app/NoSettings.h"
#include "app/Translations.h"
#include "app/TypeAheadGuard.h"
#include "resulta/ResultFile.h"
#include "support/Activate.h"
#include "support/FakeDesktop.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>
#include <unistd.h>

#include <memory>
#include <optional>

// The result kept as a PDF page, saved through the path behind the file
// dialog and printed to a PDF printer, read back with poppler's tools; and
// every way a save or a print to a file can fail, each told in a box and
// leaving the disk as it was.
class TestResultPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedPage_data();
    void savedPage();
    void joinedScriptStaysJoined();
    void userRowIsHighlighted_data();
    void userRowIsHighlighted();
    void printedPage();
    void failedKeepLeavesNothing_data();
    void failedKeepLeavesNothing();
    void proposedName_data();
    void proposedName();
    void saveDialogProposesAndSaves_data();
    void saveDialogProposesAndSaves();
    void printDialogStartsFromThePage();

private:
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<TResultados> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_home;
};

namespace {

QString run(const char *tool, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(run(PDFINFO, {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The page's text, its words joined by single spaces.
QString pageText(const QString &pdf)
{
    return run(PDFTOTEXT, {pdf, QStringLiteral("-")}).simplified();
}

// Every word pdftotext finds, with its box.
QString wordBoxes(const QString &pdf)
{
    return run(PDFTOTEXT, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
}

// Where a word stands among `boxes`, in points from the page's top left corner.
std::optional<QRectF> wordBox(const QString &boxes, const QString &word)
{
    const QRegularExpression pattern(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">%1</word>")
            .arg(QRegularExpression::escape(word.toHtmlEscaped())));
    const QRegularExpressionMatch found = pattern.match(boxes);
    if (!found.hasMatch())
        return std::nullopt;
    return QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                  QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()));
}

// The page rendered at 72 dpi, one pixel a point, in grey.
QImage rendered(const QString &pdf, const QString &folder)
{
    const QString base = folder + QStringLiteral("/page");
    run(PDFTOPPM, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The mean grey of a row's background: the blank stretch left of its range.
double rowShade(const QImage &page, const QRectF &range)
{
    const QRect strip = QRectF(range.left() - 40, range.top(), 34, range.height()).toRect();
    double sum = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            sum += qGray(page.pixel(x, y));
    return sum / (strip.width() * strip.height());
}

// How many stretches of inked columns `area` holds, told apart by blank
// columns: one a word where letters join, one a letter where they stand apart.
int inkRuns(const QImage &image, const QRect &area)
{
    int runs = 0;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        runs += ink && !inRun;
        inRun = ink;
    }
    return runs;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A small file system of its own on `folder`, for as long as it lives:
// needs the right to mount, which the suite has when run as root.
class Mount
{
public:
    Mount(const QString &folder, unsigned long flags, const char *options)
        : m_folder(folder.toLocal8Bit())
    {
        m_mounted = mount("tmpfs", m_folder.constData(), "tmpfs", flags, options) == 0;
    }
    ~Mount()
    {
        if (m_mounted)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

void TestResultPdf::initTestCase()
{
    // A home and settings of the test's own, so that what the file dialog
    // would keep can be seen, and nothing of the user's is touched.
    static QTemporaryDir home;
    QVERIFY(home.isValid());
    m_home = home.path();
    qputenv("HOME", m_home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home + QStringLiteral("/.config")).toLocal8Bit());
    // As the program starts.
    Fonts::install();
    Translations::install(Language::Portuguese);
    NoSettings::install();
}

void TestResultPdf::init()
{
    m_desktop = std::make_unique<FakeDesktop>();
    m_window = std::make_unique<TResultados>(nullptr);
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestResultPdf::cleanup()
{
    m_window.reset();
    m_folder.reset();
    m_desktop.reset();
}

void TestResultPdf::savedPage_data()
{
    QTest::addColumn<Scoring::Result>("result");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("normal") << finishedTest(QStringLiteral("Ana Souza"), 25, 12)
                            << QStringList{"Nome: Ana Souza", "Idade: 12", "13/12/2026, 10:45",
                                           "32:10 de 45:00",  "104",       "Normal",
                                           "de 91 a 110"};
    QTest::newRow("instant finish, no age")
        << finishedTest(QStringLiteral("Filipe Fialho"), 0, 0, true)
        << QStringList{"Filipe Fialho", "248", "Muito Superior", "acima de 130"};
    QTest::newRow("above the table") << finishedTest(QStringLiteral("Bia"), 60, 9)
                                     << QStringList{"Bia", "Idade: 9", "160+", "Muito Superior"};
}

void TestResultPdf::savedPage()
{
    QFETCH(Scoring::Result, result);
    QFETCH(QStringList, found);
    m_window->setResult(result);
    const QString pdf = m_folder->filePath(QStringLiteral("resultado.pdf"));
    QVERIFY(m_window->savePdfTo(pdf));
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(entries(m_folder->path()), QStringList{"resultado.pdf"});
    QCOMPARE(pageCount(pdf), 1);
    const QString text = pageText(pdf);
    for (const QString &words : found)
        QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
    // The notice at the foot, as the window has it.
    QVERIFY(text.contains(QStringLiteral("Este programa pode ser distribuído livremente")));
    // No age chosen, no age line.
    QCOMPARE(text.contains(QStringLiteral("Idade")), result.age != 0);
}

// A name in a script whose letters join is printed joined, as the window
// shows it: Arabic letters standing apart are unreadable to their owner.
void TestResultPdf::joinedScriptStaysJoined()
{
    const QString name = QStringLiteral("محمد علي");
    m_window->setResult(finishedTest(name, 25, 12));
    const QString pdf = m_folder->filePath(QStringLiteral("resultado.pdf"));
    QVERIFY(m_window->savePdfTo(pdf));
    // A reader still finds it, whichever forms of the letters it extracts.
    QVERIFY(pageText(pdf).normalized(QString::NormalizationForm_KC).contains(name));

    // The name's line right of its caption, at 300 dpi, against the window's
    // own drawing of it: two words, each one stretch of ink, where seven
    // letters standing apart would make seven.
    const std::optional<QRectF> caption = wordBox(wordBoxes(pdf), QStringLiteral("Nome:"));
    QVERIFY(caption);
    const qreal dots = 300.0 / 72;
    const QRect line = QRectF(QPointF(caption->right() + 4, caption->top() - 4) * dots,
                              QPointF(caption->right() + 240, caption->bottom() + 6) * dots)
                           .toRect();
    const QString base = m_folder->filePath(QStringLiteral("line"));
    const auto number = [](int value) { return QString::number(value); };
    run(PDFTOPPM,
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-x"),
         number(line.x()), QStringLiteral("-y"), number(line.y()), QStringLiteral("-W"),
         number(line.width()), QStringLiteral("-H"), number(line.height()), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    QCOMPARE(page.size(), line.size());
    auto *shown = m_window->findChild<QWidget *>(QStringLiteral("Nome"));
    QVERIFY(shown);
    const QImage window = shown->grab().toImage();
    const int inWindow = inkRuns(window, window.rect());
    QCOMPARE(inWindow, 2);
    QCOMPARE(inkRuns(page, page.rect()), inWindow);
}

void TestResultPdf::userRowIsHighlighted_data()
{
    QTest::addColumn<int>("correct"); // at age 10, where the IQ value is 60 + 2 per answer
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("below");
    QTest::newRow("Inferior") << 6 << "71-80"
                              << "<"
                              << "81-90";
    QTest::newRow("Normal") << 22 << "91-110"
                            << "81-90"
                            << "111-120";
    QTest::newRow("Superior") << 31 << "121-130"
                              << "111-120"
                              << ">";
}

void TestResultPdf::userRowIsHighlighted()
{
    QFETCH(int, correct);
    QFETCH(QString, row);
    QFETCH(QString, above);
    QFETCH(QString, below);
    m_window->setResult(finishedTest(QStringLiteral("Ana"), correct, 10));
    const QString pdf = m_folder->filePath(QStringLiteral("resultado.pdf"));
    QVERIFY(m_window->savePdfTo(pdf));
    const QImage page = rendered(pdf, m_folder->path());
    QVERIFY(!page.isNull());
    const QString boxes = wordBoxes(pdf);
    const auto shade = [&](const QString &word) {
        const std::optional<QRectF> box = wordBox(boxes, word);
        return box ? rowShade(page, *box) : -1.0;
    };
    const double chosen = shade(row);
    const double before = shade(above);
    const double after = shade(below);
    QVERIFY(chosen >= 0 && before >= 0 && after >= 0);
    QVERIFY2(chosen < before - 40 && chosen < after - 40,
             qPrintable(QStringLiteral("%1 between %2 and %3").arg(chosen).arg(before).arg(after)));
}

void TestResultPdf::printedPage()
{
    m_window->setResult(finishedTest(QStringLiteral("Ana Souza"), 25, 12));
    const QString pdf = m_folder->filePath(QStringLiteral("impresso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The paper chosen in the print dialog, not the saved page's.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QVERIFY(m_window->printTo(printer));
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(entries(m_folder->path()), QStringList{"impresso.pdf"});
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(run(PDFINFO, {pdf}).contains(QStringLiteral("612 x 792 pts (letter)")));
    const QString text = pageText(pdf);
    for (const char *words : {"Nome: Ana Souza", "104", "Normal", "Muito Inferior", "> 130"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
}

void TestResultPdf::failedKeepLeavesNothing_data()
{
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    const std::pair<const char *, const char *> failures[] = {
        {"read-only", "Não há permissão para gravar nessa pasta."},
        {"full", "Não há espaço livre no disco."},
        {"full, a file of that name kept", "Não há espaço livre no disco."},
        {"long name", "O nome do arquivo é longo demais."},
        {"no folder", "A pasta não existe."},
        {"a file in the folder's place", "A pasta não existe."},
        {"a folder in the file's place", "Já existe uma pasta com esse nome."},
    };
    for (const char *act : {"salvar", "imprimir"})
        for (const auto &[how, reason] : failures)
            QTest::addRow("%s: %s", act, how)
                << QString::fromUtf8(act) << QString::fromUtf8(how) << QString::fromUtf8(reason);
}

// Saving, and printing to a file as a PDF printer would, go through the same
// safe write.
void TestResultPdf::failedKeepLeavesNothing()
{
    QFETCH(QString, act);
    QFETCH(QString, how);
    QFETCH(QString, reason);
    const QString folder = m_folder->path();
    QString pdf = m_folder->filePath(QStringLiteral("resultado.pdf"));
    std::unique_ptr<Mount> disk;
    if (how == QLatin1String("read-only")) {
        // Root writes through permissions, not through a read-only mount.
        if (geteuid() == 0) {
            disk = std::make_unique<Mount>(folder, MS_RDONLY, "size=64k");
            if (!disk->mounted())
                QSKIP("root without the right to mount: no folder is read-only to it");
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
    } else if (how.startsWith(QLatin1String("full"))) {
        disk = std::make_unique<Mount>(folder, 0, "size=8k");
        if (!disk->mounted())
            QSKIP("a small file system needs the right to mount (run as root)");
        if (how.endsWith(QLatin1String("kept"))) {
            QFile kept(pdf);
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write("the result saved before");
        }
    } else if (how == QLatin1String("long name")) {
        pdf = m_folder->filePath(QString(200, QChar(0xe9)) + QStringLiteral(".pdf"));
    } else if (how == QLatin1String("no folder")) {
        pdf = m_folder->filePath(QStringLiteral("removida/resultado.pdf"));
    } else if (how == QLatin1String("a file in the folder's place")) {
        // Not even root makes a file inside a file.
        QFile notAFolder(m_folder->filePath(QStringLiteral("pasta")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        pdf = notAFolder.fileName() + QStringLiteral("/resultado.pdf");
    } else if (how == QLatin1String("a folder in the file's place")) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("resultado.pdf")));
    }
    const QStringList before = entries(folder);
    QByteArray keptBytes;
    if (QFile old(pdf); old.open(QIODevice::ReadOnly))
        keptBytes = old.readAll();

    m_window->setResult(finishedTest(QStringLiteral("Ana Souza"), 25, 12));
    const Scoring::Result shown = m_window->result();
    if (act == QLatin1String("salvar")) {
        QVERIFY(!m_window->savePdfTo(pdf));
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(!m_window->printTo(printer));
    }

    QCOMPARE(m_desktop->messages.size(), 1);
    const FakeDesktop::Message &message = m_desktop->messages.first();
    QCOMPARE(message.box, Desktop::Box::Error);
    QCOMPARE(message.title, QStringLiteral("Erro"));
    QVERIFY2(message.text.startsWith(QStringLiteral("Não foi possível %1 o resultado").arg(act)),
             qPrintable(message.text));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(pdf)), qPrintable(message.text));
    QVERIFY2(message.text.endsWith(reason), qPrintable(message.text));
    QCOMPARE(m_desktop->sounds, QList<Desktop::Sound>{Desktop::Sound::Error});
    // Nothing new on the disk, nothing old changed, the window as it was.
    QCOMPARE(entries(folder), before);
    QCOMPARE(keptBytes.isEmpty(), !how.endsWith(QLatin1String("kept")));
    if (!keptBytes.isEmpty()) {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), keptBytes);
    }
    QCOMPARE(m_window->result(), shown);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestResultPdf::proposedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("plain") << "Ana Souza"
                           << "Raciomar - Ana Souza - 2026-12-13.pdf";
    QTest::newRow("blank") << " \t "
                           << "Raciomar - 2026-12-13.pdf";
    QTest::newRow("separators and what removable drives refuse")
        << "Ana/Souza\\e:Lima*?\"<>|"
        << "Raciomar - Ana Souza e Lima - 2026-12-13.pdf";
    QTest::newRow("control characters") << "\nAna\x01\x1b\tSouza\r\n"
                                        << "Raciomar - Ana Souza - 2026-12-13.pdf";
    QTest::newRow("only a slash") << "/"
                                  << "Raciomar - 2026-12-13.pdf";
    QTest::newRow("accents") << "José Conceição"
                             << "Raciomar - José Conceição - 2026-12-13.pdf";
    // 255 bytes at most: 227 for the name, never a character cut in two.
    const QString face = QStringLiteral("\U0001F600");
    QTest::newRow("long, four bytes a character")
        << "Maria " + face.repeated(100)
        << "Raciomar - Maria " + face.repeated(55) + " - 2026-12-13.pdf";
    QTest::newRow("long, two bytes a character")
        << QString(200, QChar(0xe9))
        << "Raciomar - " + QString(113, QChar(0xe9)) + " - 2026-12-13.pdf";
}

void TestResultPdf::proposedName()
{
    QFETCH(QString, name);
    QFETCH(QString, proposed);
    QCOMPARE(ResultFile::proposedName(finishedTest(name, 25, 12)), proposed);
}

void TestResultPdf::saveDialogProposesAndSaves_data()
{
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("home, when there is no documents folder") << false << "Ana Souza" << true;
    QTest::newRow("documents folder") << true << "Ana Souza" << true;
    QTest::newRow("a very long name, cut to fit")
        << true
        << QStringLiteral("Maria Aparecida ").repeated(10) +
               QStringLiteral("\U0001F600").repeated(100)
        << true;
    QTest::newRow("cancelled") << true << "Ana Souza" << false;
}

// Ctrl+S opens Qt's own file dialog, in Portuguese, on the proposed name;
// accepting it saves the page there, cancelling it saves nothing, and the
// dialog keeps nothing.
void TestResultPdf::saveDialogProposesAndSaves()
{
    QFETCH(bool, documents);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString folder = documents ? m_home + QStringLiteral("/Documents") : m_home;
    if (documents)
        QVERIFY(QDir(m_home).mkpath(QStringLiteral("Documents")));
    m_window->setResult(finishedTest(name, 25, 12));
    m_window->show();
    QVERIFY(activate(m_window.get()));
    // Keys right behind the last dialog's answer would be meant for it.
    QTRY_VERIFY(!TypeAheadGuard::holding());

    QString proposedFolder;
    QString proposedFile;
    bool native = true;
    bool asksBeforeReplacing = false;
    QString saveButton;
    QTimer::singleShot(0, m_window.get(), [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        proposedFolder = dialog->directory().absolutePath();
        proposedFile = dialog->selectedFiles().value(0);
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        saveButton = dialog->labelText(QFileDialog::Accept);
        // As the buttons do: QFileDialog's own accept() is not public.
        if (accepted)
            static_cast<QDialog *>(dialog)->accept();
        else
            dialog->reject();
    });
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);

    const QString expected = ResultFile::proposedName(m_window->result());
    QVERIFY(expected.toUtf8().size() <= ResultFile::nameMaxBytes);
    QVERIFY(expected.endsWith(QStringLiteral(" - 2026-12-13.pdf")));
    QCOMPARE(proposedFolder, folder);
    QCOMPARE(QFileInfo(proposedFile).fileName(), expected);
    QVERIFY(!native);
    QVERIFY(asksBeforeReplacing);
    QCOMPARE(saveButton, QStringLiteral("&Salvar"));
    QVERIFY(m_desktop->messages.isEmpty());
    const QString saved = folder + QLatin1Char('/') + expected;
    if (accepted)
        QCOMPARE(pageCount(saved), 1);
    QCOMPARE(QFileInfo::exists(saved), accepted);
    QVERIFY(m_window->isVisible());
    // Only the chosen file was written: no settings, no history.
    QStringList written = entries(m_home);
    written.removeAll(QStringLiteral("Documents"));
    written.removeAll(expected);
    QCOMPARE(written, QStringList());
    QFile::remove(saved);
}

// Ctrl+P opens the print dialog on the saved page's sheet and margins, so
// that paper shows what the PDF shows; cancelling it prints nothing.
void TestResultPdf::printDialogStartsFromThePage()
{
    m_window->setResult(finishedTest(QStringLiteral("Ana Souza"), 25, 12));
    m_window->show();
    QVERIFY(activate(m_window.get()));
    QTRY_VERIFY(!TypeAheadGuard::holding());
    const QStringList before = entries(m_home);

    bool opened = false;
    QPageLayout layout;
    QString job;
    QTimer::singleShot(0, m_window.get(), [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        layout = dialog->printer()->pageLayout();
        job = dialog->printer()->docName();
        dialog->reject();
    });
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);

    QVERIFY(opened);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    QCOMPARE(job, QStringLiteral("Raciomar - Ana Souza - 2026-12-13"));
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(m_window->isVisible());
    QCOMPARE(entries(m_home), before);
}

QTEST_MAIN(TestResultPdf)
#include "tst_result_pdf.moc"
