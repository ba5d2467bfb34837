/*
 * Installs the Brazilian Portuguese translations once for the whole run. Then, for each data row,
 * it opens a line edit's standard context menu and checks that the menu shows the row's Portuguese
 * text and no longer the English one.
 */
#include "app/Translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// Qt's own texts come in Brazilian Portuguese; the program's own texts are
// not touched.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any row. If installing fails, the whole test case stops here, since no row
    // could pass without the translations.
    void initTestCase() { QVERIFY(Translations::install(Language::Portuguese)); }
    void nameFieldMenuInPortuguese_data();
    void nameFieldMenuInPortuguese();
};

void TestTranslations::nameFieldMenuInPortuguese_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("portuguese");
    QTest::newRow("undo") << "&Undo" << "&Desfazer";
    QTest::newRow("paste") << "&Paste" << "C&olar";
    QTest::newRow("select all") << "Select All" << "Selecionar tudo";
}

void TestTranslations::nameFieldMenuInPortuguese()
{
    QFETCH(QString, english);
    QFETCH(QString, portuguese);
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // A shortcut hint follows a tab in an action's text, so "&Undo" plus its shortcut is cut back
    // to "&Undo", keeping the ampersand the rows expect.
    for (const QAction *action : menu->actions())
        texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    // The failure message lists every text found, so a wrong or missing translation can be read
    // straight from the log.
    QVERIFY2(!texts.contains(english), qPrintable(texts.join(", ")));
    QVERIFY2(texts.contains(portuguese), qPrintable(texts.join(", ")));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
