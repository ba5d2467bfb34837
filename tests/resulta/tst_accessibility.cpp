/*
 * Checks, with Qt Test, what the accessibility tree of the results window exposes to a screen
 * reader. Once per run, initTestCase installs fonts and accessibility. Before each test, init
 * builds a FakeDesktop and a fresh shown TResultados holding a scored result, and cleanup destroys
 * both. Each test then looks up items through AccessibleTree or
 * QAccessible::queryAccessibleInterface and compares their roles, names, descriptions, label
 * relations and states against the values the window shows. Most tests are data-driven, with one
 * row per case. The link test also reads the addresses the FakeDesktop recorded.
 */
#include "resulta/TResultados.h"

#include "FinishedTest.h"
#include "Gpshape/TManyShape.h"
#include "app/Fonts.h"
#include "controls/Accessibility.h"
#include "controls/TShape.h"
#include "resulta/Scoring.h"
#include "support/AccessibleTree.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QFrame>
#include <QTest>

#include <algorithm>

#include <memory>

// The results window as a screen reader finds it: the user's values, the
// highlighted classification row, the links and the ways out.
class TestResultsAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any window exists, so every window built later in the run starts with the
    // fonts and accessibility support installed.
    void initTestCase();
    void init();
    void cleanup();
    // Each _data slot declares columns and rows that Qt Test feeds, one row per run, to the slot
    // of the same name that follows it.
    void filledWindow_data();
    void filledWindow();
    void resultIsHeardFirst_data();
    void resultIsHeardFirst();
    void looseTextIsNotAnnounced_data();
    void looseTextIsNotAnnounced();
    void rowsAreReadOneByOne_data();
    void rowsAreReadOneByOne();
    void plusTenRenamesValueAndBand();
    void linksPressLikeAClick_data();
    void linksPressLikeAClick();
    void decorationIsLeftOut();

private:
    QAccessibleInterface *classification() const;
    QStringList selectedRows() const;

    // Created before the window and reset after it; linksPressLikeAClick reads the addresses
    // recorded here.
    std::unique_ptr<FakeDesktop> m_desktop;
    // Rebuilt for every test, so a result or a plus-ten change made by one test never reaches the
    // next.
    std::unique_ptr<TResultados> m_window;
};

void TestResultsAccessibility::initTestCase()
{
    Fonts::install();
    installAccessibility();
}

void TestResultsAccessibility::init()
{
    m_desktop = std::make_unique<FakeDesktop>();
    m_window = std::make_unique<TResultados>(nullptr);
    Scoring::Result result = Scoring::score(34, 16, false); // 104, "Normal"
    // The markup in the name checks that the window shows and announces the name exactly as typed,
    // not as rich text.
    result.name = QStringLiteral("Ana <b>Souza</b>");
    m_window->setResult(result);
    m_window->show();
    // Fails the test early if the window never reaches the screen, because the geometry checks on
    // the rows need it mapped.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestResultsAccessibility::cleanup()
{
    // Tears down in the reverse order of init.
    m_window.reset();
    m_desktop.reset();
}

QAccessibleInterface *TestResultsAccessibility::classification() const
{
    // Looks the list up by role and name rather than by object name, so the lookup follows what a
    // reader would find.
    return AccessibleTree::find(m_window.get(), QAccessible::List,
                                QStringLiteral("Classificação"));
}

// Names of the shown items marked selected, anywhere in the window.
QStringList TestResultsAccessibility::selectedRows() const
{
    QStringList names;
    // Walks every shown item, not only the list, so a caption or bar elsewhere that also marks
    // itself selected shows up as an extra name.
    for (QAccessibleInterface *item : AccessibleTree::shownBelow(m_window.get()))
        if (item->state().selected)
            names.append(item->text(QAccessible::Name));
    return names;
}

void TestResultsAccessibility::filledWindow_data()
{
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // Each row names one item that must exist somewhere in the tree with exactly this role and
    // name.
    QTest::newRow("title") << QAccessible::StaticText << "Resultados";
    QTest::newRow("name, as typed") << QAccessible::StaticText << "Nome: Ana <b>Souza</b>";
    QTest::newRow("age") << QAccessible::StaticText << "Idade: 16 ou mais";
    QTest::newRow("IQ") << QAccessible::StaticText << "Seu Q.I.: 104";
    QTest::newRow("classification") << QAccessible::List << "Classificação";
    QTest::newRow("band row") << QAccessible::ListItem << "Normal";
    QTest::newRow("exit") << QAccessible::Button << "Sair";
    QTest::newRow("close button") << QAccessible::Button << "Fechar";
    QTest::newRow("signature") << QAccessible::StaticText << "Moxel";
}

void TestResultsAccessibility::filledWindow()
{
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    // Checked on every row, so the window's own name is verified alongside each item.
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Resultados"));
    QVERIFY2(AccessibleTree::find(m_window.get(), role, name), qPrintable(name));
}

void TestResultsAccessibility::resultIsHeardFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("instant");
    QTest::addColumn<QString>("heard");
    // Scoring 25 correct at age 12 gives 104, which falls in 91-110 and so is read as Normal.
    QTest::newRow("usual") << "Ana" << 25 << 12 << false
                           << "Nome: Ana. Idade: 12. Seu Q.I.: 104. Classificação: Normal.";
    QTest::newRow("oldest group, lowest value")
        << "Zé" << 0 << 16 << false
        << "Nome: Zé. Idade: 16 ou mais. Seu Q.I.: 36. Classificação: Muito Inferior.";
    // 60 correct at age 9 lands above the table, so the value is read with a trailing plus and the
    // top band.
    QTest::newRow("above the table") << "Bia" << 60 << 9 << false
                                     << "Nome: Bia. Idade: 9. Seu Q.I.: 160+. "
                                        "Classificação: Muito Superior.";
    // An empty name and an age of 0 drop the Nome and Idade parts, leaving only the value and the
    // band in the description.
    QTest::newRow("instant, no name, no age")
        << "" << 0 << 0 << true << "Seu Q.I.: 248. Classificação: Muito Superior.";
    QTest::newRow("a long name is heard whole")
        << "Maria Aparecida dos Santos Oliveira de Albuquerque" << 20 << 10 << false
        << "Nome: Maria Aparecida dos Santos Oliveira de Albuquerque. Idade: 10. "
           "Seu Q.I.: 100. Classificação: Normal.";
}

