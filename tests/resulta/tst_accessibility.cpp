#include "resulta/TResultados.h"

#include "Gpshape/TManyShape.h"
#include "app/Fonts.h"
#include "controls/Accessibility.h"
#include "controls/TShape.h"
#include "resulta/Scoring.h"
#include "support/AccessibleTree.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QTest>

#include <memory>

// The results window as a screen reader finds it: the user's values, the
// highlighted classification row, the links and the ways out.
class TestResultsAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filledWindow_data();
    void filledWindow();
    void highlightNamesTheBand_data();
    void highlightNamesTheBand();
    void plusTenRenamesValueAndBand();
    void linksPressLikeAClick_data();
    void linksPressLikeAClick();
    void decorationIsLeftOut();

private:
    QStringList bandNames() const;

    std::unique_ptr<FakeDesktop> m_desktop;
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
    m_window->setName(QStringLiteral("Ana <b>Souza</b>"));
    m_window->setAgeText(Scoring::ageText(16));
    m_window->setIqText(QStringLiteral("104"));
    m_window->setHighlightTop(*Scoring::highlightRowTop(104));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestResultsAccessibility::cleanup()
{
    m_window.reset();
    m_desktop.reset();
}

// Names of the shown items that tell the classification.
QStringList TestResultsAccessibility::bandNames() const
{
    QStringList names;
    for (QAccessibleInterface *item : AccessibleTree::shownBelow(m_window.get()))
        if (item->text(QAccessible::Name).startsWith(QStringLiteral("Classificação: ")))
            names.append(item->text(QAccessible::Name));
    return names;
}

void TestResultsAccessibility::filledWindow_data()
{
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("title") << QAccessible::StaticText << "Resultados";
    QTest::newRow("name, as typed") << QAccessible::StaticText << "Nome: Ana <b>Souza</b>";
    QTest::newRow("age") << QAccessible::StaticText << "Idade: 16 ou mais";
    QTest::newRow("IQ") << QAccessible::StaticText << "Seu Q.I.: 104";
    QTest::newRow("band") << QAccessible::Graphic << "Classificação: Normal";
    QTest::newRow("band row") << QAccessible::StaticText << "Normal";
    QTest::newRow("exit") << QAccessible::Button << "Sair";
    QTest::newRow("close button") << QAccessible::Button << "Fechar";
    QTest::newRow("signature") << QAccessible::StaticText << "Moxel";
}

void TestResultsAccessibility::filledWindow()
{
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Resultados"));
    QVERIFY2(AccessibleTree::find(m_window.get(), role, name), qPrintable(name));
}

void TestResultsAccessibility::highlightNamesTheBand_data()
{
    QTest::addColumn<int>("iq");
    QTest::addColumn<QString>("band");
    QTest::newRow("70") << 70 << "Muito Inferior";
    QTest::newRow("71") << 71 << "Inferior";
    QTest::newRow("90") << 90 << "Normal Inferior";
    QTest::newRow("91") << 91 << "Normal";
    QTest::newRow("111") << 111 << "Normal Superior";
    QTest::newRow("130") << 130 << "Superior";
    QTest::newRow("200") << 200 << "Muito Superior";
}

void TestResultsAccessibility::highlightNamesTheBand()
{
    QFETCH(int, iq);
    QFETCH(QString, band);
    m_window->setHighlightTop(*Scoring::highlightRowTop(iq));
    QCOMPARE(bandNames(), QStringList{QStringLiteral("Classificação: ") + band});
}

void TestResultsAccessibility::plusTenRenamesValueAndBand()
{
    m_window->setIqText(QStringLiteral("110"));
    for (QChar key : QStringLiteral("maisdezpontos\r"))
        m_window->FormKeyPress(key);
    QVERIFY(AccessibleTree::find(m_window.get(), QAccessible::StaticText,
                                 QStringLiteral("Seu Q.I.: 120")));
    QCOMPARE(bandNames(), QStringList{QStringLiteral("Classificação: Normal Superior")});
}

void TestResultsAccessibility::linksPressLikeAClick_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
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
    QCOMPARE(item->object(), label);
    QCOMPARE(item->text(QAccessible::Description), hint);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(m_desktop->addresses.size(), 1);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(m_desktop->addresses.size(), 2);
    QCOMPARE(m_desktop->addresses.at(1), m_desktop->addresses.at(0));
}

void TestResultsAccessibility::decorationIsLeftOut()
{
    const auto shown = AccessibleTree::shownBelow(m_window.get());
    for (QWidget *decoration :
         {static_cast<QWidget *>(control<TShape>(*m_window, "Shape1")),
          static_cast<QWidget *>(control<TManyShape>(*m_window, "ManyShape1"))}) {
        QAccessibleInterface *item = AccessibleTree::itemOf(m_window.get(), decoration);
        QVERIFY(item);
        QVERIFY2(!shown.contains(item), qPrintable(decoration->objectName()));
    }
}

QTEST_MAIN(TestResultsAccessibility)
#include "tst_accessibility.moc"
