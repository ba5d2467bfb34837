/*
 * Checks BorderlessFrame, built on a window from a strip widget and a close control. It keeps the
 * system border but removes the title bar and its buttons, locks the window size and centres the
 * window when first shown. Left presses in the drag zone, from the window's top to the row under
 * the strip and outside the close control, are taken by the frame instead of any widget. The
 * window then follows the mouse until release. Fixture builds overlapping children, and MouseLog's
 * event filters record which widgets saw presses, releases and context menus, showing whether the
 * frame swallowed an event.
 */
#include "frame/BorderlessFrame.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Names the controls, in order, that a mouse event reached.
class MouseLog : public QObject
{
public:
    // An event filter sees each event before its widget, so a press is logged even when the widget
    // ignores it; if the press then propagates to the parent, the parent logs it too.
    void watch(QWidget *widget) { widget->installEventFilter(this); }
    QStringList pressed;
    QStringList released;
    QStringList menus;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            pressed << watched->objectName();
        else if (event->type() == QEvent::MouseButtonRelease)
            released << watched->objectName();
        else if (event->type() == QEvent::ContextMenu)
            menus << watched->objectName();
        // Returns false so logging never changes where events go.
        return false;
    }
};

// A window laid out like the program's: a control right under an 18-pixel
// strip, a big title label lying over the strip's lower rows and below them,
// and the close button in its panel at the strip's right end.
struct Fixture
{
    // With closeIsButton false, the close control is a plain QWidget that ignores presses, so they
    // travel up through its parents.
    explicit Fixture(bool closeIsButton = true)
    {
        window.setObjectName(QStringLiteral("window"));
        window.setWindowTitle(QStringLiteral("Raciomar"));
        window.resize(300, 200);
        window.move(120, 90);

        // Creation order sets stacking: later siblings lie above earlier ones. The caption,
        // spanning y 8..37, lies over the strip's lower rows and over the top of below.
        below = named(new QWidget(&window), "below", QRect(0, 18, 300, 182));
        strip = named(new QWidget(&window), "strip", QRect(0, 0, 300, 18));
        caption = named(new QLabel(QStringLiteral("Raciomar"), &window), "caption",
                        QRect(60, 8, 120, 30));
        holder = named(new QWidget(&window), "holder", QRect(283, 3, 12, 11));
        close = named(closeIsButton ? new QPushButton(holder) : new QWidget(holder), "close",
                      QRect(0, 0, 12, 11));
        for (QWidget *widget : {&window, below, strip, caption, holder, close})
            log.watch(widget);

        // The frame is made after every child exists and is watched, so the log sees whatever the
        // frame lets through.
        frame = new BorderlessFrame(&window, strip, close);
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    static QWidget *named(QWidget *widget, const char *name, QRect geometry)
    {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
        return widget;
    }

    // The handle exists once the widget has a native window, which show() creates.
    QWindow *handle() const { return window.windowHandle(); }

    QWidget window;
    QWidget *below;
    QWidget *strip;
    QWidget *caption;
    QWidget *holder;
    QWidget *close;
    BorderlessFrame *frame;
    MouseLog log;
};

} // namespace

class TestBorderlessFrame : public QObject
{
    Q_OBJECT

private slots:
    void windowHasBorderWithoutTitle_data();
    void windowHasBorderWithoutTitle();
    void limitIsFirstRowUnderStrip();
    void pressesAboveLimitDrag_data();
    void pressesAboveLimitDrag();
    void dragFollowsMouseUntilRelease();
    void closeControlNeverDrags_data();
    void closeControlNeverDrags();
    void pressHeldBelowKeepsItsRelease();
    void doubleClickInZoneReachesNoControl();
};

void TestBorderlessFrame::windowHasBorderWithoutTitle_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("window") << false << false;
    QTest::newRow("dialog") << true << false;
    QTest::newRow("window already shown") << false << true;
}