void TestResultsAccessibility::resultIsHeardFirst()
{
    QFETCH(QString, name);
    QFETCH(int, correct);
    QFETCH(int, age);
    QFETCH(bool, instant);
    QFETCH(QString, heard);
    // Scores afresh, replacing the result init set on the already shown window, so this also
    // checks that the description follows a later setResult.
    Scoring::Result result = Scoring::score(correct, age, instant);
    result.name = name;
    m_window->setResult(result);
    // The window has the keyboard when it opens, so its own name and
    // description are the first thing a reader says.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Resultados"));
    QCOMPARE(window->text(QAccessible::Description), heard);
}

void TestResultsAccessibility::looseTextIsNotAnnounced_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("captioned");
    // Each row pairs a caption's object name with the object name of the widget it must label.
    QTest::newRow("name") << "Label1" << "Nome";
    QTest::newRow("age") << "Label2" << "Iddade";
    QTest::newRow("IQ value") << "Label3" << "qiresult";
    QTest::newRow("chart axis") << "Label4" << "Image1";
}

// Readers announce a dialog with its loose captions in place of its
// description: each caption is tied to what it captions, and the notice at
// the foot is a paragraph, so the description is what is announced.
void TestResultsAccessibility::looseTextIsNotAnnounced()
{
    QFETCH(QString, caption);
    QFETCH(QString, captioned);
    QAccessibleInterface *captionItem =
        QAccessible::queryAccessibleInterface(m_window->findChild<QWidget *>(caption));
    QAccessibleInterface *captionedItem =
        QAccessible::queryAccessibleInterface(m_window->findChild<QWidget *>(captioned));
    QVERIFY(captionItem && captionedItem);
    // Each relation pairs the related interface with its kind. Comparing pointers works because Qt
    // keeps one cached interface per object.
    const auto labels = captionedItem->relations(QAccessible::Label);
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [&](const auto &relation) { return relation.first == captionItem; }));

    const auto texts = AccessibleTree::shownBelow(m_window.get());
    const QString notice = QStringLiteral("Este programa pode ser distribuído livremente");
    const auto footer = std::find_if(texts.begin(), texts.end(), [&](QAccessibleInterface *item) {
        return item->text(QAccessible::Name).startsWith(notice);
    });
    QVERIFY(footer != texts.end());
    // A paragraph role keeps the foot notice out of what readers treat as the dialog's loose
    // captions.
    QCOMPARE((*footer)->role(), QAccessible::Paragraph);
}

void TestResultsAccessibility::rowsAreReadOneByOne_data()
{
    QTest::addColumn<int>("iq");
    QTest::addColumn<int>("row");
    // The rows test both ends of each range: 70 is the last value of "< 71", 71 the first of
    // "71-80", 90 ends "81-90", 91 starts "91-110", 111 starts "111-120" and 130 ends "121-130".
    QTest::newRow("70") << 70 << 0;
    QTest::newRow("71") << 71 << 1;
    QTest::newRow("90") << 90 << 2;
    QTest::newRow("91") << 91 << 3;
    QTest::newRow("111") << 111 << 4;
    QTest::newRow("130") << 130 << 5;
    // 200 has no band of its own in the classification, so showingIq falls back to the top band,
    // which is row 6.
    QTest::newRow("200") << 200 << 6;
}

