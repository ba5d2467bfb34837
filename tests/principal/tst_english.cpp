/*
 * Runs the program in English and checks three things. First, the .ts catalogue is fully
 * translated, holds no Portuguese and agrees with what QCoreApplication::translate returns.
 * Second, no text a user can read, hear, copy or save from the test window, its boxes or the
 * results carries Portuguese. Third, a sitting scores the same on the English and Portuguese
 * banks. Every Portuguese check rests on portugueseIn, which portugueseIsFound pins down on known
 * texts.
 */
#include "principal/TTeste.h"

#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "app/RaciomarApp.h"
#include "controls/TFlatEdit.h"
#include "controls/TLMDShapeButton.h"
#include "principal/Sitting.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "resulta/ResultText.h"
#include "support/Activate.h"
#include "support/AnswerOptions.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"
#include "support/GuardClock.h"
#include "support/RunTool.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The program in English: every text a user reads or hears is English, the
// catalogue is whole, and a sitting scores as the Portuguese one does.
class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void portugueseIsFound_data();
    void portugueseIsFound();
    void catalogueIsWholeAndCompiledIn();
    void everyTextOfTheTestWindowIsEnglish();
    void everyTextOfTheResultsIsEnglish();
    void aSittingScoresAsInPortuguese();
};

namespace {

// What gives a text away as Portuguese: a letter English does not write, or
// one of the words the program's Portuguese texts are made of.
QString portugueseIn(const QString &text)
{
    // One accented letter is enough, and the first one found is returned as the tell.
    static const QRegularExpression marked(QStringLiteral("[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔÀ]"));
    if (const QRegularExpressionMatch mark = marked.match(text); mark.hasMatch())
        return mark.captured();
    // The words are matched whole and lower-cased, so "de" is caught but "Do" and "as" in an
    // English sentence are not.
    static const QStringList words = {
        "de",          "da",          "das",         "dos",      "que",    "para",
        "com",         "uma",         "em",          "os",       "sua",    "seu",
        "ou",          "mais",        "pra",         "nome",     "idade",  "tempo",
        "sair",        "erro",        "sim",         "teste",    "faixa",  "resultado",
        "resultados",  "respondidas", "resposta",    "imprimir", "salvar", "copiar",
        "alternativa", "inferior",    "normal",      "muito",    "todas",  "fechar",
        "clique",      "aqui",        "porcentagem", "conheça",  "criado", "iniciar",
        "finalizar",   "restante",    "pasta",       "arquivo",  "disco",  "qual",
        "cinco",       "quatro",      "outros",      "desenhos", "está",   "assim",
        "como"};
    // The Unicode option lets \w take in letters such as ç, so a word is not cut in two at one.
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (words.contains(found.toLower()))
            return found;
    }
    // An empty string means no tell was found, and callers test for that with isEmpty.
    return {};
}

// Every text a window gives its user, hidden parts included: captions, hints,
// titles, and what a screen reader is told of each control.
QStringList textsOf(QWidget *window)
{
    // The window's own title comes first. The window is then prepended to its children so its
    // properties are read too.
    QStringList texts = {window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Text typed by the user is skipped.
        if (qobject_cast<TFlatEdit *>(widget))
            continue; // what the user typed
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription()
              << widget->whatsThis();
        // "text" and "Caption" are read only when they hold a QString, so widgets that lack the
        // property, or hold another type, add nothing.
        for (const char *name : {"text", "Caption"}) {
            const QVariant value = widget->property(name);
            if (value.typeId() == QMetaType::QString)
                texts << value.toString();
        }
        // Some widgets have no accessibility interface, and for those the query yields null.
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget)) {
            for (QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Help})
                texts << face->text(kind);
        }
    }
    // Drops the empty strings left by widgets without hints, names or descriptions.
    texts.removeAll(QString());
    return texts;
}

// The texts that give themselves away, each with its tell.
QStringList portugueseAmong(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts)
        if (const QString tell = portugueseIn(text); !tell.isEmpty())
            found << QStringLiteral("«%1» (%2)").arg(text.left(80), tell);
    found.removeDuplicates();
    return found;
}

