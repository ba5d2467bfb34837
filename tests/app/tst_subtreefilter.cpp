#include "app/SubtreeFilter.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

// Which widgets a filter installed on a window's subtree gets to see.

namespace {

// Notes the widgets whose events of one type it sees.
class Seen : public QObject
{
public:
    QList<QObject *> widgets;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::User)
            widgets.append(watched);
        return false;
    }
};

} // namespace

class TestSubtreeFilter : public QObject
{
    Q_OBJECT

private slots:
    void watchesTheWholeSubtreeOnly();
};

void TestSubtreeFilter::watchesTheWholeSubtreeOnly()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *early = new QWidget(panel);
    QWidget elsewhere;
    auto *stranger = new QWidget(&elsewhere);
    auto *seen = new Seen;
    SubtreeFilter::install(&window, seen);

    // Created inside later, and a whole branch moved in from outside.
    auto *late = new QWidget(early);
    auto *branch = new QWidget;
    auto *leaf = new QWidget(branch);
    branch->setParent(panel);
    // A window of its own inside the first (as the results are).
    auto *dialog = new QWidget(&window, Qt::Dialog);
    auto *dialogControl = new QWidget(dialog);

    const QList<QObject *> inside = {&window, panel, early,  late,
                                     branch,  leaf,  dialog, dialogControl};
    for (QObject *widget : inside + QList<QObject *>{&elsewhere, stranger}) {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(widget, &event);
    }
    QCOMPARE(seen->widgets, inside);

    // The filter may go before the widgets do.
    delete seen;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(late, &event);
}

QTEST_MAIN(TestSubtreeFilter)
#include "tst_subtreefilter.moc"
