/*
 * Tests when a border without a title is requested from an X11 window manager. Only exact, known
 * manager names qualify, so a name merely containing one, or an empty name, does not. The flags
 * for a window's own title keep its window type and ask for a border with no title bar, not for a
 * frameless window.
 */
#include "frame/WindowDecorations.h"

#include <QTest>

// Which X11 window managers are trusted with a border without a title: a
// manager wrongly trusted draws its full title bar above the window's own.
class TestWindowDecorations : public QObject
{
    Q_OBJECT

private slots:
    void borderOnlyWhereHonoured_data();
    void borderOnlyWhereHonoured();
    void offWaylandTheBorderIsAskedFor();
};

void TestWindowDecorations::borderOnlyWhereHonoured_data()
{
    QTest::addColumn<QString>("manager");
    QTest::addColumn<bool>("borderOnly");
    QTest::newRow("openbox") << "Openbox" << true;
    QTest::newRow("metacity") << "Metacity" << true;
    QTest::newRow("gnome shell") << "GNOME Shell" << true;
    QTest::newRow("xfwm4") << "Xfwm4" << false;
    QTest::newRow("kwin") << "KWin" << false;
    // A match is by the whole name, not by a part of it.
    QTest::newRow("name contains openbox") << "Openbox-like" << false;
    QTest::newRow("no manager") << "" << false;
}

void TestWindowDecorations::borderOnlyWhereHonoured()
{
    QFETCH(QString, manager);
    QFETCH(bool, borderOnly);
    QCOMPARE(WindowDecorations::drawsBorderWithoutTitle(manager), borderOnly);
}

void TestWindowDecorations::offWaylandTheBorderIsAskedFor()
{
    const Qt::WindowFlags flags = WindowDecorations::ownTitleFlags(Qt::Dialog);
    // The type mask keeps only the window type bits, showing the hints added do not change Dialog.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
}

QTEST_MAIN(TestWindowDecorations)
#include "tst_WindowDecorations.moc"