// One catalogue entry. finished is cleared when the translation element carries a type attribute.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The catalogue's messages as lupdate writes them (a carriage return is
// kept as a <byte> element).
QList<Message> catalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString *into = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A context's name applies to each message that follows it, until the next name.
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                messages.append({context, {}, {}, true});
            else if (name == QLatin1String("source"))
                into = &messages.last().source;
            else if (name == QLatin1String("translation")) {
                into = &messages.last().translation;
                // A type attribute of any value on the translation marks the message as not
                // finished.
                messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            } else if (name == QLatin1String("byte") && into) {
                // "xd": a character by its code in hexadecimal.
                const QString code = xml.attributes().value(QLatin1String("value")).toString();
                *into += QChar(code.mid(1).toInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && into) {
            *into += xml.text();
        } else if (xml.isEndElement() && (xml.name() == QLatin1String("source") ||
                                          xml.name() == QLatin1String("translation"))) {
            // Closing a source or translation stops text between elements from being appended.
            into = nullptr;
        }
    }
    // A missing file or a parse error yields an empty list, which catalogueIsWholeAndCompiledIn
    // then fails on.
    return xml.hasError() ? QList<Message>() : messages;
}

} // namespace

void TestEnglish::initTestCase()
{
    Fonts::install();
    QApplication::setQuitOnLastWindowClosed(false);
    const auto *app = qobject_cast<RaciomarApp *>(QCoreApplication::instance());
    QVERIFY(app);
    // main sets LANGUAGE to en before the app is built. That is what makes the app's language
    // English.
    QCOMPARE(app->language(), Language::English);
}

void TestEnglish::init()
{
    // Moves the guard's clock on past the moment in which clicks are dropped, so each case's first
    // click counts.
    GuardClock::now() += TypeAheadGuard::unaskedMoment();
}

// The check the others stand on: it tells Portuguese from English texts.
void TestEnglish::portugueseIsFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("accent") << "Tempo Restante:" << true;
    QTest::newRow("cedilla") << "Confirmação" << true;
    QTest::newRow("no mark, a word") << "Respondidas: 3 de 60" << true;
    QTest::newRow("band") << "Muito Superior" << true;
    QTest::newRow("English caption") << "Answered: 3 of 60" << false;
    QTest::newRow("English band") << "Very Superior" << false;
    QTest::newRow("program's names") << "Raciomar, Geomar, Logimar, Moxel" << false;
    QTest::newRow("English sentence with 'do' and 'as'") << "Do as you like" << false;
}

void TestEnglish::portugueseIsFound()
{
    QFETCH(QString, text);
    QFETCH(bool, portuguese);
    QCOMPARE(!portugueseIn(text).isEmpty(), portuguese);
}

void TestEnglish::catalogueIsWholeAndCompiledIn()
{
    const QList<Message> messages =
        catalogue(QStringLiteral(RACIOMAR_SOURCE_DIR "/translations/raciomar_en.ts"));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &message : messages) {
        // A fault names the context and the first 40 characters of the source.
        const QString where = message.context + QLatin1Char('/') + message.source.left(40);
        // Only the first fault that applies is reported for each message.
        if (!message.finished || message.translation.isEmpty())
            faults << where + QStringLiteral(": not translated");
        else if (const QString tell = portugueseIn(message.translation); !tell.isEmpty())
            faults << where + QStringLiteral(": Portuguese left (%1)").arg(tell);
        // What the program loaded is this catalogue.
        else if (QCoreApplication::translate(qPrintable(message.context),
                                             qPrintable(message.source)) != message.translation)
            faults << where + QStringLiteral(": not in the compiled catalogue");
    }
    // All faults are printed together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The welcome panel, the running test, every question answered, and every box
// on the way.
void TestEnglish::everyTextOfTheTestWindowIsEnglish()
{
    using namespace UserActions;
    FakeDesktop desktop;
    TTeste teste(QuestionBank::shipped(Language::English));
    QVERIFY(showWindow(teste));
    QStringList texts = textsOf(&teste);
    // Start without an age: the error box.
    click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));
    startTest(teste, 12);
    texts << textsOf(&teste);
    // Finish and leave, both refused: their confirmations.
    desktop.answers = {Desktop::Answer::No, Desktop::Answer::No};
    click(control<TLMDShapeButton>(teste, "finalizateste"));
    click(control<TLMDShapeButton>(teste, "LMDShapeButton1"));
    QCOMPARE(desktop.messages.size(), 3);
    for (QuestionPanel *panel : teste.questionArea()->panels())
        AnswerOptions::keyed(panel)->click();
    QCOMPARE(teste.sitting().unansweredCount(), 0);
    // Texts are read again once every question is answered.
    texts << textsOf(&teste);
    for (const FakeDesktop::Message &message : std::as_const(desktop.messages))
        texts << message.title << message.text;
    const QStringList portuguese = portugueseAmong(texts);
    QVERIFY2(portuguese.isEmpty(), qPrintable(portuguese.join(QLatin1Char('\n'))));
}

