#include "Gpshape/ShapeGeometry.h"
#include "questions/QuestionBank.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSvgRenderer>
#include <QHash>
#include <QTest>

#include <algorithm>
#include <cmath>

// The details that decide an answer, legible at the size an ordinary screen
// shows them (panel pixels at 1x):
// - a mark told from another by its fill is at least 7 px across, and a
//   hollow one's hole at least 4 px across;
// - small figures that stand apart (their arrangement or shape decides) are
//   at least 9 px across, with at least 3 px between neighbours;
// - outlines of one kind drawn one inside another stand at least 4 px apart,
//   open ones too (bands, between the circles inscribed in them), and where
//   three or more nest the innermost circle is at least 5 px in radius.
// Shape figures are read from their records with the geometry the painter
// draws; pictures are read from their pixels as drawn at 1x, where the same
// rules apply to what the ink shows: solid marks, enclosed holes, and pieces
// of ink standing apart. No window is shown.
class TestDecidingDetails : public QObject
{
    Q_OBJECT

private slots:
    void recordsRuleCatchesEachFault_data();
    void recordsRuleCatchesEachFault();
    void picturesRuleCatchesEachFault_data();
    void picturesRuleCatchesEachFault();
    void everyQuestionIsLegible_data();
    void everyQuestionIsLegible();
};

