#include "app/Fonts.h"
#include "app/NarrowFit.h"
#include "controls/TLMDLabel.h"
#include "principal/TTeste.h"
#include "resulta/TResultados.h"
#include "support/FakeDesktop.h"
#include "support/FirstFrameCheck.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <memory>

// The narrowed texts of both windows: the stretch kept in the forms is the
// one the program's own fonts need, and with another font set the texts
// still fit their boxes, with the least narrowing that does it.
class TestFontFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void storedStretchSuitsTheProgramsFonts_data();
    void storedStretchSuitsTheProgramsFonts();
    // With whatever fonts are installed (also run on a desktop with fewer).
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void textsFitWithAnotherFontSet_data();
    void textsFitWithAnotherFontSet();
    void resultLinksStayApart_data();
    void resultLinksStayApart();

private:
    // Builds the window a group belongs to and returns the group's widgets.
    QList<QWidget *> group(const QString &which);
    // Shows it, which lets a group widen after the first frame where its
    // stored stretch narrows more than these fonts need.
    void showWindow();

    std::unique_ptr<QWidget> m_window;
};

namespace {

// Verdana and MS Sans Serif are what the narrowed texts ask for; the rows
// put another face in the place of their usual stand-ins.
void standIn(const QString &family)
{
    for (const QString &asked : {QStringLiteral("Verdana"), QStringLiteral("MS Sans Serif")}) {
        QFont::removeSubstitutions(asked);
        QFont::insertSubstitution(asked, family);
    }
}

NarrowFit::Test testFor(const QString &which)
{
    if (which == QLatin1String("welcome"))
        return NarrowFit::wrapsWithinHeight;
    if (which == QLatin1String("results links"))
        return NarrowFit::holdsOneLine;
    return NarrowFit::signatureFits;
}

// Where a link's caption is drawn, in its window: the left-aligned text's
// bounding box, which may run past the link's own box.
QRect drawnText(const QWidget *link)
{
    const QRect room = link->contentsRect();
    const QRect text =
        QFontMetrics(link->font())
            .boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          link->property("text").toString());
    return text.translated(link->mapTo(link->window(), QPoint(0, 0)));
}

int stretchOf(const QWidget *widget)
{
    const int stretch = widget->font().stretch();
    return stretch == QFont::AnyStretch ? int(QFont::Unstretched) : stretch;
}

} // namespace

void TestFontFit::initTestCase()
{
    Fonts::install();
}

void TestFontFit::cleanup()
{
    m_window.reset();
    QFont::removeSubstitutions(QStringLiteral("Verdana"));
    QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
    Fonts::install();
}

QList<QWidget *> TestFontFit::group(const QString &which)
{
    if (which == QLatin1String("results signature")) {
        m_window = std::make_unique<TResultados>(nullptr);
        return {m_window->findChild<QWidget *>(QStringLiteral("LMDLabelFill1"))};
    }
    if (which == QLatin1String("results links")) {
        m_window = std::make_unique<TResultados>(nullptr);
        QList<QWidget *> links;
        for (const char *name : {"RUrllabel1", "RUrllabel2", "RUrllabel3", "RUrllabel4"})
            links.append(m_window->findChild<QWidget *>(QString::fromLatin1(name)));
        return links;
    }
    m_window = std::make_unique<TTeste>();
    if (which == QLatin1String("welcome"))
        return {m_window->findChild<QWidget *>(QStringLiteral("Label137")),
                m_window->findChild<QWidget *>(QStringLiteral("Label140"))};
    return {m_window->findChild<QWidget *>(QStringLiteral("LMDLabelFill1"))};
}

void TestFontFit::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestFontFit::storedStretchSuitsTheProgramsFonts_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("welcome paragraphs") << "welcome";
    QTest::newRow("test window signature") << "test signature";
    QTest::newRow("results window signature") << "results signature";
    QTest::newRow("results window links") << "results links";
}

