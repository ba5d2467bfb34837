/*
 * Checks the program's custom controls through the accessibility tree a screen reader walks: role,
 * name, description, visibility, focus, checked state and the press action. init builds a fresh
 * window of named controls before each test and shows it, and cleanup destroys it, so nothing one
 * test changes reaches the next. item looks a control up by object name through
 * AccessibleTree::itemOf, which gives null for controls left out as decoration.
 * installAccessibility is called once in initTestCase, before any interface is queried.
 */
#include "controls/Accessibility.h"
#include "controls/EffectLabelButton.h"
#include "controls/LabelButton.h"
#include "controls/PanelButton.h"
#include "controls/TFlatEdit.h"
#include "controls/TFlatHintWindow.h"
#include "controls/TFlatRadioButton.h"
#include "controls/TImage.h"
#include "controls/TLMDFill.h"
#include "controls/TLMDLabel.h"
#include "controls/TLMDLabelFill.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"
#include "support/AccessibleTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A control this folder does not know, that gives its own face by type, as
// the question panels and the shapes do.
class Dial : public QWidget, public AccessibleControl
{
public:
    using QWidget::QWidget;

    // The Dial role is what controlOfAnUpperFolderGivesItsOwnFace expects, which shows the
    // interface comes from this override and not from one chosen for a known control class.
    QAccessibleInterface *createAccessibleInterface() override
    {
        return new Accessible::Button(this, QAccessible::Dial);
    }
};

} // namespace

// The custom controls as a screen reader finds them in a window.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Called once, before init builds the first window, so every interface queried later is made
    // with the program's accessibility support already installed.
    void initTestCase() { installAccessibility(); }
    void init();
    // Destroys the window and all its child controls after each test, so a changed focus policy, a
    // hidden widget, a checked choice or an added control never leaks into the next test.
    void cleanup() { m_window.reset(); }
    void roleNameAndDescription_data();
    void roleNameAndDescription();
    void decorationIsLeftOut_data();
    void decorationIsLeftOut();
    void captionRepeatingTheWindowTitleIsLeftOut();
    void nameFollowsTheText();
    void controlOfAnUpperFolderGivesItsOwnFace();
    void hiddenControlsAreNotFocusable_data();
    void hiddenControlsAreNotFocusable();
    void panelTakingTheKeyboardIsPressed();
    void captionTakingTheKeyboardStaysACaption();
    void choicesAreRadioButtonsWithTheirCheckedState();
    void pressClicks_data();
    void pressClicks();
    void pressingTheCheckedChoiceKeepsIt();
    void disabledButtonsOfferNoPress();
    void hintWindowIsATooltip();
    void glyphButtonNameFollowsItsHint();

private:
    // Creates a control of type T as a child of the current window and names it, so tests find it
    // later with findChild and item. The window owns it and deletes it in cleanup.
    template <typename T> T *add(const char *name)
    {
        auto *control = new T(m_window.get());
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }
    // Gives the control's interface as it stands in the window's tree, not its own interface;
    // decoration yields null here, as decorationIsLeftOut shows.
    QAccessibleInterface *item(const QString &name) const
    {
        return AccessibleTree::itemOf(m_window.get(), m_window->findChild<QWidget *>(name));
    }

    // Null between tests; reset to a new window in init and back to null in cleanup.
    std::unique_ptr<QWidget> m_window;
};

