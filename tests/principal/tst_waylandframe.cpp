#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/Fonts.h"
#include "controls/TFlatEdit.h"
#include "resulta/TResultados.h"
#include "support/Controls.h"
#include "support/FakeDesktop.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

// Run by tests/support/under_weston: the windows on a real Wayland compositor,
// seen through its screenshots. Each window must cover exactly its own
// rectangle, its title strip as its first row, with no frame of any kind drawn
// around it (Qt's Wayland platform draws a title bar of its own otherwise),
// and Qt must have no warning to give about them.
namespace {

// The compositor's background, as under_weston configures it.
const QRgb background = qRgb(0x20, 0x40, 0x60);

QImage screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (files.size() != 1)
        return {};
    return QImage(QDir(folder.path()).filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

QImage rendering(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool rowsMatch(const QImage &screen, QPoint at, const QImage &own, int rows)
{
    for (int y = 0; y < rows; ++y) {
        const auto *shown = reinterpret_cast<const QRgb *>(screen.constScanLine(at.y() + y)) + at.x();
        const auto *drawn = reinterpret_cast<const QRgb *>(own.constScanLine(y));
        if (!std::equal(drawn, drawn + own.width(), shown))
            return false;
    }
    return true;
}

// Where on the screen the window's own title strip (its first `stripRows`
// rows as the window renders them) is shown, if it is.
std::optional<QPoint> findStrip(const QImage &screen, const QImage &own, int stripRows)
{
    for (int y = 0; y + own.height() <= screen.height(); ++y) {
        for (int x = 0; x + own.width() <= screen.width(); ++x) {
            if (screen.pixel(x, y) == own.pixel(0, 0) && rowsMatch(screen, {x, y}, own, stripRows))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// The share of the one-pixel ring around `rect` where the screen differs from
// `expected` (the background with the other windows drawn where they stand).
double ringMismatch(const QImage &screen, const QImage &expected, QRect rect)
{
    int differing = 0;
    int total = 0;
    const QRect ring = rect.adjusted(-1, -1, 1, 1);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (rect.contains(x, y) || !screen.rect().contains(x, y))
                continue;
            ++total;
            differing += screen.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
    }
    return total ? double(differing) / total : 0.0;
}

struct Seen
{
    std::optional<QPoint> at;
    QImage screen;
};

// Screenshots until the window's strip shows (the compositor presents a new
// window a little after Qt has drawn it), for up to five seconds.
Seen lookFor(QWidget &window, int stripRows)
{
    Seen seen;
    for (int attempt = 0; attempt < 25 && !seen.at; ++attempt) {
        QTest::qWait(200);
        seen.screen = screenshot();
        if (!seen.screen.isNull())
            seen.at = findStrip(seen.screen, rendering(window), stripRows);
    }
    return seen;
}

} // namespace

class TestWaylandFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testWindowShowsOnlyItsOwnFrame();
    void resultsWindowShowsOnlyItsOwnFrame();

private:
    // Checks, on `seen`, that `window` stands at `seen.at` with nothing of its
    // own around it; `others` are the windows already known on screen.
    void checkOwnFrameOnly(const Seen &seen, QWidget &window,
                           const QList<QPair<QWidget *, QPoint>> &others);

    FakeDesktop *m_desktop = nullptr;
    TTeste *m_teste = nullptr;
};

void TestWaylandFrame::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    Fonts::install();
}

void TestWaylandFrame::init()
{
    // Nothing the windows do may draw a warning from Qt's Wayland platform
    // (positions it cannot set, activation it does not offer).
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    m_desktop = new FakeDesktop;
    m_teste = new TTeste;
    m_teste->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_teste));
}

void TestWaylandFrame::cleanup()
{
    delete m_teste;
    delete m_desktop;
}

void TestWaylandFrame::checkOwnFrameOnly(const Seen &seen, QWidget &window,
                                         const QList<QPair<QWidget *, QPoint>> &others)
{
    QVERIFY2(seen.at, "the window's own title strip is not on the screen");
    QImage expected(seen.screen.size(), QImage::Format_RGB32);
    expected.fill(background);
    QPainter painter(&expected);
    for (const auto &[other, at] : others)
        painter.drawImage(at, rendering(*other));
    painter.end();
    const QRect rect(*seen.at, window.size());
    // A frame, even a thin one, changes the whole ring; a caret blinking in a
    // window underneath changes a pixel or two.
    const double mismatch = ringMismatch(seen.screen, expected, rect);
    if (mismatch > 0.05)
        seen.screen.save(QDir::temp().filePath(QString::fromLatin1(window.metaObject()->className()) +
                                               QStringLiteral("-wayland.png")));
    QVERIFY2(mismatch <= 0.05,
             qPrintable(QStringLiteral("%1% of the ring around the window at (%2, %3) is drawn "
                                       "by something else than the windows (screenshot in %4)")
                            .arg(qRound(mismatch * 100))
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(QDir::tempPath())));
}

void TestWaylandFrame::testWindowShowsOnlyItsOwnFrame()
{
    const int strip = control(*m_teste, "titulo")->height();
    const Seen seen = lookFor(*m_teste, strip);
    checkOwnFrameOnly(seen, *m_teste, {});
}

// Reached as a user gets there: the instant-finish code typed in the welcome
// panel's name field.
void TestWaylandFrame::resultsWindowShowsOnlyItsOwnFrame()
{
    const Seen testSeen = lookFor(*m_teste, control(*m_teste, "titulo")->height());
    QVERIFY2(testSeen.at, "the test window never showed");

    Seen resultsSeen;
    bool sawResults = false;
    QTimer::singleShot(0, m_teste, [&] {
        auto *results = qobject_cast<TResultados *>(QApplication::activeModalWidget());
        if (!results)
            return;
        sawResults = QTest::qWaitForWindowExposed(results);
        resultsSeen = lookFor(*results, control(*results, "titulo")->height());
        checkOwnFrameOnly(resultsSeen, *results, {{m_teste, *testSeen.at}});
        results->LMDShapeButton1Click();
    });
    auto *name = control<TFlatEdit>(*m_teste, "nome");
    QTest::keyClicks(name, QStringLiteral("vitoria.final"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(sawResults);
    // The checks ran inside the results window's own loop; a failure there
    // is recorded, and stops the test here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(resultsSeen.at);
}

QTEST_MAIN(TestWaylandFrame)
#include "tst_waylandframe.moc"