void TestBorderlessFrame::windowHasBorderWithoutTitle()
{
    QFETCH(bool, dialog);
    QFETCH(bool, shownBefore);

    QWidget owner;
    // A dialog gets owner as its parent; the plain window is top-level with none.
    std::unique_ptr<QWidget> window;
    if (dialog)
        window = std::make_unique<QDialog>(&owner);
    else
        window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Resultados"));
    window->resize(687, 300);
    window->move(150, 120);
    auto *strip = new QWidget(window.get());
    strip->setGeometry(0, 0, 687, 18);
    auto *close = new QPushButton(strip);
    // Covers attaching the frame to a window that is already on screen.
    if (shownBefore) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    new BorderlessFrame(window.get(), strip, close);

    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(window->windowType(), dialog ? Qt::Dialog : Qt::Window);
    // The customize hint with no title, system menu, minimise, maximise or close hints, and
    // without FramelessWindowHint, asks for a border without a title bar.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowCloseButtonHint, Qt::FramelessWindowHint})
        QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
    // Minimum and maximum both equal the current size, so the window cannot be resized.
    QCOMPARE(window->minimumSize(), QSize(687, 300));
    QCOMPARE(window->maximumSize(), QSize(687, 300));
    QCOMPARE(window->windowTitle(), QStringLiteral("Resultados"));
    QCOMPARE(window->parentWidget(), dialog ? &owner : nullptr);
    QCOMPARE(window->isVisible(), shownBefore);
    // First shown with its frame, the window stands in the middle of the
    // screen, frame included; one already on screen keeps its place. Either
    // way it stays where it is moved afterwards.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPoint middle = window->screen()->availableGeometry().center();
    if (shownBefore)
        QCOMPARE(window->pos(), QPoint(150, 120));
    else
        QVERIFY((window->frameGeometry().center() - middle).manhattanLength() <= 1);
    QCOMPARE(window->size(), QSize(687, 300));
    // Moving, hiding and showing again must keep the new place, so centring happens only on the
    // first showing.
    window->move(150, 120);
    window->hide();
    window->show();
    QCOMPARE(window->pos(), QPoint(150, 120));
}

void TestBorderlessFrame::limitIsFirstRowUnderStrip()
{
    Fixture f;
    QVERIFY(f.show());

    // The frame height comes from the window system, and the window's outer
    // top lies that far above the client area, so the two cancel out.
    QCOMPARE(f.frame->frameHeight(), f.handle()->frameMargins().top());
    // The limit is the global y of the first row under the strip, 18 rows below the client top.
    QCOMPARE(f.frame->dragLimit(), f.window.mapToGlobal(QPoint(0, 18)).y());

    f.strip->resize(300, 25);
    // The limit follows the strip's current height, not the height it had when the frame was
    // built.
    QCOMPARE(f.frame->dragLimit(), f.window.mapToGlobal(QPoint(0, 25)).y());
}

void TestBorderlessFrame::pressesAboveLimitDrag_data()
{
    QTest::addColumn<int>("stripHeight");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    // The control the press reaches first; empty when the frame takes it.
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("follows");

    QTest::newRow("top row") << 18 << QPoint(150, 0) << Qt::LeftButton << QString() << true;
    QTest::newRow("row above limit") << 18 << QPoint(150, 17) << Qt::LeftButton << QString() << true;
    // Row 18 is the limit itself and lies outside the zone; x 250 is past the caption, so below
    // receives the press.
    QTest::newRow("row at limit") << 18 << QPoint(250, 18) << Qt::LeftButton << "below" << false;
    QTest::newRow("left edge") << 18 << QPoint(0, 5) << Qt::LeftButton << QString() << true;
    QTest::newRow("right edge") << 18 << QPoint(299, 5) << Qt::LeftButton << QString() << true;
    // The caption covers (100,12), but it lies within the strip rows, so the frame takes the
    // press.
    QTest::newRow("label over strip") << 18 << QPoint(100, 12) << Qt::LeftButton << QString() << true;
    QTest::newRow("label under limit") << 18 << QPoint(100, 25) << Qt::LeftButton << "caption" << false;
    // A right press in the zone is swallowed but starts no drag.
    QTest::newRow("right button in strip") << 18 << QPoint(150, 5) << Qt::RightButton << QString() << false;
    QTest::newRow("right button under limit") << 18 << QPoint(250, 30) << Qt::RightButton << "below" << false;
    QTest::newRow("taller strip, row above limit") << 30 << QPoint(150, 29) << Qt::LeftButton << QString() << true;
    QTest::newRow("taller strip, row at limit") << 30 << QPoint(250, 30) << Qt::LeftButton << "below" << false;
}

void TestBorderlessFrame::pressesAboveLimitDrag()
{
    QFETCH(int, stripHeight);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, receiver);
    QFETCH(bool, follows);

    Fixture f;
    f.strip->resize(300, stripHeight);
    QVERIFY(f.show());

    // Sent through the window handle so Qt routes the press as real input, choosing the widget
    // under the point.
    QTest::mousePress(f.handle(), button, {}, at);
    QCOMPARE(f.frame->isFollowingMouse(), follows);
    QTest::mouseRelease(f.handle(), button, {}, at);

    // value(0) gives an empty string when nothing was logged, matching an empty receiver.
    QCOMPARE(f.log.pressed.value(0), receiver);
    // Neither the release of a press the frame took nor the menu it asks for
    // reaches a control.
    QCOMPARE(f.log.released.isEmpty(), receiver.isEmpty());
    // A context menu reaches a control only for a right press that the frame did not take.
    QCOMPARE(f.log.menus.isEmpty(), receiver.isEmpty() || button != Qt::RightButton);
    QVERIFY(!f.frame->isFollowingMouse());
}

