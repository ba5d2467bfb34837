/*
 * Tests how the program picks its language, first as a table check of Languages::chosen on lists
 * of desktop languages, then by starting this same test binary again as a child with chosen locale
 * variables. The child is needed because the choice is made when the application object is built,
 * so each setting needs a fresh process. main decides which role to play: given the flag as its
 * last argument it builds a RaciomarApp and prints what it shows, otherwise it runs the test
 * slots. The parent compares the child's three printed lines with the row's expected list.
 */
#include "app/Language.h"
#include "app/RaciomarApp.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstring>

// The language follows the desktop's: the first of its languages the program
// has, Portuguese when it asks for none of them. Qt's own texts follow it.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void firstLanguageTheProgramHas_data();
    void firstLanguageTheProgramHas();
    void desktopSettingsChooseTheTexts_data();
    void desktopSettingsChooseTheTexts();
};

namespace {

// The child role is taken only when this flag is the last argument, and main hides it from
// RaciomarApp by passing a count one less.
constexpr const char *childFlag = "--say-language";

// What a started program shows: its language, its own "Yes" and Qt's "Undo".
QStringList shownBy(const RaciomarApp &app)
{
    // Any language other than English prints as Portuguese; the other two lines are what translate
    // returns, which is the source text itself when no translation is loaded for it.
    return {app.language() == Language::English ? QStringLiteral("English")
                                                : QStringLiteral("Portuguese"),
            QCoreApplication::translate("MessageBox", "&Sim"),
            QCoreApplication::translate("QLineEdit", "&Undo")};
}

} // namespace

void TestLanguage::firstLanguageTheProgramHas_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("US English") << QStringList{"en-US", "en"} << Language::English;
    QTest::newRow("British English") << QStringList{"en_GB"} << Language::English;
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << Language::Portuguese;
    QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << Language::Portuguese;
    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << Language::Portuguese;
    QTest::newRow("C") << QStringList{"C"} << Language::Portuguese;
    QTest::newRow("nothing") << QStringList{} << Language::Portuguese;
    // Order matters: the first listed language the program has wins, so "fr" is passed over and
    // "en" chosen.
    QTest::newRow("French, then English") << QStringList{"fr", "en"} << Language::English;
    QTest::newRow("Portuguese, then English") << QStringList{"pt", "en"} << Language::Portuguese;
    QTest::newRow("with an encoding") << QStringList{"en_US.UTF-8"} << Language::English;
    // The expectation is that "eng" does not count as English, so the next entry, "pt", decides.
    QTest::newRow("a language merely starting with en")
        << QStringList{"eng", "pt"} << Language::Portuguese;
}

void TestLanguage::firstLanguageTheProgramHas()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(Languages::chosen(uiLanguages), language);
}

void TestLanguage::desktopSettingsChooseTheTexts_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("shown");
    const QStringList english = {"English", "&Yes", "&Undo"};
    const QStringList portuguese = {"Portuguese", "&Sim", "&Desfazer"};
    QTest::newRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << english;
    QTest::newRow("LANG=en_GB") << QStringList{"LANG=en_GB.UTF-8"} << english;
    QTest::newRow("LANG=pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << portuguese;
    QTest::newRow("LANG=pt_PT") << QStringList{"LANG=pt_PT.UTF-8"} << portuguese;
    QTest::newRow("LANG=fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << portuguese;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << portuguese;
    QTest::newRow("nothing set") << QStringList{} << portuguese;
    QTest::newRow("LANGUAGE=en:pt") << QStringList{"LANGUAGE=en:pt"} << english;
    QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en", "LANG=pt_BR.UTF-8"} << english;
    // LANGUAGE is a list searched in order, so "fr" is skipped and "en" beats LANG even though
    // LANG names Portuguese.
    QTest::newRow("LANGUAGE=fr:en over LANG=pt_BR")
        << QStringList{"LANGUAGE=fr:en", "LANG=pt_BR.UTF-8"} << english;
    QTest::newRow("LC_ALL=en_US over LANG=pt_BR")
        << QStringList{"LC_ALL=en_US.UTF-8", "LANG=pt_BR.UTF-8"} << english;
    QTest::newRow("LC_MESSAGES=pt_BR over LANG=en_US")
        << QStringList{"LC_MESSAGES=pt_BR.UTF-8", "LANG=en_US.UTF-8"} << portuguese;
}

// The program started afresh with the desktop's settings: Qt reads them once,
// when the application starts.
void TestLanguage::desktopSettingsChooseTheTexts()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, shown);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tester's own settings are removed first, so a row such as "nothing set" really has none
    // and no row inherits a language from the machine.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Each setting splits at its first '='; section from 1 keeps everything after it, so a value
    // containing '=' stays whole.
    for (const QString &setting : std::as_const(settings))
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
    // A child that hangs fails the row after twenty seconds instead of blocking the run.
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    // trimmed drops the newline written by Qt::endl, so the split yields exactly three entries.
    const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QCOMPARE(said.split(QLatin1Char('\n')), shown);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[argc - 1], childFlag) == 0) {
        int childArgc = argc - 1;
        RaciomarApp app(childArgc, argv);
        QTextStream(stdout) << shownBy(app).join(QLatin1Char('\n')) << Qt::endl;
        return 0;
    }
    // The parent only runs tests and starts children, so a plain QCoreApplication is enough here.
    QCoreApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