// The window, the copied text, and the saved page.
void TestEnglish::everyTextOfTheResultsIsEnglish()
{
    using namespace UserActions;
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(showWindow(teste));
    control<TFlatEdit>(teste, "nome")->setText(QStringLiteral("Ann"));
    startTest(teste, 16);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("result.pdf"));
    QStringList texts;
    ResultsProbe probe;
    // Each step runs while the results window is up: its texts, the caption after Ctrl+C, the
    // plain and HTML text put on the clipboard, and a saved PDF.
    probe.whileShown = [&](TResultados *results) {
        texts << textsOf(results);
        QVERIFY(activate(results));
        // The guard's moment must have passed, or the Ctrl+C would be dropped.
        QVERIFY(GuardClock::pass());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
        texts << textsOf(results); // "copied"
        texts << QGuiApplication::clipboard()->text();
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasHtml());
        texts << copied->html();
        QVERIFY(results->savePdfTo(pdf));
    };
    probe.armFor(&teste);
    click(control<TLMDShapeButton>(teste, "finalizateste"));
    QCOMPARE(probe.windowsSeen, 1);
    // pdftotext writes the page's text to standard output, named by "-".
    const QString page = runTool(PDFTOTEXT, {pdf, QStringLiteral("-")});
    QVERIFY(page.contains(QStringLiteral("Your IQ")));
    QVERIFY(texts.contains(ResultText::plainText(probe.result)));
    // At age 16 the age reads "Age: 16 or over".
    QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Age: 16 or over")),
             qPrintable(texts.join(QLatin1Char('\n'))));
    texts << page;
    const QStringList portuguese = portugueseAmong(texts);
    QVERIFY2(portuguese.isEmpty(), qPrintable(portuguese.join(QLatin1Char('\n'))));
}

namespace {

// A whole sitting on a bank: the first `right` questions answered with their
// keys, every other one by the mouse and the rest by the keyboard, the
// last `wrong` questions with another option; then finished, the result read.
Scoring::Result sit(Language language, int right, int wrong)
{
    using namespace UserActions;
    FakeDesktop desktop;
    TTeste teste(QuestionBank::shipped(language));
    // A window that cannot be shown yields a default result, which the comparisons then fail.
    if (!showWindow(teste))
        return {};
    startTest(teste, 11);
    QuestionArea *area = teste.questionArea();
    const QList<QuestionPanel *> panels = area->panels();
    const auto answer = [&](int index, TLMDRadioButton *wanted) {
        area->focusQuestion(index);
        // Even indexes are clicked inside the option, and odd ones get Space after their question
        // has focus.
        if (index % 2 == 0) {
            click(wanted, QPoint(8, 8));
            return;
        }
        QTest::keyClick(wanted, Qt::Key_Space);
    };
    for (int index = 0; index < right; ++index)
        answer(index, AnswerOptions::keyed(panels.at(index)));
    // With 60 panels, 33 right and 12 wrong, questions 0–32 get their key, 48–59 get another
    // option and 33–47 stay blank.
    for (int index = int(panels.size()) - wrong; index < panels.size(); ++index) {
        const QList<TLMDRadioButton *> options = panels.at(index)->options();
        const TLMDRadioButton *key = AnswerOptions::keyed(panels.at(index));
        // The first option is used unless it is the key, in which case the last one is.
        answer(index, options.first() == key ? options.last() : options.first());
    }
    ResultsProbe probe;
    probe.armFor(&teste);
    click(control<TLMDShapeButton>(teste, "finalizateste"));
    return probe.result;
}

} // namespace

// The same right answers score the same in both languages.
void TestEnglish::aSittingScoresAsInPortuguese()
{
    const Scoring::Result english = sit(Language::English, 33, 12);
    const Scoring::Result portuguese = sit(Language::Portuguese, 33, 12);
    QCOMPARE(english.correctAnswers, 33);
    QCOMPARE(portuguese.correctAnswers, 33);
    QCOMPARE(english.iq, portuguese.iq);
    QCOMPARE(english.band, portuguese.band);
    // Both results must also match scoring 33 right answers at age 11 directly.
    QCOMPARE(english.iq, Scoring::score(33, 11, false).iq);
}

// The program as an English desktop starts it.
int main(int argc, char *argv[])
{
    // Both LANGUAGE and the guard's clock are set before RaciomarApp is built.
    qputenv("LANGUAGE", "en");
    GuardClock::install();
    RaciomarApp app(argc, argv);
    TestEnglish test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english.moc"
