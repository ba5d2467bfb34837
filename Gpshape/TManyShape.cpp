#include "Gpshape/TManyShape.h"

#include "Gpshape/FigurePainter.h"
#include "controls/ColorRef.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

template <typename E> bool isEnumValue(int value)
{
    return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

} // namespace

// ===========================================================================
// Construction

TManyShape::TManyShape(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    resize(25, 25);
}

QAccessibleInterface *TManyShape::createAccessibleInterface()
{
    return new Accessible::Graphic(this);
}

TManyShape::~TManyShape() = default;

// ===========================================================================
// Setters

void TManyShape::setColorRef(quint32 &field, quint32 value)
{
    if (field == value)
        return;
    field = value;
    repaint();
}

void TManyShape::setAlign(TAlign value)
{
    if (value == m_align || !isEnumValue<TAlign>(value))
        return;
    m_align = value;
    watchParent();
    realign();
}

QColor TManyShape::backColor() const
{
    return ColorRef::toColor(m_backColor);
}

void TManyShape::setBackColor(const QColor &color)
{
    setBackColorRef(ColorRef::fromColor(color));
}

void TManyShape::setBackColorRef(quint32 value)
{
    setColorRef(m_backColor, value);
}

void TManyShape::setFillDirection(TFillDirection value)
{
    if (value == m_fillDirection || !isEnumValue<TFillDirection>(value))
        return;
    m_fillDirection = value;
    repaint();
}

QColor TManyShape::foreColor() const
{
    return ColorRef::toColor(m_foreColor);
}

void TManyShape::setForeColor(const QColor &color)
{
    setForeColorRef(ColorRef::fromColor(color));
}

void TManyShape::setForeColorRef(quint32 value)
{
    setColorRef(m_foreColor, value);
}

QColor TManyShape::gradientToColor() const
{
    return ColorRef::toColor(m_gradientToColor);
}

void TManyShape::setGradientToColor(const QColor &color)
{
    setGradientToColorRef(ColorRef::fromColor(color));
}

void TManyShape::setGradientToColorRef(quint32 value)
{
    setColorRef(m_gradientToColor, value);
}

void TManyShape::setImage(const QImage &picture)
{
    if (picture.isNull()) {
        clearImage();
        return;
    }
    m_image = picture.copy();
    m_image.setDevicePixelRatio(1.0);
    update();
}

void TManyShape::setImage(const QPixmap &picture)
{
    setImage(picture.toImage());
}

void TManyShape::clearImage()
{
    if (m_image.isNull())
        return;
    m_image = QImage();
    update();
}

void TManyShape::setInVectorPercent(int value)
{
    if (value == m_inVectorPercent || value < 0 || value > 100)
        return;
    m_inVectorPercent = value;
    update();
}

QColor TManyShape::outlineColor() const
{
    return ColorRef::toColor(m_outlineColor);
}

void TManyShape::setOutlineColor(const QColor &color)
{
    setOutlineColorRef(ColorRef::fromColor(color));
}

void TManyShape::setOutlineColorRef(quint32 value)
{
    setColorRef(m_outlineColor, value);
}

void TManyShape::setOutlineStyle(TPenStyle value)
{
    if (value == m_outlineStyle || !isEnumValue<TPenStyle>(value))
        return;
    m_outlineStyle = value;
    repaint();
}

void TManyShape::setOutlineWidth(int value)
{
    if (value == m_outlineWidth)
        return;
    m_outlineWidth = value;
    repaint();
}

void TManyShape::setPattern(TBrushStyle value)
{
    if (value == m_pattern || !isEnumValue<TBrushStyle>(value))
        return;
    m_pattern = value;
    repaint();
}

void TManyShape::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

void TManyShape::setRoundPerc(int value)
{
    if (value == m_roundPerc)
        return;
    m_roundPerc = value;
    update();
}

QColor TManyShape::shadowColor() const
{
    return ColorRef::toColor(m_shadowColor);
}

void TManyShape::setShadowColor(const QColor &color)
{
    setShadowColorRef(ColorRef::fromColor(color));
}

void TManyShape::setShadowColorRef(quint32 value)
{
    setColorRef(m_shadowColor, value);
}

