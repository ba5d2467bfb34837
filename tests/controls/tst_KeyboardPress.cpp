#include "RUrllabel/TRUrllabel.h"
#include "controls/LabelButton.h"
#include "controls/TLMDShapeButton.h"
#include "controls/TLMDSpeedButton.h"
#include "controls/PanelButton.h"
#include "support/Activate.h"
#include "support/FakeDesktop.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A window holding an edit, the control under test and another edit, so that
// the keyboard has somewhere to come from and to go to.
struct Stage
{
    FakeDesktop desktop; // takes the link's addresses; outlives the window
    QWidget window;
    QLineEdit *before = nullptr;
    QWidget *control = nullptr;
    QLineEdit *after = nullptr;
    std::function<int()> presses; // how often the control acted

    bool show()
    {
        window.show();
        return activate(&window);
    }
};

using Build = std::function<void(Stage &)>;

void place(Stage &stage, QWidget *control, QSize size)
{
    auto *layout = new QVBoxLayout(&stage.window);
    stage.before = new QLineEdit(&stage.window);
    stage.after = new QLineEdit(&stage.window);
    control->setFixedSize(size);
    layout->addWidget(stage.before);
    layout->addWidget(control);
    layout->addWidget(stage.after);
    QWidget::setTabOrder(stage.before, control);
    QWidget::setTabOrder(control, stage.after);
    stage.control = control;
}

Build shapeButton(TLMDShapeButton::Shape shape)
{
    return [shape](Stage &stage) {
        auto *button = new TLMDShapeButton(&stage.window);
        button->setShape(shape);
        button->setText(QStringLiteral("Sair"));
        button->setFaceColor(QColor(0, 61, 121));
        button->setHotColor(QColor(0, 84, 168));
        button->setTextColor(Qt::white);
        place(stage, button, shape == TLMDShapeButton::Ellipse ? QSize(185, 49) : QSize(140, 31));
        auto spy = std::make_shared<QSignalSpy>(button, &TLMDShapeButton::clicked);
        stage.presses = [spy] { return int(spy->count()); };
    };
}

Build speedButton()
{
    return [](Stage &stage) {
        auto *button = new TLMDSpeedButton(&stage.window);
        button->setColor(QColor(0, 61, 121));
        place(stage, button, QSize(12, 11));
        auto spy = std::make_shared<QSignalSpy>(button, &TLMDSpeedButton::clicked);
        stage.presses = [spy] { return int(spy->count()); };
    };
}

Build link()
{
    return [](Stage &stage) {
        auto *label = new TRUrllabel(QStringLiteral("Página Pessoal"), &stage.window);
        label->setURL(QStringLiteral("example.org"));
        place(stage, label, QSize(90, 13));
        stage.presses = [&stage] { return int(stage.desktop.addresses.size()); };
    };
}

// The chronometer's panel, which hides it.
Build panel()
{
    return [](Stage &stage) {
        auto *panel = new PanelButton(&stage.window);
        panel->setFocusPolicy(Qt::TabFocus);
        panel->setBevel(TPanel::Lowered);
        place(stage, panel, QSize(140, 49));
        auto spy = std::make_shared<QSignalSpy>(panel, &PanelButton::clicked);
        stage.presses = [spy] { return int(spy->count()); };
    };
}

// A caption that acts, as the one that shows the chronometer again.
Build caption()
{
    return [](Stage &stage) {
        auto *label = new LabelButton(QStringLiteral("Clique aqui"), &stage.window);
        label->setFocusPolicy(Qt::TabFocus);
        place(stage, label, QSize(132, 20));
        auto spy = std::make_shared<QSignalSpy>(label, &LabelButton::clicked);
        stage.presses = [spy] { return int(spy->count()); };
    };
}

} // namespace

// The button-like controls of both windows, taken with the keyboard alone.
class TestKeyboardPress : public QObject
{
    Q_OBJECT

private slots:
    void tabAndShiftTabReachIt_data() { controls(); }
    void tabAndShiftTabReachIt();
    void aClickDoesNotTakeTheFocus_data() { controls(); }
    void aClickDoesNotTakeTheFocus();
    void spacePressesOnceOnRelease_data() { controls(); }
    void spacePressesOnceOnRelease();
    void otherKeysPressNothing_data() { controls(); }
    void otherKeysPressNothing();
    void focusLeavingDropsAHeldSpace_data() { controls(); }
    void focusLeavingDropsAHeldSpace();
    void focusIsMarked_data() { controls(); }
    void focusIsMarked();

private:
    void controls();
    std::unique_ptr<Stage> shownStage();
};

