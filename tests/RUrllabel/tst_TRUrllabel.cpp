/*
 * Checks TRUrllabel, a label that opens an address when clicked. The tests cover its first look,
 * how a uic-built form sets its properties, and the address built from the URL type, URL, custom
 * prefix and mail subject. They also cover which mouse input opens it, the colour change on hover,
 * and the refusal of a subject outside mail links. A FakeDesktop created before the label records
 * the addresses opened and the messages shown. Each test builds its own label or window and shares
 * only the colour and message constants.
 */
#include "RUrllabel/TRUrllabel.h"
#include "support/FakeDesktop.h"
#include "ui_LinkForm.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Default text colour of a link, and the default ActiveColor it takes while hovered.
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
// Exact message text expected when a mail subject is set on a link whose type is not Mail.
const QString refusal = QStringLiteral("Must be only on MAIL type");

// Hover handling is expected to change the palette's WindowText role, so that role is what gets
// read here.
QColor textColor(const QWidget &label)
{
    return label.palette().color(QPalette::WindowText);
}

// Works on a copy of the palette, so only WindowText changes and every other role stays as it was.
void setTextColor(QWidget &label, const QColor &color)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, color);
    label.setPalette(colours);
}

// Sends an enter event straight to the widget without moving a pointer, so hover can be tested on
// a widget that was never shown; (2,2) lies inside any widget at least 3 pixels across.
void sendEnter(QWidget &widget)
{
    const QPointF inside(2, 2);
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QCoreApplication::sendEvent(&widget, &enter);
}

// sendEvent delivers synchronously, so callers can check the colour right after this returns.
void sendLeave(QWidget &widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// A shown window holding one link, so that mouse input travels the same way
// as on screen (press grabs, release goes to the grabber).
struct LinkWindow
{
    // Members are built in declaration order, so the window exists before the link's initializer
    // makes it the link's parent; the window then deletes the link.
    QWidget window;
    TRUrllabel *link = new TRUrllabel(QStringLiteral("Página Pessoal"), &window);

    // The link sits at (20,20) and is 100x16. Local (10,8) and (50,8) therefore land inside it,
    // while local (150,8) falls outside it at window x 170.
    LinkWindow()
    {
        window.resize(200, 80);
        link->setGeometry(20, 20, 100, 16);
        window.show();
    }
};

} // namespace

class TestTRUrllabel : public QObject
{
    Q_OBJECT

private slots:
    void startsAsBlueUnderlinedHandLink();
    void formFontKeepsUnderline_data();
    void formFontKeepsUnderline();
    void keepsPropertyOrderForForms();
    void formSetsPropertiesByName();

    void clickOpensAddress_data();
    void clickOpensAddress();
    void eachClickMakesItsOwnRequest();
    void onlyALeftClickInsideOpens_data();
    void onlyALeftClickInsideOpens();
    void clickStaysWithTheLink();

    void hoverColours_data();
    void hoverColours();
    void hoverFollowsRealMouse();

    void subjectRefusedOutsideMail_data();
    void subjectRefusedOutsideMail();
    void subjectSurvivesTypeChanges();

    void captionIsPlainText();
};

// The parent's bold italic font must reach the link along with the link's own underline, so the
// underline is added to the inherited font rather than replacing it.
void TestTRUrllabel::startsAsBlueUnderlinedHandLink()
{
    QWidget parent;
    QFont styled = parent.font();
    styled.setBold(true);
    styled.setItalic(true);
    parent.setFont(styled);

    TRUrllabel link(&parent);
    QCOMPARE(textColor(link), blue);
    QVERIFY(link.font().underline());
    QVERIFY(link.font().bold());
    QVERIFY(link.font().italic());
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link.detectMouse());
    QCOMPARE(link.urlType(), TRUrllabel::Http);
    QCOMPARE(link.activeColor(), red);
}

// A form font that never mentions underline leaves the link underlined; one that sets underline
// explicitly wins either way.
void TestTRUrllabel::formFontKeepsUnderline_data()
{
    QTest::addColumn<bool>("mentionsUnderline");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("expected");

    QTest::newRow("font silent on underline") << false << false << true;
    QTest::newRow("font asks for underline") << true << true << true;
    QTest::newRow("font removes underline") << true << false << false;
}

void TestTRUrllabel::formFontKeepsUnderline()
{
    QFETCH(bool, mentionsUnderline);
    QFETCH(bool, underline);
    QFETCH(bool, expected);

    // Built the way uic builds a font: only what the form mentions is set.
    QFont formFont;
    formFont.setFamily(QStringLiteral("DejaVu Sans"));
    formFont.setPixelSize(11);
    formFont.setBold(true);
    if (mentionsUnderline)
        formFont.setUnderline(underline);

    TRUrllabel link;
    // setFont must merge a font whose underline is unset with the link's own underline, while
    // keeping bold and pixel size as the form gave them.
    link.setFont(formFont);
    QCOMPARE(link.font().underline(), expected);
    QVERIFY(link.font().bold());
    QCOMPARE(link.font().pixelSize(), 11);
}