// Each name, text, hint and accessible name set here is what the rows below compare against; for
// example, "start" must read as a Button named "Iniciar Teste" and described as "Começa o teste".
void TestAccessibility::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 300);

    auto *start = add<TLMDShapeButton>("start");
    start->setText(QStringLiteral("Iniciar Teste"));
    start->setToolTip(QStringLiteral("Começa o teste"));
    add<TLMDSpeedButton>("close")->setToolTip(QStringLiteral("Fechar"));
    add<TFlatRadioButton>("age16")->setText(QStringLiteral("16 ou mais"));
    add<TFlatRadioButton>("age15")->setText(QStringLiteral("15"));
    add<TLMDLabel>("clock")->setText(QStringLiteral("45:00"));
    auto *named = add<TLMDLabel>("namedClock");
    named->setText(QStringLiteral("44:59"));
    named->setAccessibleName(QStringLiteral("Tempo restante: 44:59"));
    add<TLMDLabelFill>("signature")->setText(QStringLiteral("Moxel"));
    add<TLMDFill>("title")->setText(QStringLiteral("Raciomar"));
    add<TLMDFill>("strip");
    add<TShape>("line");
    add<TLabel>("emptyCaption");
    // Size zero is what makes "dot" decoration; "icon" keeps its default size and stays in the
    // tree.
    add<TImage>("dot")->resize(0, 0);
    add<TImage>("namedDot")->setAccessibleName(QStringLiteral("Ponto"));
    // Resized on a separate line because setAccessibleName returns nothing to chain on; the test
    // expects a given name not to keep a picture of no size out of decoration.
    m_window->findChild<QWidget *>(QStringLiteral("namedDot"))->resize(0, 0);
    add<TShape>("bar")->setAccessibleName(QStringLiteral("Classificação: Normal"));
    add<TImage>("icon")->setAccessibleName(QStringLiteral("Ícone do programa"));
    add<EffectLabelButton>("pressedClock")->setText(QStringLiteral("44:58"));
    add<TPanel>("panel")->setAccessibleName(QStringLiteral("Painel"));
    // Given no focus policy, as the form gives it one.
    auto *clock = add<PanelButton>("clockPanel");
    // With NoFocus the panel offers no press action until panelTakingTheKeyboardIsPressed gives it
    // TabFocus.
    clock->setFocusPolicy(Qt::NoFocus);
    clock->setAccessibleName(QStringLiteral("Cronômetro"));
    clock->setToolTip(QStringLiteral("Clique aqui para ocultar o cronômetro."));
    add<TLabel>("caption")->setText(QStringLiteral("Tempo Restante:"));
    auto *copy = add<LabelButton>("copy");
    copy->setText(QStringLiteral("Copiar resultado"));
    copy->setToolTip(QStringLiteral("Copia o resultado como texto"));
    // TabFocus makes this caption reachable from the keyboard and read as a Button, unlike the
    // plain TLabel "caption", which stays StaticText whatever its focus policy.
    copy->setFocusPolicy(Qt::TabFocus);
    add<TFlatEdit>("name")->setAccessibleName(QStringLiteral("Nome"));

    // Shown and exposed before any test, because hidden controls report invisible and not
    // focusable, and the tests compare against the shown state.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Each row gives an object name, the role, name and description expected for it; an empty
// description means the control exposes none, as "age16", which has text but no hint.
void TestAccessibility::roleNameAndDescription_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("shape button") << "start" << QAccessible::Button << "Iniciar Teste"
                                  << "Começa o teste";
    // Qt's button interface also reads the hint as the description.
    QTest::newRow("glyph button, named by its hint") << "close" << QAccessible::Button << "Fechar"
                                                     << "Fechar";
    QTest::newRow("flat radio button") << "age16" << QAccessible::RadioButton << "16 ou mais"
                                       << "";
    QTest::newRow("effect label") << "clock" << QAccessible::StaticText << "45:00"
                                  << "";
    QTest::newRow("effect label that is pressed")
        << "pressedClock" << QAccessible::StaticText << "44:58"
        << "";
    QTest::newRow("effect label with a name")
        << "namedClock" << QAccessible::StaticText << "Tempo restante: 44:59"
        << "";
    QTest::newRow("fitting effect label") << "signature" << QAccessible::StaticText << "Moxel"
                                          << "";
    QTest::newRow("gradient strip with a caption")
        << "title" << QAccessible::StaticText << "Raciomar"
        << "";
    QTest::newRow("shape with a meaning")
        << "bar" << QAccessible::Graphic << "Classificação: Normal"
        << "";
    QTest::newRow("picture") << "icon" << QAccessible::Graphic << "Ícone do programa"
                             << "";
    QTest::newRow("panel") << "panel" << QAccessible::Grouping << "Painel"
                           << "";
    // A PanelButton with NoFocus still reads as Grouping, yet its hint becomes the description
    // just as it does for the buttons.
    QTest::newRow("panel that is pressed")
        << "clockPanel" << QAccessible::Grouping << "Cronômetro"
        << "Clique aqui para ocultar o cronômetro.";
    QTest::newRow("label") << "caption" << QAccessible::StaticText << "Tempo Restante:"
                           << "";
    QTest::newRow("label that is pressed") << "copy" << QAccessible::Button << "Copiar resultado"
                                           << "Copia o resultado como texto";
    QTest::newRow("flat edit") << "name" << QAccessible::EditableText << "Nome"
                               << "";
}