void TestKeyboardPress::controls()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("rectangle button") << shapeButton(TLMDShapeButton::Rectangle);
    QTest::newRow("ellipse button") << shapeButton(TLMDShapeButton::Ellipse);
    QTest::newRow("close button") << speedButton();
    QTest::newRow("link") << link();
    QTest::newRow("panel") << panel();
    QTest::newRow("caption") << caption();
}

// The current row's control in its window, shown and active; null if the
// window never became active.
std::unique_ptr<Stage> TestKeyboardPress::shownStage()
{
    QFETCH(Build, build);
    auto stage = std::make_unique<Stage>();
    build(*stage);
    if (!stage->show())
        return nullptr;
    return stage;
}

void TestKeyboardPress::tabAndShiftTabReachIt()
{
    const auto stage = shownStage();
    QVERIFY(stage);
    stage->before->setFocus();
    QTest::keyClick(stage->before, Qt::Key_Tab);
    QVERIFY(stage->control->hasFocus());
    QTest::keyClick(stage->control, Qt::Key_Tab);
    QVERIFY(stage->after->hasFocus());
    QTest::keyClick(stage->after, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(stage->control->hasFocus());
    QCOMPARE(stage->presses(), 0);
}

void TestKeyboardPress::aClickDoesNotTakeTheFocus()
{
    const auto stage = shownStage();
    QVERIFY(stage);
    stage->before->setFocus();
    QTest::mouseClick(stage->control, Qt::LeftButton, {}, stage->control->rect().center());
    QVERIFY(stage->before->hasFocus());
    QCOMPARE(stage->presses(), 1);
}

void TestKeyboardPress::spacePressesOnceOnRelease()
{
    const auto stage = shownStage();
    QVERIFY(stage);
    stage->control->setFocus(Qt::TabFocusReason);
    QTest::keyPress(stage->control, Qt::Key_Space);
    QCOMPARE(stage->presses(), 0);
    // A held key repeats its press and release; only the real release counts.
    QTest::simulateEvent(stage->control, true, Qt::Key_Space, {}, QStringLiteral(" "), true);
    QTest::simulateEvent(stage->control, false, Qt::Key_Space, {}, QStringLiteral(" "), true);
    QCOMPARE(stage->presses(), 0);
    QTest::keyRelease(stage->control, Qt::Key_Space);
    QCOMPARE(stage->presses(), 1);
    // A release without its press (the press went to another control) does nothing.
    QTest::keyRelease(stage->control, Qt::Key_Space);
    QCOMPARE(stage->presses(), 1);
    QTest::keyClick(stage->control, Qt::Key_Space);
    QCOMPARE(stage->presses(), 2);
}

void TestKeyboardPress::otherKeysPressNothing()
{
    const auto stage = shownStage();
    QVERIFY(stage);
    stage->control->setFocus(Qt::TabFocusReason);
    // Enter belongs to the typed codes of the windows, never to a control,
    // and the arrows do not walk the focus on as they do between Qt's buttons.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_A, Qt::Key_Right, Qt::Key_Left,
                        Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(stage->control, key);
    QTest::keyClick(stage->control, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(stage->presses(), 0);
    QVERIFY(stage->control->hasFocus());
}

void TestKeyboardPress::focusLeavingDropsAHeldSpace()
{
    const auto stage = shownStage();
    QVERIFY(stage);
    stage->control->setFocus(Qt::TabFocusReason);
    QTest::keyPress(stage->control, Qt::Key_Space);
    stage->after->setFocus(Qt::TabFocusReason);
    stage->control->setFocus(Qt::TabFocusReason);
    QTest::keyRelease(stage->control, Qt::Key_Space);
    QCOMPARE(stage->presses(), 0);
}

void TestKeyboardPress::focusIsMarked()
{
    const auto stage = shownStage();
    QVERIFY(stage);
    stage->before->setFocus();
    const QImage plain = stage->control->grab().toImage();
    stage->control->setFocus(Qt::TabFocusReason);
    const QImage marked = stage->control->grab().toImage();
    QCOMPARE(marked.size(), plain.size());
    // The mark is a dotted frame: a good number of pixels change, spread
    // over at least two rows and two columns.
    int changed = 0;
    QRect where;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                ++changed;
                where |= QRect(x, y, 1, 1);
            }
    QVERIFY2(changed >= 8, qPrintable(QString::number(changed)));
    QVERIFY(where.width() >= 6 && where.height() >= 6);
    stage->after->setFocus();
    QCOMPARE(stage->control->grab().toImage(), plain);
}

QTEST_MAIN(TestKeyboardPress)
#include "tst_KeyboardPress.moc"
