#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/Accessibility.h"
#include "questions/QuestionBank.h"
#include "questions/SpokenForm.h"
#include "resulta/TResultados.h"
#include "support/AccessibleTree.h"
#include "support/FakeDesktop.h"

#include <QTest>
#include <QTimer>

using AccessibleTree::find;

namespace {

QAccessibleInterface *shownItem(QObject *root, QAccessible::Role role, const QString &name)
{
    return find(root, role, name);
}

bool act(QAccessibleInterface *item, const QString &action)
{
    if (!item || !item->actionInterface() ||
        !item->actionInterface()->actionNames().contains(action))
        return false;
    item->actionInterface()->doAction(action);
    return true;
}

// The radio buttons read inside a question group, in the reader's order.
QList<QAccessibleInterface *> optionsOf(QAccessibleInterface *group)
{
    QList<QAccessibleInterface *> options;
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->role() == QAccessible::RadioButton)
            options.append(group->child(i));
    return options;
}

} // namespace

// A whole test taken the way a screen reader user takes it: every step goes
// through Qt's accessibility interfaces (names, states and actions), never
// through the widgets themselves.
class TestAccessibleRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeTestThroughAccessibility();
};

void TestAccessibleRun::initTestCase()
{
    Fonts::install();
    installAccessibility();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAccessibleRun::wholeTestThroughAccessibility()
{
    FakeDesktop desktop;
    TTeste teste;
    QVERIFY(UserActions::showWindow(teste));
    // Only to know which answer to give: the bank's key, read as data.
    const QuestionBank bank = QuestionBank::shipped();

    // Age 10, whose adjustment is nought: the raw score is the count of right answers.
    QVERIFY(act(shownItem(&teste, QAccessible::RadioButton, QStringLiteral("10")),
                QAccessibleActionInterface::pressAction()));
    QTRY_VERIFY(shownItem(&teste, QAccessible::RadioButton, QStringLiteral("10"))->state().checked);
    QVERIFY(act(shownItem(&teste, QAccessible::Button, QStringLiteral("Iniciar Teste")),
                QAccessibleActionInterface::pressAction()));
    QTRY_VERIFY(!shownItem(&teste, QAccessible::Button, QStringLiteral("Iniciar Teste")));

    // The keyboard is on the first question, which is read with its prompt.
    QAccessibleInterface *first = shownItem(&teste, QAccessible::Grouping, QStringLiteral("Questão 1"));
    QVERIFY(first);
    QVERIFY(first->state().focused);
    QVERIFY(first->text(QAccessible::Description).startsWith(QLatin1String("Qual dos cinco")));

    // The first 20 questions answered right, the other 40 wrong: 20 right
    // answers at age 10 make an IQ of 100.
    for (int number = 1; number <= 60; ++number) {
        const QString title = QStringLiteral("Questão %1").arg(number);
        QAccessibleInterface *group = shownItem(&teste, QAccessible::Grouping, title);
        QVERIFY2(group, qPrintable(title));
        QVERIFY2(!group->text(QAccessible::Description).isEmpty(), qPrintable(title));
        const QList<QAccessibleInterface *> options = optionsOf(group);
        const BankQuestion &q = bank.questions().at(number - 1);
        QCOMPARE(options.size(), q.options.size());
        int key = -1;
        for (int i = 0; i < int(q.options.size()); ++i) {
            if (q.options.at(i).mark == 1)
                key = i;
            // Each option is read by its caption, as spoken, or by what its figure shows.
            const QString name = options.at(i)->text(QAccessible::Name);
            QCOMPARE(name, SpokenForm::option(q, q.options.at(i)));
        }
        QVERIFY(key >= 0);
        const int choice = number <= 20 ? key : (key + 1) % int(options.size());
        // Moving the keyboard focus to an option answers with it.
        QVERIFY2(act(options.at(choice), QAccessibleActionInterface::setFocusAction()),
                 qPrintable(title));
        QTRY_VERIFY2(optionsOf(shownItem(&teste, QAccessible::Grouping, title))
                         .at(choice)
                         ->state()
                         .checked,
                     qPrintable(title));
        QVERIFY(optionsOf(shownItem(&teste, QAccessible::Grouping, title)).at(choice)->state().focused);
    }

    // Finishing: the confirmation is answered Yes by the desktop; the results
    // window is read while its modal run is up, then closed with its "Sair".
    QString iq;
    QTimer reader;
    reader.setInterval(10);
    connect(&reader, &QTimer::timeout, this, [&] {
        auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget());
        if (!results)
            return;
        reader.stop();
        for (QAccessibleInterface *item : AccessibleTree::shownBelow(results)) {
            const QString name = item->text(QAccessible::Name);
            if (item->role() == QAccessible::StaticText && name.startsWith(QLatin1String("Seu Q.I.: ")))
                iq = name.mid(10);
        }
        act(shownItem(results, QAccessible::Button, QStringLiteral("Sair")),
            QAccessibleActionInterface::pressAction());
    });
    reader.start();
    QVERIFY(act(shownItem(&teste, QAccessible::Button, QStringLiteral("Finalizar o Teste")),
                QAccessibleActionInterface::pressAction()));
    QTRY_VERIFY(teste.concluded());
    QTRY_COMPARE(desktop.terminateRequests, 1);
    QCOMPARE(iq, QStringLiteral("100"));
}

QTEST_MAIN(TestAccessibleRun)
#include "tst_accessible_run.moc"
