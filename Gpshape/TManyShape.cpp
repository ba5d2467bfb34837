/*
 * Implements the figure control. It holds the figure's settings in m_figure and hands them, with
 * its drawn size, to FigurePainter when painting. Each setter drops an unchanged or out-of-range
 * value, then calls repaint(), which paints at once, or update(), which schedules a paint. Colours
 * are held as 32-bit references and converted through ColorRef. Alignment and squareness interact:
 * watchParent filters the parent's events while the control is aligned, realign fits it to the
 * parent on each resize, and settleSquare either turns a square kind into its rectangle kind or
 * narrows the control.
 */
#include "Gpshape/TManyShape.h"

#include "Gpshape/FigurePainter.h"
#include "Gpshape/ShapeGeometry.h"
#include "controls/ColorRef.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// True only for values the registered enum declares, so setters reject ordinals that a cast could
// produce.
template <typename E> bool isEnumValue(int value)
{
    return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

} // namespace

// ===========================================================================
// Construction

TManyShape::TManyShape(QWidget *parent) : QWidget(parent)
{
    // The control starts at 25 x 25 and does not fill its background before painting.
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
    // Colours compare as raw 32-bit values; a change repaints at once.
    if (field == value)
        return;
    field = value;
    repaint();
}

void TManyShape::setAlign(TAlign value)
{
    // The filter moves before realign so that later parent resizes are followed. settleSquare runs
    // last because an aligned square kind becomes its rectangle kind.
    if (value == m_align || !isEnumValue<TAlign>(value))
        return;
    m_align = value;
    watchParent();
    realign();
    settleSquare();
}

QColor TManyShape::backColor() const
{
    return ColorRef::toColor(m_figure.backColor);
}

void TManyShape::setBackColor(const QColor &color)
{
    setBackColorRef(ColorRef::fromColor(color));
}

void TManyShape::setBackColorRef(quint32 value)
{
    setColorRef(m_figure.backColor, value);
}

void TManyShape::setFillDirection(TFillDirection value)
{
    if (value == m_figure.fillDirection || !isEnumValue<TFillDirection>(value))
        return;
    m_figure.fillDirection = value;
    repaint();
}

QColor TManyShape::foreColor() const
{
    return ColorRef::toColor(m_figure.foreColor);
}

void TManyShape::setForeColor(const QColor &color)
{
    setForeColorRef(ColorRef::fromColor(color));
}

void TManyShape::setForeColorRef(quint32 value)
{
    setColorRef(m_figure.foreColor, value);
}

QColor TManyShape::gradientToColor() const
{
    return ColorRef::toColor(m_figure.gradientToColor);
}

void TManyShape::setGradientToColor(const QColor &color)
{
    setGradientToColorRef(ColorRef::fromColor(color));
}

void TManyShape::setGradientToColorRef(quint32 value)
{
    setColorRef(m_figure.gradientToColor, value);
}

void TManyShape::setImage(const QImage &picture)
{
    // A null picture clears the image instead. The copy detaches from the caller's image, and a
    // pixel ratio of 1 makes its logical size equal its pixel size.
    if (picture.isNull()) {
        clearImage();
        return;
    }
    m_figure.image = picture.copy();
    m_figure.image.setDevicePixelRatio(1.0);
    update();
}

void TManyShape::setImage(const QPixmap &picture)
{
    setImage(picture.toImage());
}

void TManyShape::clearImage()
{
    if (m_figure.image.isNull())
        return;
    m_figure.image = QImage();
    update();
}

void TManyShape::setInVectorPercent(int value)
{
    // Accepted range is 0..100; starVertices sets the inner radius to (100 - value) percent of the
    // outer.
    if (value == m_figure.inVectorPercent || value < 0 || value > 100)
        return;
    m_figure.inVectorPercent = value;
    update();
}

QColor TManyShape::outlineColor() const
{
    return ColorRef::toColor(m_figure.outlineColor);
}

void TManyShape::setOutlineColor(const QColor &color)
{
    setOutlineColorRef(ColorRef::fromColor(color));
}

void TManyShape::setOutlineColorRef(quint32 value)
{
    setColorRef(m_figure.outlineColor, value);
}

void TManyShape::setOutlineStyle(TPenStyle value)
{
    if (value == m_figure.outlineStyle || !isEnumValue<TPenStyle>(value))
        return;
    m_figure.outlineStyle = value;
    repaint();
}

void TManyShape::setOutlineWidth(int value)
{
    if (value == m_figure.outlineWidth)
        return;
    m_figure.outlineWidth = value;
    repaint();
}

void TManyShape::setPattern(TBrushStyle value)
{
    if (value == m_figure.pattern || !isEnumValue<TBrushStyle>(value))
        return;
    m_figure.pattern = value;
    repaint();
}

void TManyShape::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

void TManyShape::setRoundPerc(int value)
{
    if (value == m_figure.roundPerc)
        return;
    m_figure.roundPerc = value;
    update();
}

QColor TManyShape::shadowColor() const
{
    return ColorRef::toColor(m_figure.shadowColor);
}

void TManyShape::setShadowColor(const QColor &color)
{
    setShadowColorRef(ColorRef::fromColor(color));
}

void TManyShape::setShadowColorRef(quint32 value)
{
    setColorRef(m_figure.shadowColor, value);
}

void TManyShape::setShadowDepth(int value)
{
    // Capped at half of both the width and the height, so the size must be set first: a 25 x 25
    // control takes at most 12. A rejected value keeps the old one.
    if (value == m_figure.shadowDepth || value > width() / 2 || value > height() / 2)
        return;
    m_figure.shadowDepth = value;
    update();
}