void TManyShape::setShadowDepth(int value)
{
    if (value == m_shadowDepth || value > width() / 2 || value > height() / 2)
        return;
    m_shadowDepth = value;
    update();
}

void TManyShape::setShadowOrient(TShadowOrient value)
{
    if (value == m_shadowOrient || value < soNone || value > soLowerLeft)
        return;
    m_shadowOrient = value;
    update();
}

void TManyShape::setShadowFill(TShadowFill value)
{
    if (value == m_shadowFill || !isEnumValue<TShadowFill>(value))
        return;
    m_shadowFill = value;
    repaint();
}

void TManyShape::setShape(TGPShapeType value)
{
    if (value == m_shape || !isEnumValue<TGPShapeType>(value))
        return;
    m_shape = value;
    if (isSquareKind(value) && m_align != alNone)
        setAlign(alNone);
    if (value == gstStar) {
        if (m_inVectorPercent == 0)
            setInVectorPercent(50);
        if (m_vectors < 10)
            setVectors(10);
        if (m_startingAngle != 90)
            setStartingAngle(90);
    }
    update();
}

void TManyShape::setStartingAngle(int value)
{
    if (value == m_startingAngle || value < 0 || value > 359)
        return;
    m_startingAngle = value;
    update();
}

void TManyShape::setSurfaceType(TSurfaceType value)
{
    if (value == m_surfaceType || !isEnumValue<TSurfaceType>(value))
        return;
    m_surfaceType = value;
    repaint();
}

void TManyShape::setVectors(int value)
{
    if (value == m_vectors || value < 3 || value > 100)
        return;
    m_vectors = value;
    update();
}

// ===========================================================================
// Alignment (a simple one: against the parent's rectangle)

void TManyShape::watchParent()
{
    QWidget *parent = m_align == alNone ? nullptr : parentWidget();
    if (parent == m_watchedParent)
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parent;
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}

void TManyShape::realign()
{
    QWidget *parent = parentWidget();
    if (!parent || m_align == alNone)
        return;
    const QRect area = parent->rect();
    switch (m_align) {
    case alTop:
        setGeometry(0, 0, area.width(), height());
        break;
    case alBottom:
        setGeometry(0, area.height() - height(), area.width(), height());
        break;
    case alLeft:
        setGeometry(0, 0, width(), area.height());
        break;
    case alRight:
        setGeometry(area.width() - width(), 0, width(), area.height());
        break;
    case alClient:
        setGeometry(area);
        break;
    default:
        break;
    }
}

bool TManyShape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        realign();
    return QWidget::eventFilter(watched, event);
}

void TManyShape::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        watchParent();
        realign();
    }
    QWidget::changeEvent(event);
}

// ===========================================================================
// Events