namespace {

using namespace ShapeTypes;

constexpr double minimumBand = 4.0;
constexpr double minimumInnerRadius = 5.0;
constexpr int minimumMark = 7;
constexpr int minimumHole = 4;
constexpr int minimumFigure = 9;
constexpr int minimumGap = 3;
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
    if (f.type != BankFigure::Type::Shape || !ShapeGeometry::isSquareKind(f.settings.shape))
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

bool isShape(const BankFigure &f)
{
    return f.type == BankFigure::Type::Shape;
}

// Whether a shape's inside is painted dark, so that its fill, not its
// outline, is what the eye reads.
bool filled(const BankFigure &f)
{
    const FigurePainter::Settings &s = f.settings;
    const bool foreFill = s.pattern == bsSolid && s.foreColor == ColorRef::clBlack;
    if (s.surfaceType == stBrushOpaque)
        return foreFill || (s.pattern == bsClear && s.backColor == ColorRef::clBlack);
    return foreFill;
}

// Blank pixel lines between two boxes, along the axis that parts them most;
// 0 or less when they touch or overlap.
int gapBetween(const QRect &a, const QRect &b)
{
    return std::max({b.left() - a.right() - 1, a.left() - b.right() - 1,
                     b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
}

// Outlines of one kind drawn one inside another (rings, bands, an open
// bracket in a bracket): each at least 4 px inside the nearest one around it,
// 3 blank pixels between two 1-px outlines, and the innermost circle of a
// nest of three or more at least 5 px in radius. Shapes of other kinds (a
// dot in a triangle) are not counted as bands.
QStringList nestFaults(const QList<BankFigure> &figures)
{
    const qsizetype n = figures.size();
    // Each shape's nearest enclosing shape of its kind drawn before it.
    QList<qsizetype> parent(n, -1);
    for (qsizetype i = 0; i < n; ++i) {
        const BankFigure &inner = figures.at(i);
        if (!isShape(inner))
            continue;
        for (qsizetype j = 0; j < i; ++j) {
            const BankFigure &outer = figures.at(j);
            if (!isShape(outer) || outer.settings.shape != inner.settings.shape ||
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
        if (parent[i] >= 0) {
            const Circle own = inscribed(figures.at(i));
            const Circle outer = inscribed(figures.at(parent[i]));
            // A pen wider than a pixel draws its extra width outwards, into
            // the band around the inner outline.
            const double band = outer.radius - own.radius -
                                QLineF(outer.centre, own.centre).length() -
                                (figures.at(i).settings.outlineWidth - 1);
            if (band < minimumBand - slack)
                found.append(QStringLiteral("%1: band of %2 px inside %3, under %4 px")
                                 .arg(name(figures.at(i), i))
                                 .arg(roundedDown(band))
                                 .arg(name(figures.at(parent[i]), parent[i]))
                                 .arg(minimumBand));
        }
        if (isShape(figures.at(i)) && above[i] + 1 + below[i] >= 3 && below[i] == 0) {
            const Circle own = inscribed(figures.at(i));
            if (own.radius < minimumInnerRadius - slack)
                found.append(QStringLiteral("%1: innermost circle of %2 px radius, under %3 px")
                                 .arg(name(figures.at(i), i))
                                 .arg(roundedDown(own.radius))
                                 .arg(minimumInnerRadius));
        }
    }
    return found;
}

// Marks told apart by their fill: wherever shapes of one kind come both
// filled and hollow, each is at least 7 px across, and a hollow one that
// holds nothing has a hole at least 4 px across (inside its pen).
QStringList fillFaults(const QList<BankFigure> &figures)
{
    QList<TGPShapeType> filledKinds, hollowKinds;
    for (const BankFigure &f : figures)
        if (isShape(f))
            (filled(f) ? filledKinds : hollowKinds).append(f.settings.shape);
    QStringList found;
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const BankFigure &f = figures.at(i);
        if (!isShape(f) || !filledKinds.contains(f.settings.shape) ||
            !hollowKinds.contains(f.settings.shape))
            continue;
        const QRect r = drawnRect(f);
        const int across = std::min(r.width(), r.height());
        if (across < minimumMark)
            found.append(QStringLiteral("%1: %2 mark %3 px across, under %4 px")
                             .arg(name(f, i))
                             .arg(filled(f) ? QStringLiteral("filled") : QStringLiteral("hollow"))
                             .arg(across)
                             .arg(minimumMark));
        const bool holdsAnother = std::any_of(figures.cbegin(), figures.cend(), [&](const auto &g) {
            return isShape(g) && r.contains(drawnRect(g)) && r != drawnRect(g);
        });
        if (filled(f) || holdsAnother)
            continue;
        // The outline's own pixel is ink on either side; a wider pen grows outwards.
        const double hole = 2 * inscribed(f).radius - 1;
        if (hole < minimumHole - slack)
            found.append(QStringLiteral("%1: hole %2 px across, under %3 px")
                             .arg(name(f, i))
                             .arg(roundedDown(hole))
                             .arg(minimumHole));
    }
    return found;
}

// The figures of a question, each its first element and the parts after it.
QList<QList<qsizetype>> figureGroups(const QList<BankFigure> &figures)
{
    QList<QList<qsizetype>> groups;
    for (qsizetype i = 0; i < figures.size(); ++i) {
        if (!figures.at(i).part || groups.isEmpty())
            groups.append(QList<qsizetype>());
        groups.last().append(i);
    }
    return groups;
}

// Small figures standing apart within one figure (a row, a cross, a pair):
// each at least 9 px across and at least 3 px from its neighbours. Elements
// whose boxes touch or overlap are drawn as one (joined squares, a dot in
// its outline) and left to the nesting rule.
QStringList apartFaults(const QList<BankFigure> &figures)
{
    const auto drawnOutline = [&](qsizetype i) {
        const BankFigure &f = figures.at(i);
        return isShape(f) ||
               (f.type == BankFigure::Type::Plain && f.outline == BankFigure::Outline::Black);
    };
    QStringList found;
    for (const QList<qsizetype> &group : figureGroups(figures)) {
        QList<bool> apart(figures.size(), false);
        for (qsizetype a = 0; a < group.size(); ++a) {
            for (qsizetype b = a + 1; b < group.size(); ++b) {
                const qsizetype i = group.at(a), j = group.at(b);
                if (!drawnOutline(i) || !drawnOutline(j))
                    continue;
                const int gap = gapBetween(drawnRect(figures.at(i)), drawnRect(figures.at(j)));
                if (gap <= 0)
                    continue;
                apart[i] = apart[j] = true;
                if (gap < minimumGap)
                    found.append(QStringLiteral("%1 and %2: %3 px apart, under %4 px")
                                     .arg(name(figures.at(i), i), name(figures.at(j), j))
                                     .arg(gap)
                                     .arg(minimumGap));
            }
        }
        for (qsizetype i : group) {
            const QRect r = drawnRect(figures.at(i));
            const int across = std::min(r.width(), r.height());
            if (apart[i] && across < minimumFigure)
                found.append(QStringLiteral("%1: %2 px across, under %3 px")
                                 .arg(name(figures.at(i), i))
                                 .arg(across)
                                 .arg(minimumFigure));
        }
    }
    return found;
}

QStringList recordFaults(const QList<BankFigure> &figures)
{
    return nestFaults(figures) + fillFaults(figures) + apartFaults(figures);
}

// ---------------------------------------------------------------------------
// Pictures, read from their pixels at 1x. A mark's solid inside is dark ink
// (darker than mid grey); strokes and holes are read from visible ink, the
// grey edges of a smoothed line included, so that a thin ring closes and a
// hole is never measured larger than a reader sees it.

// What decides a picture question, and so which of the rules its pictures
// are held to.
enum class PictureDetail {
    Fill,   // marks told apart by fill: solid marks, holes and the rings around them
    Pieces, // pieces of ink to tell apart or count: their length and the gaps between
    Whole,  // the drawing as a whole (its outline, its parts): no small detail decides
};

class Ink
{
public:
    explicit Ink(const QImage &image) : m_image(image) {}

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool dark(int x, int y) const { return inside(x, y) && qGray(m_image.pixel(x, y)) < 128; }
    bool visible(int x, int y) const { return inside(x, y) && qGray(m_image.pixel(x, y)) < 192; }
    // Dark ink with dark ink all round it: a pixel inside a solid mark, never
    // on a stroke one or two pixels thick.
    bool solid(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!dark(x + dx, y + dy))
                    return false;
        return true;
    }

    // The connected runs of pixels for which `member` holds, diagonal
    // neighbours included when `diagonal`.
    template<typename Member>
    QList<QList<QPoint>> components(Member member, bool diagonal) const
    {
        QList<int> label(width() * height(), -1);
        QList<QList<QPoint>> found;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                if (label[y * width() + x] >= 0 || !member(x, y))
                    continue;
                QList<QPoint> piece{{x, y}};
                label[y * width() + x] = int(found.size());
                for (qsizetype k = 0; k < piece.size(); ++k) {
                    const QPoint p = piece.at(k);
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = p.x() + dx, ny = p.y() + dy;
                            if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0) ||
                                !inside(nx, ny) || label[ny * width() + nx] >= 0 ||
                                !member(nx, ny))
                                continue;
                            label[ny * width() + nx] = int(found.size());
                            piece.append({nx, ny});
                        }
                    }
                }
                found.append(piece);
            }
        }
        return found;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    QImage m_image;
};

