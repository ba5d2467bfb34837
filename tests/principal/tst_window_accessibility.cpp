#include "principal/TTeste.h"

#include "ResultsProbe.h"
#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/Accessibility.h"
#include "controls/TPanel.h"
#include "questions/QuestionArea.h"
#include "support/AccessibleTree.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QTest>

// The test window as a screen reader meets it, from the welcome panel to the
// running test, taken through accessibility actions alone.
class TestWindowAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void welcomePanel();
    void takingTheTestWithoutAMouse();
};

void TestWindowAccessibility::initTestCase()
{
    Fonts::install();
    installAccessibility();
}

void TestWindowAccessibility::welcomePanel()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    using AccessibleTree::find;

    QAccessibleInterface *name = find(&teste, QAccessible::EditableText, QStringLiteral("Nome"));
    QVERIFY(name);
    QVERIFY(name->state().focused);
    const QStringList ages = {"9", "10", "11", "12", "13", "14", "15", "16 ou mais"};
    for (const QString &age : ages) {
        QAccessibleInterface *choice = find(&teste, QAccessible::RadioButton, age);
        QVERIFY2(choice, qPrintable(age));
        QVERIFY(choice->state().checkable);
        QVERIFY(!choice->state().checked);
    }
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Iniciar Teste")));
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Sair")));
    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Fechar")));
    // The chronometer is not on screen yet, and so not read.
    QVERIFY(!find(&teste, QAccessible::StaticText, QStringLiteral("Tempo restante: 45:00")));
}

void TestWindowAccessibility::takingTheTestWithoutAMouse()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    using AccessibleTree::find;

    QAccessibleInterface *age = find(&teste, QAccessible::RadioButton, QStringLiteral("13"));
    QVERIFY(age && age->actionInterface());
    age->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(find(&teste, QAccessible::RadioButton, QStringLiteral("13"))->state().checked);

    QAccessibleInterface *start = find(&teste, QAccessible::Button, QStringLiteral("Iniciar Teste"));
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(control<TPanel>(teste, "PainelOculto")->isHidden());

    UserActions::tick(teste);
    QVERIFY(find(&teste, QAccessible::StaticText, QStringLiteral("Tempo restante: 44:59")));

    // Every question is a named group of radio buttons.
    for (int number = 1; number <= 60; ++number) {
        const QString prefix = QStringLiteral("Questão %1").arg(number);
        const auto groups = AccessibleTree::shownBelow(&teste);
        const auto group = std::find_if(groups.begin(), groups.end(), [&](auto *item) {
            return item->role() == QAccessible::Grouping
                   && item->text(QAccessible::Name) == prefix;
        });
        QVERIFY2(group != groups.end(), qPrintable(prefix));
        int options = 0;
        for (int i = 0; i < (*group)->childCount(); ++i)
            options += (*group)->child(i)->role() == QAccessible::RadioButton ? 1 : 0;
        QVERIFY2(options >= 3, qPrintable(prefix));
    }

    // Answering the first question through its accessible option.
    QAccessibleInterface *batata = find(&teste, QAccessible::RadioButton, QStringLiteral("Batata"));
    QVERIFY(batata);
    batata->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(find(&teste, QAccessible::RadioButton, QStringLiteral("Batata"))->state().checked);

    QVERIFY(find(&teste, QAccessible::Button, QStringLiteral("Finalizar o Teste")));
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