void TestResultsAccessibility::rowsAreReadOneByOne()
{
    QFETCH(int, iq);
    QFETCH(int, row);
    m_window->setResult(showingIq(iq));
    QAccessibleInterface *list = classification();
    QVERIFY(list);
    const QStringList bands = {"Muito Inferior", "Inferior", "Normal Inferior", "Normal",
                               "Normal Superior", "Superior", "Muito Superior"};
    const QStringList ranges = {"< 71", "71-80", "81-90", "91-110", "111-120", "121-130", "> 130"};
    // The list must expose seven separate rows, so a reader can step through them one at a time
    // instead of reading a single block of text.
    QCOMPARE(list->childCount(), 7);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        QVERIFY(item && item->isValid());
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), bands.at(i));
        QCOMPARE(item->text(QAccessible::Description),
                 QStringLiteral("Faixa de Q.I.: ") + ranges.at(i));
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), i);
        QVERIFY(item->state().selectable);
        QCOMPARE(bool(item->state().selected), i == row);
        // A reader's pointer over the row finds the row.
        QVERIFY(!item->rect().isEmpty());
        // Both rect and childAt work in screen coordinates, so the centre of each row, used as a
        // hit point, must resolve to that same row.
        QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    // The row's labels and the bar are not read a second time beside the list.
    QCOMPARE(selectedRows(), QStringList{bands.at(row)});
    for (QAccessibleInterface *item : AccessibleTree::shownBelow(m_window.get())) {
        // Skips the list itself and any item with no backing object. Every other item must not
        // repeat a band, a range or the heading next to the list.
        if (item != list && item->object())
            QVERIFY2(!bands.contains(item->text(QAccessible::Name))
                         && !ranges.contains(item->text(QAccessible::Name))
                         && !item->text(QAccessible::Name).startsWith(QStringLiteral("Classifica")),
                     qPrintable(item->text(QAccessible::Name)));
    }
}

void TestResultsAccessibility::plusTenRenamesValueAndBand()
{
    m_window->setResult(showingIq(110));
    // Each character of the phrase, ending with Enter, goes through FormKeyPress as if typed. 110
    // becomes 120, which moves the highlight from 91-110 to 111-120.
    for (QChar key : QStringLiteral("maisdezpontos\r"))
        m_window->FormKeyPress(key);
    QVERIFY(AccessibleTree::find(m_window.get(), QAccessible::StaticText,
                                 QStringLiteral("Seu Q.I.: 120")));
    QCOMPARE(selectedRows(), QStringList{QStringLiteral("Normal Superior")});
    // Checked with endsWith because the name and age parts come before the value in the
    // description.
    QVERIFY(QAccessible::queryAccessibleInterface(m_window.get())
                ->text(QAccessible::Description)
                .endsWith(QStringLiteral("Seu Q.I.: 120. Classificação: Normal Superior.")));
}

void TestResultsAccessibility::linksPressLikeAClick_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // Columns are the label's object name, the caption read as the link's name, and the hint read
    // as its description.
    QTest::newRow("mail") << "RUrllabel3"
                          << "fale@example.org"
                          << "Envie um email com sua sugestão, crítica, elogio ou só pra falar "
                             "mesmo!";
    QTest::newRow("personal page") << "RUrllabel4"
                                   << "Página Pessoal"
                                   << "Mais testes, programas, etc.";
    QTest::newRow("geometry program")
        << "RUrllabel2"
        << "Conheça o Geomar"
        << "Geomar: quebra-cabeças de geometria para exercitar a mente.";
    QTest::newRow("logic program") << "RUrllabel1"
                                   << "Conheça o Logimar"
                                   << "Logimar: desafios de lógica para todas as idades.";
}

void TestResultsAccessibility::linksPressLikeAClick()
{
    QFETCH(QString, link);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    auto *label = m_window->findChild<QWidget *>(link);
    QVERIFY(label);
    QAccessibleInterface *item = AccessibleTree::find(m_window.get(), QAccessible::Link, caption);
    QVERIFY(item);
    // The link item must belong to the label widget itself, so pressing it acts on the same object
    // a click does.
    QCOMPARE(item->object(), label);
    QCOMPARE(item->text(QAccessible::Description), hint);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(m_desktop->addresses.size(), 1);
    // An accessible press must do what the click did: record one more address, and the same one.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Lets any events posted by the press action run before the addresses are counted.
    QCoreApplication::processEvents();
    QCOMPARE(m_desktop->addresses.size(), 2);
    QCOMPARE(m_desktop->addresses.at(1), m_desktop->addresses.at(0));
}

void TestResultsAccessibility::decorationIsLeftOut()
{
    const auto shown = AccessibleTree::shownBelow(m_window.get());
    // The casts give the three different control types one common element type, so they fit in a
    // single initializer list.
    for (QWidget *decoration :
         {static_cast<QWidget *>(control<TShape>(*m_window, "Shape1")),
          static_cast<QWidget *>(control<TManyShape>(*m_window, "ManyShape1")),
          static_cast<QWidget *>(control<QFrame>(*m_window, "Bevel1"))}) {
        QAccessibleInterface *item = AccessibleTree::itemOf(m_window.get(), decoration);
        // Each decoration must still have an interface, so its absence below is a real exclusion
        // and not a failed lookup.
        QVERIFY(item);
        QVERIFY2(!shown.contains(item), qPrintable(decoration->objectName()));
    }
}

QTEST_MAIN(TestResultsAccessibility)
#include "tst_accessibility.moc"
