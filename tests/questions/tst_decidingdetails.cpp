#include "Gpshape/ShapeGeometry.h"
#include "questions/QuestionBank.h"

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>

// Rings and bands a test-taker can count. Wherever three or more figures of
// one kind are drawn one inside another, each band (the step between the
// circles inscribed in two consecutive outlines) is at least 4 px and the
// innermost figure's inscribed circle at least 5 px in radius, in panel
// pixels at 1x. Worked out from the records alone, with the figure geometry
// the painter draws: no window is shown.
class TestNestedFigures : public QObject
{
    Q_OBJECT

private slots:
    void ruleReadsTheGeometry_data();
    void ruleReadsTheGeometry();
    void everyNestCanBeCounted_data();
    void everyNestCanBeCounted();
};

namespace {

using namespace ShapeTypes;

constexpr double minimumBand = 4.0;
constexpr double minimumInnerRadius = 5.0;
// Pixel vertices can put a band exactly on the limit; rounding must not judge it.
constexpr double slack = 1e-9;

// The largest circle inside a figure's outline, in panel pixels.
struct Circle
{
    QPointF centre;
    double radius = 0;
};

// The control's rectangle as drawn: a square kind settles to its smaller side.
QRect drawnRect(const BankFigure &f)
{
    if (!ShapeGeometry::isSquareKind(f.settings.shape))
        return QRect(f.left, f.top, f.width, f.height);
    const int side = std::min(f.width, f.height);
    return QRect(f.left, f.top, side, side);
}

double distanceToLine(QPointF p, QPointF a, QPointF b)
{
    const QLineF edge(a, b);
    const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    return std::abs(cross) / edge.length();
}

// Vertices and outlines run through pixel centres, so a rectangle or an
// ellipse of n pixels spans n - 1 from edge to edge.
Circle inscribed(const BankFigure &f)
{
    const QRect rect = drawnRect(f);
    const FigurePainter::Settings &s = f.settings;
    Bounds r;
    ShapeGeometry::shapeRects(s.shape, s.shadowOrient, rect.width(), rect.height(), s.outlineWidth,
                              s.shadowDepth, &r, nullptr);
    const QPoint offset = rect.topLeft();
    QPoint v[MaxFigurePoints];
    switch (s.shape) {
    case gstTriangleLeft:
    case gstTriangleRight:
    case gstTriangleUp:
    case gstTriangleDown: {
        ShapeGeometry::triangleVertices(s.shape, r, offset, v);
        const QPointF A(v[0]), B(v[1]), C(v[2]);
        const double a = QLineF(B, C).length(), b = QLineF(C, A).length(),
                     c = QLineF(A, B).length();
        const double perimeter = a + b + c;
        const QPointF centre = (a * A + b * B + c * C) / perimeter;
        return {centre, distanceToLine(centre, A, B)};
    }
    case gstDiamond: {
        ShapeGeometry::diamondVertices(r, offset, v);
        const QPointF centre = (QPointF(v[0]) + QPointF(v[2])) / 2.0;
        double radius = distanceToLine(centre, v[0], v[1]);
        for (int i = 1; i < 4; ++i)
            radius = std::min(radius, distanceToLine(centre, v[i], v[(i + 1) % 4]));
        return {centre, radius};
    }
    default: {
        const QPointF centre(offset.x() + (r.left + r.right - 1) / 2.0,
                             offset.y() + (r.top + r.bottom - 1) / 2.0);
        return {centre, (std::min(r.width(), r.height()) - 1) / 2.0};
    }
    }
}

// Tenths of a pixel, rounded down, so that a value just short of a limit
// never reads as the limit itself.
QString roundedDown(double pixels)
{
    return QString::number(std::floor(pixels * 10) / 10, 'f', 1);
}

QString name(const BankFigure &f, qsizetype index)
{
    return QStringLiteral("figures[%1] (%2)").arg(index).arg(f.description);
}

// What breaks the rule among `figures`, one line each, naming the figure.
QStringList faults(const QList<BankFigure> &figures)
{
    const qsizetype n = figures.size();
    // Each shape's nearest enclosing shape of its kind drawn before it.
    QList<qsizetype> parent(n, -1);
    for (qsizetype i = 0; i < n; ++i) {
        const BankFigure &inner = figures.at(i);
        if (inner.type != BankFigure::Type::Shape)
            continue;
        for (qsizetype j = 0; j < i; ++j) {
            const BankFigure &outer = figures.at(j);
            if (outer.type != BankFigure::Type::Shape ||
                outer.settings.shape != inner.settings.shape ||
                !drawnRect(outer).contains(drawnRect(inner)) ||
                drawnRect(outer) == drawnRect(inner))
                continue;
            if (parent[i] < 0 || drawnRect(figures.at(parent[i])).contains(drawnRect(outer)))
                parent[i] = j;
        }
    }
    QList<int> above(n, 0), below(n, 0);
    for (qsizetype i = 0; i < n; ++i)
        above[i] = parent[i] < 0 ? 0 : above[parent[i]] + 1;
    for (qsizetype i = n - 1; i >= 0; --i)
        if (parent[i] >= 0)
            below[parent[i]] = std::max(below[parent[i]], below[i] + 1);

    QStringList found;
    for (qsizetype i = 0; i < n; ++i) {
        if (above[i] + 1 + below[i] < 3)
            continue;
        const Circle own = inscribed(figures.at(i));
        if (parent[i] >= 0) {
            const Circle outer = inscribed(figures.at(parent[i]));
            const double band =
                outer.radius - own.radius - QLineF(outer.centre, own.centre).length();
            if (band < minimumBand - slack)
                found.append(QStringLiteral("%1: band of %2 px inside %3, under %4 px")
                                 .arg(name(figures.at(i), i))
                                 .arg(roundedDown(band))
                                 .arg(name(figures.at(parent[i]), parent[i]))
                                 .arg(minimumBand));
        }
        if (below[i] == 0 && own.radius < minimumInnerRadius - slack)
            found.append(QStringLiteral("%1: innermost circle of %2 px radius, under %3 px")
                             .arg(name(figures.at(i), i))
                             .arg(roundedDown(own.radius))
                             .arg(minimumInnerRadius));
    }
    return found;
}

BankFigure shape(TGPShapeType kind, int left, int top, int width, int height, int pen = 1)
{
    BankFigure f;
    f.type = BankFigure::Type::Shape;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.settings.shape = kind;
    f.settings.outlineWidth = pen;
    f.description = QStringLiteral("%1x%2").arg(width).arg(height);
    return f;
}

BankFigure circle(int centre, int diameter, int pen = 1)
{
    return shape(gstCircle, centre - diameter / 2, centre - diameter / 2, diameter, diameter, pen);
}

} // namespace