void TestAccessibility::roleNameAndDescription()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QAccessibleInterface *found = item(object);
    QVERIFY(found);
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Name), name);
    QCOMPARE(found->text(QAccessible::Description), description);
    QVERIFY(!found->state().invisible);
    // A search of the whole tree by the role and name a reader hears must land on this same
    // interface, not on another control.
    QCOMPARE(AccessibleTree::find(m_window.get(), role, name), found);
}

void TestAccessibility::decorationIsLeftOut_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("gradient strip without a caption") << "strip";
    QTest::newRow("shape without a name") << "line";
    QTest::newRow("label without text") << "emptyCaption";
    QTest::newRow("picture of no size") << "dot";
    QTest::newRow("named picture of no size") << "namedDot";
}

// Decoration is on screen but not in the tree a reader walks.
void TestAccessibility::decorationIsLeftOut()
{
    QFETCH(QString, object);
    auto *widget = m_window->findChild<QWidget *>(object);
    QVERIFY(widget->isVisible());
    // The control still has an interface of its own, reached directly rather than through the
    // tree, and that interface marks itself as decoration and invisible.
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(own);
    QVERIFY(Accessible::isDecoration(own));
    QVERIFY(own->state().invisible);
    QVERIFY(!item(object));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    // The window's interface does not count it among its children, so a reader walking down from
    // the window never meets it.
    QCOMPARE(window->indexOfChild(own), -1);
}

void TestAccessibility::captionRepeatingTheWindowTitleIsLeftOut()
{
    // The title now matches the "title" fill's caption, and that repeat is what drops the fill
    // from the tree.
    m_window->setWindowTitle(QStringLiteral("Raciomar"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window.get())->text(QAccessible::Name),
             QStringLiteral("Raciomar"));
    QVERIFY(!item(QStringLiteral("title")));
    // Other captions stay.
    QVERIFY(item(QStringLiteral("signature")));
}

void TestAccessibility::nameFollowsTheText()
{
    auto *clock = m_window->findChild<TLMDLabel *>(QStringLiteral("clock"));
    QAccessibleInterface *found = item(QStringLiteral("clock"));
    QVERIFY(found);
    // The same interface object is asked again after the text changes, so the name must follow the
    // control's current text rather than the text it had when the interface was made.
    clock->setText(QStringLiteral("44:59"));
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("44:59"));

    // A strip without a caption is decoration until it has one.
    auto *strip = m_window->findChild<TLMDFill *>(QStringLiteral("strip"));
    QVERIFY(!item(QStringLiteral("strip")));
    // Giving the strip a caption turns it from decoration into a visible item with that name,
    // without rebuilding the window.
    strip->setText(QStringLiteral("Resultados"));
    QAccessibleInterface *stripItem = item(QStringLiteral("strip"));
    QVERIFY(stripItem);
    QVERIFY(!stripItem->state().invisible);
    QCOMPARE(stripItem->text(QAccessible::Name), QStringLiteral("Resultados"));
}