QRect boxOf(const QList<QPoint> &pixels)
{
    QRect box;
    for (const QPoint &p : pixels)
        box = box.united(QRect(p, QSize(1, 1)));
    return box;
}

QString at(const QRect &box)
{
    return QStringLiteral("at %1,%2").arg(box.x()).arg(box.y());
}

// Blank pixels between the nearest pixels of two pieces, along the axis that
// parts them most.
int gapBetween(const QList<QPoint> &a, const QList<QPoint> &b)
{
    int nearest = INT_MAX;
    for (const QPoint &p : a)
        for (const QPoint &q : b)
            nearest = std::min(nearest, std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y())));
    return nearest - 1;
}

// Solid marks, each the dark ink left once a rim of one pixel is taken away,
// given its rim back; holes, blank that visible ink closes in on every side,
// each with the ink touching it the hollow mark around it.
QStringList markFaults(const Ink &ink)
{
    QStringList found;
    const auto cores =
        ink.components([&](int x, int y) { return ink.solid(x, y); }, /*diagonal=*/true);
    for (const QList<QPoint> &core : cores) {
        const QRect mark = boxOf(core).adjusted(-1, -1, 1, 1);
        const int across = std::min(mark.width(), mark.height());
        if (across < minimumMark)
            found.append(QStringLiteral("filled mark %1 px across %2, under %3 px")
                             .arg(across)
                             .arg(at(mark))
                             .arg(minimumMark));
    }
    const auto blanks = ink.components([&](int x, int y) { return !ink.visible(x, y); },
                                       /*diagonal=*/false);
    for (const QList<QPoint> &blank : blanks) {
        const QRect hole = boxOf(blank);
        if (hole.left() == 0 || hole.top() == 0 || hole.right() == ink.width() - 1 ||
            hole.bottom() == ink.height() - 1)
            continue;
        const int across = std::min(hole.width(), hole.height());
        if (across < minimumHole)
            found.append(QStringLiteral("hole %1 px across %2, under %3 px")
                             .arg(across)
                             .arg(at(hole))
                             .arg(minimumHole));
        const QRect mark = hole.adjusted(-1, -1, 1, 1);
        if (std::min(mark.width(), mark.height()) < minimumMark)
            found.append(QStringLiteral("hollow mark %1 px across %2, under %3 px")
                             .arg(std::min(mark.width(), mark.height()))
                             .arg(at(mark))
                             .arg(minimumMark));
    }
    return found;
}

