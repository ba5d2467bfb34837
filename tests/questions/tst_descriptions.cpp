#include "controls/Accessibility.h"
#include "questions/QuestionArea.h"
#include "questions/QuestionBank.h"
#include "questions/QuestionPanel.h"
#include "questions/TLMDRadioButton.h"
#include "support/AccessibleTree.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// What a listener hears of the figures: every caption-less option and every
// figure element is described in words, and no description gives the key away.
class TestDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFigureAndGlyphOptionIsDescribed();
    void descriptionsAreReadThroughAccessibility();
    void noWordPointsAtTheAnswer_data();
    void noWordPointsAtTheAnswer();
    void analogiesReadTheirGivenFiguresInPlace();

private:
    QuestionBank m_bank;
};

void TestDescriptions::initTestCase()
{
    installAccessibility();
    m_bank = QuestionBank::load();
    QVERIFY2(m_bank.error().isEmpty(), qPrintable(m_bank.error()));
    QCOMPARE(m_bank.questions().size(), 60);
}

void TestDescriptions::everyFigureAndGlyphOptionIsDescribed()
{
    int glyphOptions = 0, elements = 0, figureQuestions = 0;
    for (const BankQuestion &q : m_bank.questions()) {
        const QString where = QStringLiteral("question %1").arg(q.number);
        for (const BankOption &o : q.options) {
            if (!o.caption.isEmpty())
                continue;
            ++glyphOptions;
            QVERIFY2(!o.description.trimmed().isEmpty(), qPrintable(where));
        }
        figureQuestions += q.figures.isEmpty() ? 0 : 1;
        for (const BankFigure &f : q.figures) {
            ++elements;
            QVERIFY2(!f.description.trimmed().isEmpty(), qPrintable(where + " " + f.type));
        }
    }
    QCOMPARE(glyphOptions, 99);
    QCOMPARE(figureQuestions, 20);
    QVERIFY(elements > 0);
}

void TestDescriptions::descriptionsAreReadThroughAccessibility()
{
    QWidget window;
    auto *area = new QuestionArea(m_bank, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int described = 0;
    for (QuestionPanel *panel : area->panels()) {
        const BankQuestion &q = m_bank.questions().at(panel->number() - 1);
        for (QAccessibleInterface *item : AccessibleTree::below(panel)) {
            auto *widget = qobject_cast<QWidget *>(item->object());
            if (!widget || widget->parentWidget() != panel || qobject_cast<TLMDRadioButton *>(widget))
                continue;
            const QString words = widget->property("description").toString();
            if (words.isEmpty())
                continue;
            ++described;
            // A described figure is read, and read as its words (a letter as itself).
            QVERIFY2(!item->state().invisible, qPrintable(words));
            if (!qobject_cast<QLabel *>(widget))
                QCOMPARE(item->text(QAccessible::Name), words);
        }
        for (TLMDRadioButton *option : panel->options()) {
            if (!option->text().isEmpty())
                continue;
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(option);
            QVERIFY(!item->text(QAccessible::Name).isEmpty());
            QVERIFY2(!item->text(QAccessible::Name).startsWith(QLatin1String("Alternativa")),
                     qPrintable(QStringLiteral("question %1").arg(q.number)));
        }
    }
    int elements = 0;
    for (const BankQuestion &q : m_bank.questions())
        elements += int(q.figures.size());
    // Every element of the bank, and each once.
    QCOMPARE(described, elements);
}

void TestDescriptions::noWordPointsAtTheAnswer_data()
{
    QTest::addColumn<QString>("word");
    for (const char *word : {"diferente", "único", "única", "correto", "correta", "certo",
                             "errado", "intruso", "estranho", "resposta", "menos similar"})
        QTest::newRow(word) << QString::fromUtf8(word);
}

void TestDescriptions::noWordPointsAtTheAnswer()
{
    QFETCH(QString, word);
    const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(word),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::UseUnicodePropertiesOption);
    for (const BankQuestion &q : m_bank.questions()) {
        QStringList texts;
        for (const BankOption &o : q.options)
            texts.append(o.description);
        for (const BankFigure &f : q.figures)
            texts.append(f.description);
        for (const QString &text : texts)
            QVERIFY2(!text.contains(whole), qPrintable(QStringLiteral("question %1: %2")
                                                           .arg(q.number)
                                                           .arg(text)));
    }
}

void TestDescriptions::analogiesReadTheirGivenFiguresInPlace()
{
    // "A está para B assim como C está para:", with A, B and C in words.
    QWidget window;
    auto *area = new QuestionArea(m_bank, &window);
    int analogies = 0;
    for (QuestionPanel *panel : area->panels()) {
        const BankQuestion &q = m_bank.questions().at(panel->number() - 1);
        if (q.kind != QLatin1String("figure-analogy"))
            continue;
        ++analogies;
        QStringList given;
        int optionsTop = INT_MAX;
        for (const BankOption &o : q.options)
            optionsTop = std::min(optionsTop, o.top);
        QList<const BankFigure *> heads;
        for (const BankFigure &f : q.figures)
            if (!f.part && f.top + f.height <= optionsTop)
                heads.append(&f);
        std::stable_sort(heads.begin(), heads.end(),
                         [](auto *a, auto *b) { return a->left < b->left; });
        QCOMPARE(heads.size(), 3);
        const QString expected =
            QStringLiteral("Qual dos cinco desenhos faz a melhor comparação? %1 está para %2 "
                           "assim como %3 está para:")
                .arg(heads.at(0)->description, heads.at(1)->description,
                     heads.at(2)->description);
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(group->text(QAccessible::Description), expected);
    }
    QCOMPARE(analogies, 9);
}

QTEST_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