void TestAccessibility::controlOfAnUpperFolderGivesItsOwnFace()
{
    // Added after init showed the window, so it must be shown by hand; a child created under a
    // visible parent stays hidden until then.
    auto *dial = add<Dial>("dial");
    dial->setAccessibleName(QStringLiteral("Volume"));
    dial->show();
    QAccessibleInterface *found = item(QStringLiteral("dial"));
    QVERIFY(found);
    QCOMPARE(found->role(), QAccessible::Dial);
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("Volume"));
}

void TestAccessibility::hiddenControlsAreNotFocusable_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("shape button") << "start";
    QTest::newRow("glyph button") << "close";
    QTest::newRow("flat radio button") << "age16";
    QTest::newRow("panel that is pressed") << "clockPanel";
    QTest::newRow("label that is pressed") << "copy";
}

void TestAccessibility::hiddenControlsAreNotFocusable()
{
    QFETCH(QString, object);
    auto *widget = m_window->findChild<QWidget *>(object);
    // TabFocus is forced first, because "clockPanel" is made with NoFocus and would not report
    // focusable at all.
    widget->setFocusPolicy(Qt::TabFocus);
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(found->state().focusable);
    QVERIFY(!found->state().invisible);
    // Hiding turns focusable off and invisible on, and showing turns focusable back on, so the
    // state must be worked out from the widget each time it is asked.
    widget->hide();
    QVERIFY(found->state().invisible);
    QVERIFY(!found->state().focusable);
    widget->show();
    QVERIFY(found->state().focusable);
}