// Pieces of visible ink that do not touch: each at least 9 px long, and at
// least 3 blank pixels from every other.
QStringList pieceFaults(const Ink &ink)
{
    QStringList found;
    const auto pieces =
        ink.components([&](int x, int y) { return ink.visible(x, y); }, /*diagonal=*/true);
    if (pieces.size() < 2)
        return found;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QRect box = boxOf(pieces.at(i));
        const int extent = std::max(box.width(), box.height());
        if (extent < minimumFigure)
            found.append(QStringLiteral("piece %1 px long %2, under %3 px")
                             .arg(extent)
                             .arg(at(box))
                             .arg(minimumFigure));
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            const int gap = gapBetween(pieces.at(i), pieces.at(j));
            if (gap < minimumGap)
                found.append(QStringLiteral("pieces %1 and %2 %3 px apart, under %4 px")
                                 .arg(at(box), at(boxOf(pieces.at(j))))
                                 .arg(gap)
                                 .arg(minimumGap));
        }
    }
    return found;
}

QStringList pictureFaults(const QImage &image, PictureDetail detail)
{
    const Ink ink(image);
    switch (detail) {
    case PictureDetail::Fill:
        return markFaults(ink);
    case PictureDetail::Pieces:
        return pieceFaults(ink);
    case PictureDetail::Whole:
        break;
    }
    return {};
}

// What decides each question drawn in pictures.
const QHash<int, PictureDetail> pictureDetails = {
    {8, PictureDetail::Whole},   // letters, by whether their strokes curve
    {13, PictureDetail::Fill},   // the dots and rings at the ends of the strokes
    {17, PictureDetail::Pieces}, // arrows, angles and a line, by the way they point
    {22, PictureDetail::Whole},  // an outline with a dot inside, by its kind
    {27, PictureDetail::Pieces}, // the cross, circle or arrow in and above each box
    {30, PictureDetail::Pieces}, // the given strokes, counted and side by side
    {37, PictureDetail::Whole},  // buildings, by their roofs
    {41, PictureDetail::Whole},  // polygons, by their sides and parts
    {43, PictureDetail::Whole},  // everyday things, by what they are
    {49, PictureDetail::Fill},   // arrows, by filled or hollow heads and tails
    {59, PictureDetail::Whole},  // triangles, by the parts lines cut them into
};