// Each listed property must be declared by TRUrllabel itself (index at least propertyOffset), must
// come after the one before it, and must be writable. A missing name gives -1 and fails.
// MailSubject after UrlType matters, because a subject set while the type is not Mail is refused.
void TestTRUrllabel::keepsPropertyOrderForForms()
{
    const QMetaObject *meta = &TRUrllabel::staticMetaObject;
    const char *names[] = {"DetectMouse",   "UrlType",     "URL",
                           "CustomUrlType", "ActiveColor", "MailSubject"};
    int previous = meta->propertyOffset() - 1;
    for (const char *name : names) {
        const int index = meta->indexOfProperty(name);
        QVERIFY2(index > previous, name);
        QVERIFY2(meta->property(index).isWritable(), name);
        previous = index;
    }
    // The UrlType enum must be registered, so that a form can name the value by its text.
    QCOMPARE(meta->property(meta->indexOfProperty("UrlType"))
                 .enumerator()
                 .valueToKey(TRUrllabel::Custom),
             "Custom");
}

// The FakeDesktop exists before setupUi, so the refusal raised while the form loads is recorded.
void TestTRUrllabel::formSetsPropertiesByName()
{
    FakeDesktop desktop;
    QWidget form;
    Ui::LinkForm ui;
    ui.setupUi(&form);

    // The mail link's type, colour and subject all come from the form; its address joins them with
    // the Mail scheme.
    QCOMPARE(ui.mailLink->urlType(), TRUrllabel::Mail);
    QCOMPARE(ui.mailLink->activeColor(), QColor(0, 128, 0));
    QCOMPARE(ui.mailLink->address(),
             QStringLiteral("mailto:contato@example.org?Subject=Olá, tudo bem?"));

    // The page link stores a subject although it is not a mail link: loading
    // refuses it exactly once, for that label only.
    QVERIFY(!ui.pageLink->detectMouse());
    // The refused subject stays empty, and the address is built with the Http scheme.
    QCOMPARE(ui.pageLink->mailSubject(), QString());
    QCOMPARE(ui.pageLink->address(), QStringLiteral("http://www.example.org/testes"));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().text, refusal);
}

// Http ignores both prefix and subject. Mail appends "?Subject=" even when the subject is empty,
// and Ftp ignores the subject. Custom puts the prefix, possibly empty, in front of the URL. No
// part is escaped or encoded.
void TestTRUrllabel::clickOpensAddress_data()
{
    QTest::addColumn<TRUrllabel::TUrlType>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");

    QTest::newRow("http") << TRUrllabel::Http << "www.example.org/testes"
                          << ""
                          << ""
                          << "http://www.example.org/testes";
    // An empty URL still gets its scheme; nothing checks that a host follows.
    QTest::newRow("http with empty url") << TRUrllabel::Http << ""
                                         << ""
                                         << ""
                                         << "http://";
    QTest::newRow("http ignores prefix and subject") << TRUrllabel::Http << "example.org"
                                                     << "news:"
                                                     << "assunto"
                                                     << "http://example.org";
    QTest::newRow("http special characters unchanged")
        << TRUrllabel::Http << "example.org/a b?c=d&e=ç#f%20"
        << ""
        << ""
        << "http://example.org/a b?c=d&e=ç#f%20";
    QTest::newRow("mail without subject") << TRUrllabel::Mail << "x@example.org"
                                          << ""
                                          << ""
                                          << "mailto:x@example.org?Subject=";
    QTest::newRow("mail subject unchanged") << TRUrllabel::Mail << "x@example.org"
                                            << ""
                                            << "Olá & até? 100%"
                                            << "mailto:x@example.org?Subject=Olá & até? 100%";
    QTest::newRow("ftp") << TRUrllabel::Ftp << "ftp.example.org/pub"
                         << ""
                         << "assunto"
                         << "ftp://ftp.example.org/pub";
    QTest::newRow("custom prefix") << TRUrllabel::Custom << "comp.lang.c++"
                                   << "news:"
                                   << ""
                                   << "news:comp.lang.c++";
    QTest::newRow("custom without prefix") << TRUrllabel::Custom << "file:///tmp/meu arquivo"
                                           << ""
                                           << ""
                                           << "file:///tmp/meu arquivo";
}