// Until it takes the keyboard a panel offers no press; then it is pressed by
// the reader's action and by Space, and shows the focus.
void TestAccessibility::panelTakingTheKeyboardIsPressed()
{
    const QString object = QStringLiteral("clockPanel");
    auto *widget = m_window->findChild<QWidget *>(object);
    // Uses the string form of SIGNAL because the widget is found only as a plain QWidget, with no
    // typed signal to point at.
    QSignalSpy clicks(widget, SIGNAL(clicked()));
    QAccessibleInterface *found = item(object);
    QVERIFY(found);
    QVERIFY(!found->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // A press forced while the action is not offered must do nothing, even after the event loop
    // runs.
    found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(clicks.size(), 0);

    // TabFocus alone turns on the press action; the role stays Grouping.
    widget->setFocusPolicy(Qt::TabFocus);
    QCOMPARE(found->role(), QAccessible::Grouping);
    QCOMPARE(found->actionInterface()->actionNames().value(0),
             QAccessibleActionInterface::pressAction());
    found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(clicks.size(), 1);

    // Waits for the window to be active so setFocus takes effect; the two grabs must then differ,
    // which shows the focus is drawn.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const QImage unfocused = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    QVERIFY(widget->grab().toImage() != unfocused);
    QTest::keyPress(widget, Qt::Key_Space);
    QCOMPARE(clicks.size(), 1); // on release, as a button
    QTest::keyRelease(widget, Qt::Key_Space);
    QCOMPARE(clicks.size(), 2);
    // Return does not click: of these keys, only the release of Space acts.
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(clicks.size(), 2);
}

// A plain caption is never pressed, whatever its focus policy: a caption
// that acts is a LabelButton.
void TestAccessibility::captionTakingTheKeyboardStaysACaption()
{
    m_window->findChild<QWidget *>(QStringLiteral("caption"))->setFocusPolicy(Qt::TabFocus);
    QAccessibleInterface *found = item(QStringLiteral("caption"));
    QVERIFY(found);
    QCOMPARE(found->role(), QAccessible::StaticText);
    // A missing action interface counts as offering no press, so either form passes.
    QVERIFY(!found->actionInterface() || !found->actionInterface()->actionNames().contains(
                                             QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::choicesAreRadioButtonsWithTheirCheckedState()
{
    auto *age15 = m_window->findChild<TFlatRadioButton *>(QStringLiteral("age15"));
    auto *age16 = m_window->findChild<TFlatRadioButton *>(QStringLiteral("age16"));
    QAccessibleInterface *item15 = item(QStringLiteral("age15"));
    QAccessibleInterface *item16 = item(QStringLiteral("age16"));
    QVERIFY(item15 && item16);
    QCOMPARE(item15->role(), QAccessible::RadioButton);
    QVERIFY(item15->state().checkable);
    QVERIFY(!item15->state().checked);

    // Clicking one choice unchecks the other, as radio buttons in one group do, and each interface
    // reports the new state at once.
    age15->click();
    QVERIFY(item15->state().checked);
    QVERIFY(!item16->state().checked);
    age16->click();
    QVERIFY(!item15->state().checked);
    QVERIFY(item16->state().checked);
}

// Only controls that offer press from the start; "clockPanel" is left out because it needs
// TabFocus first.
void TestAccessibility::pressClicks_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("shape button") << "start";
    QTest::newRow("glyph button") << "close";
    QTest::newRow("label that is pressed") << "copy";
}

void TestAccessibility::pressClicks()
{
    QFETCH(QString, object);
    QObject *button = m_window->findChild<QWidget *>(object);
    QSignalSpy clicks(button, SIGNAL(clicked()));
    QAccessibleActionInterface *actions = item(object)->actionInterface();
    QVERIFY(actions);
    // Press must sit at index 0 of the action names.
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    actions->doAction(QAccessibleActionInterface::pressAction());
    // The click waits for the event loop, so that the reader's call returns
    // first; Qt shows the button down for a moment before it clicks.
    QCOMPARE(clicks.size(), 0);
    // QTRY_COMPARE keeps running the event loop until its timeout, long enough for the delayed
    // click to arrive.
    QTRY_COMPARE(clicks.size(), 1);
}

void TestAccessibility::pressingTheCheckedChoiceKeepsIt()
{
    auto *age16 = m_window->findChild<TFlatRadioButton *>(QStringLiteral("age16"));
    QAccessibleInterface *found = item(QStringLiteral("age16"));
    QAccessibleActionInterface *actions = found->actionInterface();
    // No toggle action is offered, so a reader cannot uncheck a choice by acting on it.
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // Two presses in a row: the second lands on an already checked choice and must leave it
    // checked.
    for (int press = 0; press < 2; ++press) {
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QVERIFY(age16->isChecked());
        QVERIFY(found->state().checked);
    }
}

void TestAccessibility::disabledButtonsOfferNoPress()
{
    auto *start = m_window->findChild<TLMDShapeButton *>(QStringLiteral("start"));
    QSignalSpy clicks(start, &TLMDShapeButton::clicked);
    // Disabled after init; the same button then reports disabled, drops press from its actions and
    // ignores a press that is forced anyway.
    start->setEnabled(false);
    QAccessibleInterface *found = item(QStringLiteral("start"));
    QVERIFY(found->state().disabled);
    QVERIFY(!found->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(clicks.size(), 0);
}

void TestAccessibility::hintWindowIsATooltip()
{
    // A hint window made on its own, outside the test window, so its interface is queried directly
    // and not through item.
    TFlatHintWindow hint;
    hint.setText(QStringLiteral("Sai do programa"));
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(&hint);
    QVERIFY(found);
    QCOMPARE(found->role(), QAccessible::ToolTip);
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("Sai do programa"));
}

void TestAccessibility::glyphButtonNameFollowsItsHint()
{
    auto *close = m_window->findChild<TLMDSpeedButton *>(QStringLiteral("close"));
    QAccessibleInterface *found = item(QStringLiteral("close"));
    // No accessible name was set on "close", so its name follows each new hint.
    close->setToolTip(QStringLiteral("Fechar o programa"));
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("Fechar o programa"));

    // A name given by hand outlives any later hint.
    close->setAccessibleName(QStringLiteral("Sair"));
    // Changing the hint after a name was set leaves the name as it was.
    close->setToolTip(QStringLiteral("Fechar"));
    QCOMPARE(found->text(QAccessible::Name), QStringLiteral("Sair"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
