#include "app/NarrowFit.h"
#include "support/FirstFrameCheck.h"

#include <QFont>
#include <QLabel>
#include <QSet>
#include <QTest>

// The decision between the stretch kept in the form and a fresh search, with
// a stand-in for the font: a text "fits" when its stretch is at most the
// widest that would fit with some font set.
class TestNarrowFit : public QObject
{
    Q_OBJECT

private slots:
    void storedStretchIsCheckedThenSearched_data();
    void storedStretchIsCheckedThenSearched();
    void searchFindsTheLeastNarrowing_data();
    void searchFindsTheLeastNarrowing();
    void aChangingTextNarrowsNoFurtherThanItsFloor_data();
    void aChangingTextNarrowsNoFurtherThanItsFloor();
};

namespace {

int effective(const QFont &font)
{
    return font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
}

} // namespace

void TestNarrowFit::storedStretchIsCheckedThenSearched_data()
{
    QTest::addColumn<QVariantList>("stored"); // one entry per widget of the group
    QTest::addColumn<int>("widest");          // the widest stretch that fits
    QTest::addColumn<bool>("held");           // the stored stretch fits
    QTest::addColumn<int>("atStart");         // the stretch before the first frame
    QTest::addColumn<int>("settled");         // and once the window is up

    QTest::newRow("stored fits, one wider does not")
        << QVariantList{87, 87} << 87 << true << 87 << 87;
    QTest::newRow("unstretched fits") << QVariantList{100} << 100 << true << 100 << 100;
    QTest::newRow("fonts now narrower: wider fits too")
        << QVariantList{87, 87} << 91 << true << 87 << 91;
    QTest::newRow("fonts now narrower: fits as it is")
        << QVariantList{87} << 100 << true << 87 << 100;
    QTest::newRow("fonts now wider: stored is too wide")
        << QVariantList{87} << 80 << false << 80 << 80;
    QTest::newRow("nothing stored")
        << QVariantList{QVariant(), QVariant()} << 93 << false << 93 << 93;
    QTest::newRow("widgets disagree") << QVariantList{87, 88} << 87 << false << 87 << 87;
    QTest::newRow("out of range") << QVariantList{30} << 87 << false << 87 << 87;
}

void TestNarrowFit::storedStretchIsCheckedThenSearched()
{
    QFETCH(QVariantList, stored);
    QFETCH(int, widest);
    QFETCH(bool, held);
    QFETCH(int, atStart);
    QFETCH(int, settled);

    QWidget window;
    window.resize(200, 100);
    QList<QWidget *> group;
    for (const QVariant &value : stored) {
        auto *label = new QLabel(QStringLiteral("texto"), &window);
        label->setProperty(NarrowFit::storedProperty, value);
        group.append(label);
    }
    QSet<int> tried;
    const auto fits = [&](const QWidget *, const QFont &font) {
        tried.insert(effective(font));
        return effective(font) <= widest;
    };
    QCOMPARE(NarrowFit::apply(group, fits), held);
    for (const QWidget *widget : group)
        QCOMPARE(effective(widget->font()), atStart);
    // A stored stretch that fits costs one width before the first frame: no
    // search, and not the one step wider either.
    if (held)
        QCOMPARE(tried, QSet<int>{atStart});
    else
        QVERIFY(tried.size() > 2 || tried.contains(QFont::Unstretched));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once up, a stored stretch is also asked whether one step wider fits.
    QVERIFY(firstFrameCheckAnswered(&window));
    if (held && atStart < QFont::Unstretched)
        QVERIFY(tried.contains(atStart + 1));
    for (const QWidget *widget : group)
        QCOMPARE(effective(widget->font()), settled);
}

void TestNarrowFit::searchFindsTheLeastNarrowing_data()
{
    QTest::addColumn<int>("widest");
    for (int widest : {100, 99, 88, 75, 51, 50})
        QTest::addRow("%d", widest) << widest;
}

void TestNarrowFit::searchFindsTheLeastNarrowing()
{
    QFETCH(int, widest);
    QLabel label;
    const auto fits = [&](const QWidget *, const QFont &font) { return effective(font) <= widest; };
    const int found = NarrowFit::search({&label}, fits);
    QCOMPARE(found, widest);
    QVERIFY(NarrowFit::isLeast({&label}, fits, found));
    QVERIFY(!NarrowFit::isLeast({&label}, fits, found - 1));
    if (found < QFont::Unstretched)
        QVERIFY(!NarrowFit::isLeast({&label}, fits, found + 1));
}

// A name: narrowed as little as lets it fit, never below its floor, under
// which it is left for the caller to cut short; one that fits keeps the
// form's font untouched.
void TestNarrowFit::aChangingTextNarrowsNoFurtherThanItsFloor_data()
{
    QTest::addColumn<int>("widest");
    QTest::addColumn<int>("set");
    QTest::newRow("fits as it is") << 100 << 100;
    QTest::newRow("fits narrowed") << 80 << 80;
    QTest::newRow("fits at the floor") << 75 << 75;
    QTest::newRow("too wide even at the floor") << 60 << 75;
}

void TestNarrowFit::aChangingTextNarrowsNoFurtherThanItsFloor()
{
    QFETCH(int, widest);
    QFETCH(int, set);
    QLabel label(QStringLiteral("Maria"));
    QSet<int> tried;
    const auto fits = [&](const QWidget *, const QFont &font) {
        tried.insert(effective(font));
        return effective(font) <= widest;
    };
    QCOMPARE(NarrowFit::narrowTo(&label, fits, QFont::Condensed), set);
    QCOMPARE(effective(label.font()), set);
    if (set == QFont::Unstretched)
        QCOMPARE(label.font().stretch(), int(QFont::AnyStretch));
    for (int stretch : tried)
        QVERIFY2(stretch >= QFont::Condensed, qPrintable(QString::number(stretch)));
}

QTEST_MAIN(TestNarrowFit)
#include "tst_narrowfit.moc"