void TestNestedFigures::ruleReadsTheGeometry_data()
{
    QTest::addColumn<QList<BankFigure>>("figures");
    QTest::addColumn<QStringList>("expected");

    // Circles of 31, 21 and 11 px: radii 15, 10 and 5 between pixel centres.
    QTest::newRow("three even rings")
        << QList{circle(50, 31), circle(50, 21), circle(50, 11)} << QStringList();
    QTest::newRow("a thin band")
        << QList{circle(50, 31), circle(50, 25), circle(50, 11)}
        << QStringList{"figures[1] (25x25): band of 3.0 px inside figures[0] (31x31), under 4 px"};
    QTest::newRow("a small centre")
        << QList{circle(50, 31), circle(50, 21), circle(50, 9)}
        << QStringList{"figures[2] (9x9): innermost circle of 4.0 px radius, under 5 px"};
    // A 2-px pen draws on a rectangle one pixel in from each side.
    QTest::newRow("the pen's inset")
        << QList{circle(50, 31, 2), circle(50, 21, 2), circle(50, 11, 2)}
        << QStringList{"figures[2] (11x11): innermost circle of 4.0 px radius, under 5 px"};
    // A ring off the centre leaves a band narrower on one side.
    QTest::newRow("off centre") << QList{circle(50, 31), shape(gstCircle, 41, 41, 21, 21),
                                         circle(50, 11)}
                                << QStringList{"figures[1] (21x21): band of 3.5 px inside "
                                               "figures[0] (31x31), under 4 px",
                                               "figures[2] (11x11): band of 3.5 px inside "
                                               "figures[1] (21x21), under 4 px"};
    QTest::newRow("two rings only") << QList{circle(50, 31), circle(50, 25)} << QStringList();
    QTest::newRow("kinds do not nest")
        << QList{circle(50, 31), shape(gstSquare, 40, 40, 21, 21), circle(50, 9)} << QStringList();
    // Upward triangles sharing the circle's centre, then four drawn 2 to 3 px apart.
    QTest::newRow("triangles") << QList{shape(gstTriangleUp, 20, 20, 58, 66),
                                        shape(gstTriangleUp, 30, 37, 38, 42),
                                        shape(gstTriangleUp, 41, 53, 17, 19)}
                               << QStringList();
    QTest::newRow("crowded triangles")
        << QList{shape(gstTriangleUp, 20, 20, 44, 38, 2), shape(gstTriangleUp, 25, 27, 33, 28, 2),
                 shape(gstTriangleUp, 31, 33, 22, 19, 2), shape(gstTriangleUp, 36, 39, 11, 10, 2)}
        << QStringList{"figures[1] (33x28): band of 2.4 px inside figures[0] (44x38), under 4 px",
                       "figures[2] (22x19): band of 2.3 px inside figures[1] (33x28), under 4 px",
                       "figures[3] (11x10): band of 2.3 px inside figures[2] (22x19), under 4 px",
                       "figures[3] (11x10): innermost circle of 2.3 px radius, under 5 px"};
    QTest::newRow("nests side by side")
        << QList{circle(50, 31),  circle(50, 21),  circle(50, 11),
                 circle(150, 31), circle(150, 27), circle(150, 11)}
        << QStringList{"figures[4] (27x27): band of 2.0 px inside figures[3] (31x31), under 4 px"};
}

void TestNestedFigures::ruleReadsTheGeometry()
{
    QFETCH(QList<BankFigure>, figures);
    QFETCH(QStringList, expected);
    QCOMPARE(faults(figures), expected);
}

void TestNestedFigures::everyNestCanBeCounted_data()
{
    QTest::addColumn<BankQuestion>("question");
    const QuestionBank bank = QuestionBank::shipped();
    QVERIFY2(bank.error().isEmpty(), qPrintable(bank.error()));
    QCOMPARE(bank.questions().size(), 60);
    for (const BankQuestion &q : bank.questions())
        QTest::addRow("questão %d", q.number) << q;
}

void TestNestedFigures::everyNestCanBeCounted()
{
    QFETCH(BankQuestion, question);
    const QStringList found = faults(question.figures);
    for (const QString &fault : found)
        qWarning("questão %d, %s", question.number, qPrintable(fault));
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("questão %1, ").arg(question.number) + found.value(0)));
}

QTEST_GUILESS_MAIN(TestNestedFigures)
#include "tst_nestedfigures.moc"