// A picture as the panel draws it at 1x: at its own size, on white.
QImage drawn(QSvgRenderer &svg, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

QImage drawnSvg(const QByteArray &body, QSize size)
{
    const QByteArray source = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                             "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .toUtf8() +
                              body + "</svg>";
    QSvgRenderer svg(source);
    return drawn(svg, size);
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

BankFigure blackCircle(int left, int top, int diameter)
{
    BankFigure f = shape(gstCircle, left, top, diameter, diameter);
    f.settings.pattern = bsSolid;
    f.settings.foreColor = ColorRef::clBlack;
    f.description += QStringLiteral(" black");
    return f;
}

BankFigure part(BankFigure f)
{
    f.part = true;
    return f;
}

// A white stroke that opens the side of an outline drawn before it.
BankFigure opening(int left, int top, int width, int height)
{
    BankFigure f;
    f.type = BankFigure::Type::Plain;
    f.outline = BankFigure::Outline::White;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.description = QStringLiteral("opening");
    f.part = true;
    return f;
}

} // namespace

Q_DECLARE_METATYPE(PictureDetail)

void TestDecidingDetails::recordsRuleCatchesEachFault_data()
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
    // Two outlines are told apart as three are counted; a small centre alone
    // is no fault, there being nothing to count inside it.
    QTest::newRow("two rings apart") << QList{circle(50, 31), circle(50, 9)} << QStringList();
    QTest::newRow("two rings too near")
        << QList{circle(50, 31), circle(50, 25)}
        << QStringList{"figures[1] (25x25): band of 3.0 px inside figures[0] (31x31), under 4 px"};
    QTest::newRow("kinds do not nest")
        << QList{circle(50, 31), shape(gstSquare, 40, 40, 21, 21), circle(50, 9)} << QStringList();
    QTest::newRow("a dot in a triangle")
        << QList{shape(gstTriangleUp, 0, 0, 38, 33, 2), blackCircle(13, 15, 13)} << QStringList();
    // An outline opened by a white stroke is a bracket whose arms still run
    // beside the outline around it.
    QTest::newRow("open squares apart")
        << QList{shape(gstSquare, 0, 0, 25, 25, 2), part(shape(gstSquare, 6, 6, 13, 13, 2)),
                 opening(6, 6, 3, 13)}
        << QStringList();
    QTest::newRow("open squares too near")
        << QList{shape(gstSquare, 0, 0, 15, 15, 2), part(shape(gstSquare, 4, 4, 7, 7, 2)),
                 opening(4, 4, 3, 7)}
        << QStringList{"figures[1] (7x7): band of 3.0 px inside figures[0] (15x15), under 4 px"};
    QTest::newRow("open triangles too near")
        << QList{shape(gstTriangleLeft, 64, 24, 31, 25, 2),
                 part(shape(gstTriangleLeft, 74, 31, 15, 11, 2)), opening(86, 31, 3, 11)}
        << QStringList{"figures[1] (15x11): band of 2.2 px inside figures[0] (31x25), under 4 px"};
    // Upward triangles sharing the circle's centre, then four whose 2-px pens
    // leave 1 to 2 px between them.
    QTest::newRow("triangles") << QList{shape(gstTriangleUp, 20, 20, 58, 66),
                                        shape(gstTriangleUp, 30, 37, 38, 42),
                                        shape(gstTriangleUp, 41, 53, 17, 19)}
                               << QStringList();
    QTest::newRow("crowded triangles")
        << QList{shape(gstTriangleUp, 20, 20, 44, 38, 2), shape(gstTriangleUp, 25, 27, 33, 28, 2),
                 shape(gstTriangleUp, 31, 33, 22, 19, 2), shape(gstTriangleUp, 36, 39, 11, 10, 2)}
        << QStringList{"figures[1] (33x28): band of 1.4 px inside figures[0] (44x38), under 4 px",
                       "figures[2] (22x19): band of 1.3 px inside figures[1] (33x28), under 4 px",
                       "figures[3] (11x10): band of 1.3 px inside figures[2] (22x19), under 4 px",
                       "figures[3] (11x10): innermost circle of 2.3 px radius, under 5 px"};
    QTest::newRow("nests side by side")
        << QList{circle(50, 31),  circle(50, 21),  circle(50, 11),
                 circle(150, 31), circle(150, 27), circle(150, 11)}
        << QStringList{"figures[4] (27x27): band of 2.0 px inside figures[3] (31x31), under 4 px"};

    // Marks told apart by their fill.
    QTest::newRow("black and white marks of 9 px")
        << QList{blackCircle(0, 0, 9), blackCircle(20, 0, 9), shape(gstCircle, 40, 0, 9, 9)}
        << QStringList();
    QTest::newRow("marks of 6 px")
        << QList{blackCircle(0, 0, 6), shape(gstCircle, 20, 0, 6, 6)}
        << QStringList{"figures[0] (6x6 black): filled mark 6 px across, under 7 px",
                       "figures[1] (6x6): hollow mark 6 px across, under 7 px"};
    // A 2-px pen leaves a 7 px circle a hole of 3 px.
    QTest::newRow("a hole the pen fills")
        << QList{blackCircle(0, 0, 7), shape(gstCircle, 20, 0, 7, 7, 2)}
        << QStringList{"figures[1] (7x7): hole 3.0 px across, under 4 px"};
    QTest::newRow("all marks hollow") << QList{shape(gstCircle, 0, 0, 6, 6)} << QStringList();
    // A white ring around a black centre is a nest, read by its bands.
    QTest::newRow("a target") << QList{circle(50, 31), blackCircle(45, 45, 11)} << QStringList();

    // Small figures standing apart in one figure.
    QTest::newRow("a cross of 9 px figures 3 px apart")
        << QList{shape(gstSquare, 12, 0, 9, 9), part(shape(gstSquare, 0, 12, 9, 9)),
                 part(shape(gstSquare, 12, 12, 9, 9)), part(shape(gstSquare, 24, 12, 9, 9)),
                 part(shape(gstSquare, 12, 24, 9, 9))}
        << QStringList();
    QTest::newRow("an X of 6 px figures 2 px apart")
        << QList{shape(gstSquare, 0, 0, 6, 6), part(shape(gstSquare, 16, 0, 6, 6)),
                 part(shape(gstSquare, 8, 8, 6, 6)), part(shape(gstSquare, 0, 16, 6, 6)),
                 part(shape(gstSquare, 16, 16, 6, 6))}
        << QStringList{"figures[0] (6x6) and figures[2] (6x6): 2 px apart, under 3 px",
                       "figures[1] (6x6) and figures[2] (6x6): 2 px apart, under 3 px",
                       "figures[2] (6x6) and figures[3] (6x6): 2 px apart, under 3 px",
                       "figures[2] (6x6) and figures[4] (6x6): 2 px apart, under 3 px",
                       "figures[0] (6x6): 6 px across, under 9 px",
                       "figures[1] (6x6): 6 px across, under 9 px",
                       "figures[2] (6x6): 6 px across, under 9 px",
                       "figures[3] (6x6): 6 px across, under 9 px",
                       "figures[4] (6x6): 6 px across, under 9 px"};
    QTest::newRow("a row 1 px too tight")
        << QList{shape(gstCircle, 0, 0, 9, 9), part(shape(gstCircle, 11, 0, 9, 9))}
        << QStringList{"figures[0] (9x9) and figures[1] (9x9): 2 px apart, under 3 px"};
    // Figures that touch are drawn as one; neighbouring figures are not parts of one.
    QTest::newRow("joined squares")
        << QList{shape(gstSquare, 0, 0, 17, 17), part(shape(gstSquare, 16, 0, 17, 17))}
        << QStringList();
    QTest::newRow("two figures side by side")
        << QList{shape(gstCircle, 0, 0, 6, 6), shape(gstCircle, 8, 0, 6, 6)} << QStringList();
}