void TestTRUrllabel::clickOpensAddress()
{
    QFETCH(TRUrllabel::TUrlType, type);
    QFETCH(QString, url);
    QFETCH(QString, prefix);
    QFETCH(QString, subject);
    QFETCH(QString, expected);

    FakeDesktop desktop;
    LinkWindow w;
    w.link->setUrlType(TRUrllabel::Mail);
    w.link->setMailSubject(subject);
    w.link->setUrlType(type);
    w.link->setURL(url);
    w.link->setCustomUrlType(prefix);

    // One full press and release is expected to produce exactly one address and no message.
    QTest::mouseClick(w.link, Qt::LeftButton);

    QCOMPARE(desktop.addresses, QStringList{expected});
    QVERIFY(desktop.messages.isEmpty());
}

// Two clicks give two identical requests, so nothing suppresses a repeated address.
void TestTRUrllabel::eachClickMakesItsOwnRequest()
{
    FakeDesktop desktop;
    LinkWindow w;
    w.link->setURL(QStringLiteral("example.org"));

    QTest::mouseClick(w.link, Qt::LeftButton);
    QTest::mouseClick(w.link, Qt::LeftButton);

    const QString page = QStringLiteral("http://example.org");
    QCOMPARE(desktop.addresses, (QStringList{page, page}));
}

// The press is always at (10,8), inside the link. Releasing at (150,8) lies beyond the link's
// 100-pixel width and opens nothing. Right and middle buttons open nothing even when released
// inside.
void TestTRUrllabel::onlyALeftClickInsideOpens_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("requests");

    QTest::newRow("left inside") << Qt::LeftButton << QPoint(50, 8) << 1;
    QTest::newRow("left released outside") << Qt::LeftButton << QPoint(150, 8) << 0;
    QTest::newRow("right inside") << Qt::RightButton << QPoint(50, 8) << 0;
    QTest::newRow("middle inside") << Qt::MiddleButton << QPoint(50, 8) << 0;
}

void TestTRUrllabel::onlyALeftClickInsideOpens()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, requests);

    FakeDesktop desktop;
    LinkWindow w;
    QTest::mousePress(w.link, button, {}, QPoint(10, 8));
    // The press grabs the mouse, so the release reaches the link even at an outside position; the
    // link must judge that position itself.
    QTest::mouseRelease(w.link, button, {}, releaseAt);

    QCOMPARE(desktop.addresses.size(), requests);
}

// Counts the mouse presses that reach the object it watches.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    // Returns false, so the press still reaches the watched object; the filter only counts.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

// A click on the link must be accepted there and not travel up to the window. A click on the
// window at (5,5), outside the link, reaches the filter once.
void TestTRUrllabel::clickStaysWithTheLink()
{
    FakeDesktop desktop;
    LinkWindow w;
    PressCounter counter;
    w.window.installEventFilter(&counter);

    QTest::mouseClick(w.link, Qt::LeftButton);
    QCOMPARE(counter.presses, 0);
    QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(counter.presses, 1);
}

// With detection on, entering shows the active colour and leaving always restores blue, even when
// the text was green before. With detection off, the colour never changes.
void TestTRUrllabel::hoverColours_data()
{
    QTest::addColumn<bool>("detect");
    QTest::addColumn<QColor>("before");
    QTest::addColumn<QColor>("active");
    QTest::addColumn<QColor>("inside");
    QTest::addColumn<QColor>("after");

    const QColor green(0, 128, 0);
    const QColor yellow(255, 255, 0);
    QTest::newRow("detecting, blue link") << true << blue << red << red << blue;
    QTest::newRow("detecting, other active colour") << true << blue << yellow << yellow << blue;
    QTest::newRow("detecting, green text ends blue") << true << green << red << red << blue;
    QTest::newRow("not detecting, blue link") << false << blue << red << blue << blue;
    QTest::newRow("not detecting, green text stays") << false << green << red << green << green;
}

void TestTRUrllabel::hoverColours()
{
    QFETCH(bool, detect);
    QFETCH(QColor, before);
    QFETCH(QColor, active);
    QFETCH(QColor, inside);
    QFETCH(QColor, after);

    TRUrllabel link(QStringLiteral("Página Pessoal"));
    link.setDetectMouse(detect);
    link.setActiveColor(active);
    setTextColor(link, before);

    // The notifications come after the colour change, so a handler sees the
    // new colour.
    QList<QColor> seen;
    // Both handlers read the colour at the moment the signal fires, so the list shows what a
    // connected handler would see.
    connect(&link, &TRUrllabel::mouseEntered, &link, [&] { seen << textColor(link); });
    connect(&link, &TRUrllabel::mouseLeft, &link, [&] { seen << textColor(link); });

    sendEnter(link);
    QCOMPARE(textColor(link), inside);
    sendLeave(link);
    QCOMPARE(textColor(link), after);
    QCOMPARE(seen, (QList<QColor>{inside, after}));

    // A second hover behaves like the first one.
    sendEnter(link);
    sendLeave(link);
    QCOMPARE(textColor(link), after);
    // Four notifications in all: the second hover signals both enter and leave again.
    QCOMPARE(seen.size(), 4);
}