void TestFontFit::storedStretchSuitsTheProgramsFonts()
{
    QFETCH(QString, which);
    FakeDesktop desktop;
    const QList<QWidget *> widgets = group(which);
    QVERIFY(!widgets.contains(nullptr));
    const int stored = NarrowFit::stored(widgets);
    QVERIFY2(stored > 0, "the form keeps a stretch for the group");
    // Worked out afresh with the fonts installed here, the same stretch:
    // starting has no searching to do.
    QCOMPARE(NarrowFit::search(widgets, testFor(which)), stored);
    for (const QWidget *widget : widgets)
        QCOMPARE(stretchOf(widget), stored);
}

void TestFontFit::textsFitTheirBoxes_data()
{
    storedStretchSuitsTheProgramsFonts_data();
}

void TestFontFit::textsFitTheirBoxes()
{
    QFETCH(QString, which);
    FakeDesktop desktop;
    const QList<QWidget *> widgets = group(which);
    QVERIFY(!widgets.contains(nullptr));
    const NarrowFit::Test fits = testFor(which);
    for (const QWidget *widget : widgets)
        QVERIFY2(fits(widget, widget->font()), qPrintable(widget->objectName()));
    // The least narrowing, once the window is up.
    showWindow();
    QVERIFY(firstFrameCheckAnswered(m_window.get()));
    QVERIFY(NarrowFit::isLeast(widgets, fits, stretchOf(widgets.first())));
}

void TestFontFit::textsFitWithAnotherFontSet_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("family");
    for (const char *family :
         {"DejaVu Serif", "Liberation Sans", "Liberation Serif", "DejaVu Sans Mono"}) {
        QTest::addRow("welcome, %s", family) << "welcome" << family;
        QTest::addRow("test signature, %s", family) << "test signature" << family;
        QTest::addRow("results signature, %s", family) << "results signature" << family;
        QTest::addRow("results links, %s", family) << "results links" << family;
    }
}

void TestFontFit::textsFitWithAnotherFontSet()
{
    QFETCH(QString, which);
    QFETCH(QString, family);
    standIn(family);
    FakeDesktop desktop;
    const QList<QWidget *> widgets = group(which);
    QVERIFY(!widgets.contains(nullptr));
    const NarrowFit::Test fits = testFor(which);
    for (const QWidget *widget : widgets) {
        QCOMPARE(QFontInfo(widget->font()).family(), family);
        QVERIFY2(fits(widget, widget->font()), qPrintable(widget->objectName()));
    }
    // The least narrowing, once the window is up: one step wider would not fit.
    showWindow();
    QVERIFY(firstFrameCheckAnswered(m_window.get()));
    QVERIFY(NarrowFit::isLeast(widgets, fits, stretchOf(widgets.first())));
}

void TestFontFit::resultLinksStayApart_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family :
         {"Liberation Sans", "DejaVu Sans", "DejaVu Serif", "Liberation Serif", "DejaVu Sans Mono"})
        QTest::newRow(family) << family;
}

void TestFontFit::resultLinksStayApart()
{
    QFETCH(QString, family);
    standIn(family);
    FakeDesktop desktop;
    const QList<QWidget *> links = group(QStringLiteral("results links"));
    QVERIFY(!links.contains(nullptr));
    const QRect window = m_window->rect();
    for (const QWidget *link : links) {
        QCOMPARE(QFontInfo(link->font()).family(), family);
        const QRect text = drawnText(link);
        QVERIFY2(window.contains(text), qPrintable(link->objectName()));
        // Clicks land on the link's box: the caption stays inside it.
        QVERIFY2(link->geometry().contains(text), qPrintable(link->objectName()));
        QVERIFY2(window.contains(link->geometry()), qPrintable(link->objectName()));
        for (const QWidget *other : links)
            if (other != link)
                QVERIFY2(!text.intersects(drawnText(other)) &&
                             !link->geometry().intersects(other->geometry()),
                         qPrintable(link->objectName() + QLatin1Char('/') + other->objectName()));
    }
}

QTEST_MAIN(TestFontFit)
#include "tst_fontfit.moc"