void TestDecidingDetails::recordsRuleCatchesEachFault()
{
    QFETCH(QList<BankFigure>, figures);
    QFETCH(QStringList, expected);
    QCOMPARE(recordFaults(figures), expected);
}

void TestDecidingDetails::picturesRuleCatchesEachFault_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<PictureDetail>("detail");
    QTest::addColumn<QStringList>("expected");
    const auto fill = PictureDetail::Fill;
    const auto pieces = PictureDetail::Pieces;

    const QByteArray stroke = "fill=\"none\" stroke=\"#000\" stroke-width=\"1\"";
    QTest::newRow("a dot and a ring of 9 px on a line")
        << "<line x1=\"5.5\" y1=\"5.5\" x2=\"24.5\" y2=\"5.5\" " + stroke +
               "/><circle cx=\"5.5\" cy=\"5.5\" r=\"4.5\"/>"
               "<circle cx=\"24.5\" cy=\"5.5\" r=\"4\" fill=\"#fff\" stroke=\"#000\"/>"
        << QSize(31, 11) << fill << QStringList();
    QTest::newRow("a dot of 5 px")
        << "<line x1=\"4.5\" y1=\"4.5\" x2=\"20.5\" y2=\"4.5\" " + stroke +
               "/><circle cx=\"4.5\" cy=\"4.5\" r=\"2.5\"/>"
        << QSize(24, 9) << fill << QStringList{"filled mark 5 px across at 2,2, under 7 px"};
    QTest::newRow("a ring with a hole of 3 px")
        << "<line x1=\"4.5\" y1=\"4.5\" x2=\"20.5\" y2=\"4.5\" " + stroke +
               "/><circle cx=\"20.5\" cy=\"4.5\" r=\"2.25\" fill=\"#fff\" stroke=\"#000\"/>"
        << QSize(24, 9) << fill
        << QStringList{"hole 3 px across at 19,3, under 4 px",
                       "hollow mark 5 px across at 18,2, under 7 px"};
    QTest::newRow("strokes 3 px apart")
        << "<line x1=\"1.5\" y1=\"1\" x2=\"1.5\" y2=\"20\" " + stroke +
               "/><line x1=\"5.5\" y1=\"1\" x2=\"5.5\" y2=\"20\" " + stroke + "/>"
        << QSize(8, 21) << pieces << QStringList();
    QTest::newRow("strokes 2 px apart")
        << "<line x1=\"1.5\" y1=\"1\" x2=\"1.5\" y2=\"20\" " + stroke +
               "/><line x1=\"4.5\" y1=\"1\" x2=\"4.5\" y2=\"20\" " + stroke + "/>"
        << QSize(8, 21) << pieces << QStringList{"pieces at 1,1 and at 4,1 2 px apart, under 3 px"};
    QTest::newRow("a piece too small to read")
        << "<line x1=\"1.5\" y1=\"1\" x2=\"1.5\" y2=\"20\" " + stroke +
               "/><line x1=\"6.5\" y1=\"1\" x2=\"6.5\" y2=\"6\" " + stroke + "/>"
        << QSize(8, 21) << pieces << QStringList{"piece 5 px long at 6,1, under 9 px"};
    // Strokes joined at a corner are one piece, however close their arms run.
    QTest::newRow("an angle") << "<polyline points=\"1.5,20 6.5,1 11.5,20\" " + stroke + "/>"
                              << QSize(13, 21) << pieces << QStringList();
}