void TManyShape::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TManyShape::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TManyShape::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popupMenu) {
        m_popupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

// ===========================================================================
// Geometry

bool TManyShape::isSquareKind(TGPShapeType kind)
{
    return kind == gstSquare || kind == gstRoundSquare || kind == gstCircle;
}

void TManyShape::shapeRects(TGPShapeType kind, TShadowOrient orient, int width, int height,
                            int outlineWidth, int shadowDepth, Bounds *figure, Bounds *shadow)
{
    const int a = outlineWidth / 2;
    const int R = width - outlineWidth + 1;
    const int B = height - outlineWidth + 1;
    const int d = shadowDepth;
    Bounds f{a, a, R, B};
    Bounds s{0, 0, 0, 0};
    if (kind == gstDiamond) {
        switch (orient) {
        case soLowerRight:
        case soUpperRight:
            f = {a, a, R - d, B};
            s = {a + d, a, R, B};
            break;
        case soUpperLeft:
        case soLowerLeft:
            f = {a + d, a, R, B};
            s = {a, a, R - d, B};
            break;
        default:
            break;
        }
    } else {
        switch (orient) {
        case soLowerRight:
            f = {a, a, R - d, B - d};
            s = {a + d, a + d, R, B};
            break;
        case soUpperRight:
            f = {a, a + d, R - d, B};
            s = {a + d, a, R, B - d};
            break;
        case soUpperLeft:
            f = {a + d, a + d, R, B};
            s = {a, a, R - d, B - d};
            break;
        case soLowerLeft:
            f = {a + d, a, R, B - d};
            s = {a, a + d, R - d, B};
            break;
        default:
            break;
        }
    }
    if (figure)
        *figure = f;
    if (shadow)
        *shadow = s;
}

int TManyShape::diamondVertices(const Bounds &r, QPoint offset, QPoint *out)
{
    const int L = r.left, T = r.top, w = r.width(), h = r.height();
    out[0] = QPoint(L + w / 2, T) + offset;
    out[1] = QPoint(L + w - 1, T + h / 2) + offset;
    out[2] = QPoint(L + w / 2, T + h - 1) + offset;
    out[3] = QPoint(L, T + h / 2) + offset;
    return 4;
}

int TManyShape::triangleVertices(TGPShapeType kind, const Bounds &r, QPoint offset, QPoint *out)
{
    const int L = r.left, T = r.top, w = r.width(), h = r.height();
    switch (kind) {
    case gstTriangleLeft:
        out[0] = QPoint(L + w - 1, T);
        out[1] = QPoint(L + w - 1, T + h - 1);
        out[2] = QPoint(L, T + h / 2);
        break;
    case gstTriangleRight:
        out[0] = QPoint(L, T);
        out[1] = QPoint(L + w - 1, T + h / 2);
        out[2] = QPoint(L, T + h - 1);
        break;
    case gstTriangleDown:
        out[0] = QPoint(L, T);
        out[1] = QPoint(L + w / 2, T + h - 1);
        out[2] = QPoint(L + w - 1, T);
        break;
    case gstTriangleUp:
    default:
        out[0] = QPoint(L + w / 2, T);
        out[1] = QPoint(L, T + h - 1);
        out[2] = QPoint(L + w - 1, T + h - 1);
        break;
    }
    for (int i = 0; i < 3; ++i)
        out[i] += offset;
    return 3;
}

int TManyShape::starVertices(const Bounds &r, QPoint offset, int inVectorPercent, int vectors,
                             int startingAngle, QPoint *out)
{
    if (vectors < 1 || vectors >= StarBufferSize)
        return 0;
    const int hw = r.width() / 2;
    const int hh = r.height() / 2;
    const int radius = hw < hh ? hw - 4 : hh - 4; // negative under 8 px: mirrored
    const long double k = (100 - inVectorPercent) / 100.0L;
    const long double pi = 3.14159265358979323846264338327950288L;
    for (int i = 0; i <= vectors; ++i) {
        // The angle is held in double precision, the products in extended.
        const double theta = double((360.0L / vectors * i - startingAngle) * pi / 180.0L);
        const long double rho = (i % 2 == 0) ? (long double)radius : radius * k;
        // nearbyint under the default rounding mode: an exact half goes to even.
        const long long x = (long long)std::nearbyint(std::cos((long double)theta) * rho);
        const long long y = (long long)std::nearbyint(std::sin((long double)theta) * rho);
        out[i] = QPoint(r.left + hw + int(x) + offset.x(), r.top + hh + int(y) + offset.y());
    }
    return vectors;
}

int TManyShape::cornerSize(int width, int height, int roundPerc)
{
    return int((long long)std::max(width, height) * roundPerc / 100);
}

int TManyShape::mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = (long long)a * b;
    long long q = c;
    const bool negative = (p < 0) != (q < 0);
    p = p < 0 ? -p : p;
    q = q < 0 ? -q : q;
    const long long r = (2 * p + q) / (2 * q);
    return int(negative ? -r : r);
}

// ===========================================================================
// Painting

void TManyShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter);
}

void TManyShape::paintTo(QPainter &painter)
{
    // A square kind settles its own shape before it is drawn: aligned, it
    // becomes its rectangle kind for good (no setter, no repaint); unaligned
    // and wider than high, it narrows to a square with its left edge kept.
    if (isSquareKind(m_shape)) {
        if (m_align != alNone)
            m_shape = TGPShapeType(m_shape - 1);
        else if (height() < width())
            resize(height(), height());
    }
    FigurePainter::paint(*this, painter);
}