// Uses real pointer moves on an exposed window; QTRY waits because the window system delivers
// enter and leave later. Starting over the window at (5,5) puts the pointer outside the link, so
// the next move produces an enter.
void TestTRUrllabel::hoverFollowsRealMouse()
{
    LinkWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QSignalSpy entered(w.link, &TRUrllabel::mouseEntered);
    QSignalSpy left(w.link, &TRUrllabel::mouseLeft);

    QTest::mouseMove(&w.window, QPoint(5, 5));
    QTest::mouseMove(w.link, QPoint(10, 8));
    QTRY_COMPARE(entered.size(), 1);
    QCOMPARE(textColor(*w.link), red);

    QTest::mouseMove(&w.window, QPoint(5, 5));
    QTRY_COMPARE(left.size(), 1);
    QCOMPARE(textColor(*w.link), blue);
}

// Each row sets a subject on a non-Mail link; the empty row shows that clearing is refused too.
void TestTRUrllabel::subjectRefusedOutsideMail_data()
{
    QTest::addColumn<TRUrllabel::TUrlType>("type");
    QTest::addColumn<QString>("subject");

    QTest::newRow("http") << TRUrllabel::Http << "novo assunto";
    QTest::newRow("ftp") << TRUrllabel::Ftp << "novo assunto";
    QTest::newRow("custom") << TRUrllabel::Custom << "novo assunto";
    QTest::newRow("http, clearing") << TRUrllabel::Http << "";
}

void TestTRUrllabel::subjectRefusedOutsideMail()
{
    QFETCH(TRUrllabel::TUrlType, type);
    QFETCH(QString, subject);

    FakeDesktop desktop;
    TRUrllabel link;
    // The subject is stored while the type is Mail. Once the type changes, a new set must keep
    // "anterior" and show exactly one plain message with the refusal text.
    link.setUrlType(TRUrllabel::Mail);
    link.setMailSubject(QStringLiteral("anterior"));
    link.setUrlType(type);

    link.setMailSubject(subject);

    QCOMPARE(link.mailSubject(), QStringLiteral("anterior"));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().box, Desktop::Box::Plain);
    QCOMPARE(desktop.messages.first().title, QStringLiteral("Raciomar"));
    QCOMPARE(desktop.messages.first().text, refusal);
}

void TestTRUrllabel::subjectSurvivesTypeChanges()
{
    FakeDesktop desktop;
    LinkWindow w;
    w.link->setUrlType(TRUrllabel::Mail);
    w.link->setURL(QStringLiteral("x@example.org"));
    w.link->setMailSubject(QStringLiteral("Oi"));

    w.link->setUrlType(TRUrllabel::Http);
    QTest::mouseClick(w.link, Qt::LeftButton);
    QCOMPARE(w.link->mailSubject(), QStringLiteral("Oi"));

    w.link->setUrlType(TRUrllabel::Mail);
    QTest::mouseClick(w.link, Qt::LeftButton);

    QCOMPARE(desktop.addresses, (QStringList{QStringLiteral("http://x@example.org"),
                                             QStringLiteral("mailto:x@example.org?Subject=Oi")}));
    QVERIFY(desktop.messages.isEmpty());
}

// Tags and entities in the caption are not interpreted. Its size hint therefore equals a PlainText
// QLabel's with the same font and is more than 40 pixels wider than the rich-text one.
void TestTRUrllabel::captionIsPlainText()
{
    const QString markup = QStringLiteral("<b>Página</b> &amp; <a href=\"x\">mais</a>");
    TRUrllabel link(markup);
    QLabel rich(markup);
    rich.setFont(link.font());
    rich.setTextFormat(Qt::RichText);
    QLabel plain(markup);
    plain.setFont(link.font());
    plain.setTextFormat(Qt::PlainText);

    QCOMPARE(link.text(), markup);
    // Shown literally, the tags take room that an interpreted caption would not;
    // the link asks for the room a plain label would.
    QVERIFY(link.sizeHint().width() > rich.sizeHint().width() + 40);
    QCOMPARE(link.sizeHint(), plain.sizeHint());
    // The '&' is a character of the caption, not a keyboard shortcut, also
    // when a form sets the caption by its property name.
    QVERIFY(link.shortcut().isEmpty());
    // Setting the caption through the property system, as a form does, must also keep '&' literal
    // and leave no shortcut.
    link.setProperty("text", QStringLiteral("Perguntas &frequentes"));
    QCOMPARE(link.text(), QStringLiteral("Perguntas &frequentes"));
    QVERIFY(link.shortcut().isEmpty());
}

QTEST_MAIN(TestTRUrllabel)
#include "tst_TRUrllabel.moc"