void TestDecidingDetails::picturesRuleCatchesEachFault()
{
    QFETCH(QByteArray, svg);
    QFETCH(QSize, size);
    QFETCH(PictureDetail, detail);
    QFETCH(QStringList, expected);
    QCOMPARE(pictureFaults(drawnSvg(svg, size), detail), expected);
}

void TestDecidingDetails::everyQuestionIsLegible_data()
{
    QTest::addColumn<BankQuestion>("question");
    const QuestionBank bank = QuestionBank::shipped();
    QVERIFY2(bank.error().isEmpty(), qPrintable(bank.error()));
    QCOMPARE(bank.questions().size(), 60);
    for (const BankQuestion &q : bank.questions())
        if (q.isFigureQuestion())
            QTest::addRow("questão %d", q.number) << q;
}

void TestDecidingDetails::everyQuestionIsLegible()
{
    QFETCH(BankQuestion, question);
    QStringList found = recordFaults(question.figures);
    for (const BankFigure &f : question.figures) {
        if (f.type != BankFigure::Type::Picture)
            continue;
        // A question drawn in pictures says what decides it.
        QVERIFY2(pictureDetails.contains(question.number), qPrintable(f.image));
        QSvgRenderer svg(QStringLiteral(":/assets/questions/") + f.image);
        QVERIFY2(svg.isValid(), qPrintable(f.image));
        for (const QString &fault : pictureFaults(drawn(svg, QSize(f.width, f.height)),
                                                  pictureDetails.value(question.number)))
            found.append(f.image + QStringLiteral(": ") + fault);
    }
    for (const QString &fault : found)
        qWarning("questão %d, %s", question.number, qPrintable(fault));
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("questão %1, ").arg(question.number) + found.value(0)));
}

QTEST_MAIN(TestDecidingDetails)
#include "tst_decidingdetails.moc"
