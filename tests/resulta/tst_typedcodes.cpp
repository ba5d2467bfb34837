// Which typed text is a code, and in which window.
#include "resulta/TypedCodes.h"

#include <QTest>

using TypedCodes::Code;
using TypedCodes::Window;

// These registrations let Window and the optional Code serve as column types and as QFETCH
// targets.
Q_DECLARE_METATYPE(TypedCodes::Window)
Q_DECLARE_METATYPE(std::optional<TypedCodes::Code>)

class TestTypedCodes : public QObject
{
    Q_OBJECT

private slots:
    void codesAreFoundInTheirWindowOnly_data();
    void codesAreFoundInTheirWindowOnly();
};

void TestTypedCodes::codesAreFoundInTheirWindowOnly_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<Code>>("code");
    // An empty optional stands for text that is no code in that window.
    const std::optional<Code> none;
    QTest::newRow("show answers") << Window::Test << "vejagabarito.ligue"
                                  << std::optional(Code::ShowAnswers);
    QTest::newRow("instant finish") << Window::Test << "vitoria.final"
                                    << std::optional(Code::InstantFinish);
    QTest::newRow("plus ten") << Window::Results << "maisdezpontos"
                              << std::optional(Code::PlusTen);
    // Each code belongs to one window only: the plus-ten code means nothing in the test window,
    // and the instant finish means nothing in the results window.
    QTest::newRow("plus ten on the test window") << Window::Test << "maisdezpontos" << none;
    QTest::newRow("instant finish on the results window")
        << Window::Results << "vitoria.final" << none;
    // Matching is exact: capitals, any text before the code, or a missing last letter each give
    // none.
    QTest::newRow("in capitals") << Window::Test << "VITORIA.FINAL" << none;
    QTest::newRow("with more before it") << Window::Test << "xvitoria.final" << none;
    QTest::newRow("cut short") << Window::Results << "maisdezponto" << none;
    QTest::newRow("nothing") << Window::Results << "" << none;
}

void TestTypedCodes::codesAreFoundInTheirWindowOnly()
{
    QFETCH(Window, window);
    QFETCH(QString, typed);
    QFETCH(std::optional<Code>, code);
    // Comparing the optionals checks whether a code was found as well as which one.
    QCOMPARE(TypedCodes::find(window, typed), code);
}

QTEST_APPLESS_MAIN(TestTypedCodes)
#include "tst_typedcodes.moc"