void TestBorderlessFrame::dragFollowsMouseUntilRelease()
{
    Fixture f;
    QVERIFY(f.show());
    const QPoint start = f.window.pos();
    // The pointer is followed on the screen: the window moves under it.
    const QPoint pressed = f.window.mapToGlobal(QPoint(150, 10));
    // Converts at each call, because the window moves between calls.
    const auto local = [&f](QPoint global) { return f.handle()->mapFromGlobal(global); };

    QTest::mousePress(f.handle(), Qt::LeftButton, {}, local(pressed));
    QTest::mouseMove(f.handle(), local(pressed + QPoint(40, 30)));
    // QTRY_COMPARE waits, since the move goes through the window system.
    QTRY_COMPARE(f.window.pos(), start + QPoint(40, 30));
    QTest::mouseMove(f.handle(), local(pressed + QPoint(-25, -6)));
    QTRY_COMPARE(f.window.pos(), start + QPoint(-25, -6));

    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, local(pressed + QPoint(-25, -6)));
    QVERIFY(!f.frame->isFollowingMouse());
    // After release, further movement must leave the window where it is.
    QTest::mouseMove(f.handle(), local(pressed + QPoint(60, 80)));
    QTest::qWait(20);
    QCOMPARE(f.window.pos(), start + QPoint(-25, -6));
    QVERIFY(f.log.pressed.isEmpty());
    QVERIFY(f.log.released.isEmpty());

    // The zone went with the window.
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, QPoint(250, 18));
    QCOMPARE(f.log.pressed.value(0), QStringLiteral("below"));
}

void TestBorderlessFrame::closeControlNeverDrags_data()
{
    QTest::addColumn<bool>("isButton");
    QTest::newRow("push button") << true;
    // Its press travels on to the panel, the window: none of them drags.
    QTest::newRow("control ignoring presses") << false;
}

void TestBorderlessFrame::closeControlNeverDrags()
{
    QFETCH(bool, isButton);

    Fixture f(isButton);
    QVERIFY(f.show());
    const QPoint start = f.window.pos();
    // The holder sits at (283,3) and the close control's centre is (5,5), giving (288,8), inside
    // the strip rows.
    const QPoint centre = f.close->mapTo(&f.window, f.close->rect().center());
    auto *button = qobject_cast<QPushButton *>(f.close);
    std::unique_ptr<QSignalSpy> clicks;
    if (button)
        clicks = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);

    QTest::mousePress(f.handle(), Qt::LeftButton, {}, centre);
    // The close control is outside the drag zone even though it lies within the strip rows.
    QVERIFY(!f.frame->isFollowingMouse());
    QTest::mouseMove(f.handle(), centre + QPoint(-40, 20));
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, centre + QPoint(-40, 20));
    QTest::qWait(20);
    QCOMPARE(f.window.pos(), start);
    QCOMPARE(f.log.pressed.value(0), QStringLiteral("close"));

    if (button) {
        QTest::mouseClick(f.handle(), Qt::LeftButton, {}, centre);
        QCOMPARE(clicks->count(), 1);
    } else {
        // The plain widget ignores the press, so it goes to close, then holder, then window, and
        // none of them starts a drag.
        QCOMPARE(f.log.pressed, QStringList({"close", "holder", "window"}));
    }
}

void TestBorderlessFrame::pressHeldBelowKeepsItsRelease()
{
    Fixture f;
    auto *button = new QPushButton(f.below);
    button->setGeometry(150, 80, 80, 25);
    QSignalSpy clicks(button, &QPushButton::clicked);
    QVERIFY(f.show());
    const QPoint onButton = button->mapTo(&f.window, button->rect().center());

    // The other button pressed in the zone while the left one is held.
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, onButton);
    QTest::mousePress(f.handle(), Qt::RightButton, {}, QPoint(150, 5));
    // The zone press made while another button is held starts no drag.
    QVERIFY(!f.frame->isFollowingMouse());
    QTest::mouseRelease(f.handle(), Qt::RightButton, {}, QPoint(150, 5));
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, onButton);

    // The left press began outside the zone, so its release still reaches the button, which clicks
    // once and is not left down.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button->isDown());
}

void TestBorderlessFrame::doubleClickInZoneReachesNoControl()
{
    Fixture f;
    QVERIFY(f.show());

    // A double click in the zone is swallowed just like a single press.
    QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, QPoint(100, 12));
    QVERIFY(f.log.pressed.isEmpty());

    // Below the limit the same column reaches the caption, which lies there over below.
    QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, QPoint(100, 25));
    QCOMPARE(f.log.pressed.value(0), QStringLiteral("caption"));
}

QTEST_MAIN(TestBorderlessFrame)
#include "tst_BorderlessFrame.moc"