void TManyShape::setShadowOrient(TShadowOrient value)
{
    // Accepts soNone through soLowerLeft by ordinal.
    if (value == m_figure.shadowOrient || value < soNone || value > soLowerLeft)
        return;
    m_figure.shadowOrient = value;
    update();
}

void TManyShape::setShadowFill(TShadowFill value)
{
    if (value == m_figure.shadowFill || !isEnumValue<TShadowFill>(value))
        return;
    m_figure.shadowFill = value;
    repaint();
}

void TManyShape::setShape(TGPShapeType value)
{
    if (value == m_figure.shape || !isEnumValue<TGPShapeType>(value))
        return;
    m_figure.shape = value;
    // A square kind cannot stay aligned, so alignment is dropped; with alNone, settleSquare
    // narrows the control instead of changing the kind.
    if (ShapeGeometry::isSquareKind(value) && m_align != alNone)
        setAlign(alNone);
    // A star gets usable values: inner percent 50 when it is 0, at least 10 vectors, and a
    // starting angle of 90.
    if (value == gstStar) {
        if (m_figure.inVectorPercent == 0)
            setInVectorPercent(50);
        if (m_figure.vectors < 10)
            setVectors(10);
        if (m_figure.startingAngle != 90)
            setStartingAngle(90);
    }
    settleSquare();
    update();
}

void TManyShape::setStartingAngle(int value)
{
    if (value == m_figure.startingAngle || value < 0 || value > 359)
        return;
    m_figure.startingAngle = value;
    update();
}

void TManyShape::setSurfaceType(TSurfaceType value)
{
    if (value == m_figure.surfaceType || !isEnumValue<TSurfaceType>(value))
        return;
    m_figure.surfaceType = value;
    repaint();
}

void TManyShape::setVectors(int value)
{
    if (value == m_figure.vectors || value < 3 || value > ShapeTypes::MaxVectors)
        return;
    m_figure.vectors = value;
    update();
}

// ===========================================================================
// Alignment (a simple one: against the parent's rectangle)

void TManyShape::watchParent()
{
    // Only an aligned control watches its parent; the filter is moved or removed when the parent
    // or the alignment changes, so at most one widget carries it.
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
    // Edge alignments stretch along the parent's side and keep the control's own thickness, while
    // alClient fills the parent: alBottom in a 300 x 200 parent with height 40 gives (0, 160, 300,
    // 40).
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
    // The event is passed on, never consumed, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// A square kind keeps itself square: aligned, it becomes its rectangle kind
// for good (no setter, no repaint); unaligned and wider than high, it narrows
// to as wide as high, its left edge kept.
void TManyShape::settleSquare()
{
    if (!ShapeGeometry::isSquareKind(m_figure.shape))
        return;
    // Relies on each square kind following its rectangle kind in TGPShapeType: gstSquare - 1 is
    // gstRectangle, gstRoundSquare - 1 is gstRoundRect, gstCircle - 1 is gstEllipse.
    if (m_align != alNone)
        m_figure.shape = TGPShapeType(m_figure.shape - 1);
    else if (height() < width())
        resize(height(), height());
}

void TManyShape::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    settleSquare();
}

void TManyShape::changeEvent(QEvent *event)
{
    // A new parent takes over the filter, and the alignment is applied against that parent.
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
    // A click counts only when the button is released inside the control, so dragging off cancels
    // it.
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
    // With a menu set, the menu pops up at the event's global position and the event is consumed;
    // otherwise the default handling runs.
    if (m_popupMenu) {
        m_popupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

void TManyShape::apply(const FigurePainter::Settings &settings)
{
    // Follows the order of ShapeSettings' table. ShadowDepth is checked against the current size.
    // Vectors and StartingAngle follow Shape, so stored values replace the star defaults setShape
    // imposes. InVectorPercent comes before Shape, so a stored 0 becomes 50 for a star.
    setBackColorRef(settings.backColor);
    setFillDirection(settings.fillDirection);
    setForeColorRef(settings.foreColor);
    setGradientToColorRef(settings.gradientToColor);
    setImage(settings.image);
    setInVectorPercent(settings.inVectorPercent);
    setOutlineColorRef(settings.outlineColor);
    setOutlineStyle(settings.outlineStyle);
    setOutlineWidth(settings.outlineWidth);
    setPattern(settings.pattern);
    setRoundPerc(settings.roundPerc);
    setShadowColorRef(settings.shadowColor);
    setShadowDepth(settings.shadowDepth);
    setShadowOrient(settings.shadowOrient);
    setShadowFill(settings.shadowFill);
    setShape(settings.shape);
    setStartingAngle(settings.startingAngle);
    setSurfaceType(settings.surfaceType);
    setVectors(settings.vectors);
}

// ===========================================================================
// Painting

void TManyShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter);
}

QSize TManyShape::drawnSize() const
{
    // Same rule as settleSquare: a square kind wider than high is drawn in a height x height area.
    if (ShapeGeometry::isSquareKind(m_figure.shape) && height() < width())
        return QSize(height(), height());
    return size();
}

void TManyShape::paintTo(QPainter &painter) const
{
    const QSize drawn = drawnSize();
    // Only m_figure and the drawn size reach the painter, so paintTo can draw on any QPainter, not
    // only this widget's.
    FigurePainter::paint({m_figure, drawn.width(), drawn.height()}, painter);
}
