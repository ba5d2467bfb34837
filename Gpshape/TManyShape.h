#pragma once

#include "Gpshape/FigurePainter.h"
#include "Gpshape/ShapeTypes.h"
#include "controls/Accessibility.h"
#include "controls/ColorRef.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QMenu;
class QPainter;
class QPixmap;

// TManyShape: the figure control of the question panels (rectangles,
// ellipses, diamonds, triangles, stars and polygons, with shadow, surface and
// outline).
//
// It paints only its figure and the figure's shadow and leaves the rest of
// its rectangle untouched (no autoFillBackground), so the parent's background
// and the siblings painted before it show through. Siblings stack in creation
// order, later over earlier.
//
// Properties keep the names the question bank stores them under and are
// declared below in the fixed order apply() gives them in.
// Every setter does nothing on an equal value and silently ignores an
// out-of-range one (also an ordinal that is not a value of the enumeration).
// "Repaint at once" setters call repaint(), "repaint request" setters update().
//
// Colours. A colour is stored as a 32-bit 0x00BBGGRR value or a system-colour
// code (see controls/ColorRef.h) and is resolved to RGB only when drawing, so
// a system colour follows the palette. Each colour property has two faces:
//   - the Q_PROPERTY of type QColor (backColor()/setBackColor(const QColor &)),
//     which is what a .ui file sets (uic writes setBackColor(QColor(r, g, b)));
//     reading it resolves a system colour, writing it stores plain RGB;
//   - the raw value, backColorRef()/setBackColorRef(quint32), which keeps
//     system colours as codes. The equality test of the setter compares raw
//     values.
//
// Image. The control owns one picture (a QImage) for its whole life; assigning
// copies the given picture, clearImage() (or assigning a null image) empties
// it. Every change issues a repaint request; editImage() edits it in place and
// then requests the repaint, so a picture changed in place is redrawn too.
//
// Align. Stored and reset by Shape for the square kinds. Beyond that the
// alignment is a simple one: an aligned control is moved/resized against its
// parent's rectangle when the alignment is set and when the parent is resized
// (no stacking of several aligned siblings).
//
// The square kinds keep themselves square, settled as Shape or Align is set
// and as the control is resized, never while painting: an aligned square
// kind becomes its rectangle kind for good, and an unaligned square kind
// wider than high takes Width = Height with its left edge kept (a hidden
// control as it is shown, when Qt tells it its size). The drawing itself
// is FigurePainter's on a Raster::Canvas (Gpshape/Canvas.h), pixel-exact at a
// device pixel ratio of 1 and crisp at any other.
class TManyShape : public QWidget, public AccessibleControl
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QMenu>)

public:
    // The figure's enumerations live in Gpshape/ShapeTypes.h, where the
    // painter and the drawing surface read them; the control publishes them
    // under its own name for the forms and the bank.
    using TGPShapeType = ShapeTypes::TGPShapeType;
    using enum ShapeTypes::TGPShapeType;
    using TSurfaceType = ShapeTypes::TSurfaceType;
    using enum ShapeTypes::TSurfaceType;
    using TFillDirection = ShapeTypes::TFillDirection;
    using enum ShapeTypes::TFillDirection;
    using TShadowOrient = ShapeTypes::TShadowOrient;
    using enum ShapeTypes::TShadowOrient;
    using TShadowFill = ShapeTypes::TShadowFill;
    using enum ShapeTypes::TShadowFill;
    using TPenStyle = ShapeTypes::TPenStyle;
    using enum ShapeTypes::TPenStyle;
    using TBrushStyle = ShapeTypes::TBrushStyle;
    using enum ShapeTypes::TBrushStyle;

    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(TAlign)

private:
    Q_PROPERTY(TAlign Align READ align WRITE setAlign)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(ShapeTypes::TFillDirection FillDirection READ fillDirection WRITE setFillDirection)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor GradientToColor READ gradientToColor WRITE setGradientToColor)
    Q_PROPERTY(QImage Image READ image WRITE setImage RESET clearImage)
    Q_PROPERTY(int InVectorPercent READ inVectorPercent WRITE setInVectorPercent)
    Q_PROPERTY(QColor OutlineColor READ outlineColor WRITE setOutlineColor)
    Q_PROPERTY(ShapeTypes::TPenStyle OutlineStyle READ outlineStyle WRITE setOutlineStyle)
    Q_PROPERTY(int OutlineWidth READ outlineWidth WRITE setOutlineWidth)
    Q_PROPERTY(ShapeTypes::TBrushStyle Pattern READ pattern WRITE setPattern)
    Q_PROPERTY(QMenu *PopupMenu READ popupMenu WRITE setPopupMenu)
    Q_PROPERTY(int RoundPerc READ roundPerc WRITE setRoundPerc)
    Q_PROPERTY(QColor ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowDepth READ shadowDepth WRITE setShadowDepth)
    Q_PROPERTY(ShapeTypes::TShadowOrient ShadowOrient READ shadowOrient WRITE setShadowOrient)
    Q_PROPERTY(ShapeTypes::TShadowFill ShadowFill READ shadowFill WRITE setShadowFill)
    Q_PROPERTY(ShapeTypes::TGPShapeType Shape READ shape WRITE setShape)
    Q_PROPERTY(int StartingAngle READ startingAngle WRITE setStartingAngle)
    Q_PROPERTY(ShapeTypes::TSurfaceType SurfaceType READ surfaceType WRITE setSurfaceType)
    Q_PROPERTY(int Vectors READ vectors WRITE setVectors)

public:
    explicit TManyShape(QWidget *parent = nullptr);

    // A picture to screen readers, named by its accessible name; without
    // one it is decoration.
    QAccessibleInterface *createAccessibleInterface() override;
    ~TManyShape() override;

    // Align (moves/resizes against the parent at once)
    TAlign align() const { return m_align; }
    void setAlign(TAlign value);

    // BackColor (repaint at once)
    QColor backColor() const;
    void setBackColor(const QColor &color);
    quint32 backColorRef() const { return m_figure.backColor; }
    void setBackColorRef(quint32 value);

    // FillDirection (repaint at once)
    TFillDirection fillDirection() const { return m_figure.fillDirection; }
    void setFillDirection(TFillDirection value);

    // ForeColor (repaint at once)
    QColor foreColor() const;
    void setForeColor(const QColor &color);
    quint32 foreColorRef() const { return m_figure.foreColor; }
    void setForeColorRef(quint32 value);

    // GradientToColor (repaint at once)
    QColor gradientToColor() const;
    void setGradientToColor(const QColor &color);
    quint32 gradientToColorRef() const { return m_figure.gradientToColor; }
    void setGradientToColorRef(quint32 value);

    // Image (repaint request on every change)
    const QImage &image() const { return m_figure.image; }
    void setImage(const QImage &picture);  // copies; a null image empties
    void setImage(const QPixmap &picture); // what uic writes for a <pixmap>
    void clearImage();                     // height 0, then width 0
    template <typename Edit> void editImage(Edit &&edit)
    {
        edit(m_figure.image);
        update();
    }

    // InVectorPercent 0..100 (repaint request)
    int inVectorPercent() const { return m_figure.inVectorPercent; }
    void setInVectorPercent(int value);

    // OutlineColor (repaint at once)
    QColor outlineColor() const;
    void setOutlineColor(const QColor &color);
    quint32 outlineColorRef() const { return m_figure.outlineColor; }
    void setOutlineColorRef(quint32 value);

    // OutlineStyle (repaint at once)
    TPenStyle outlineStyle() const { return m_figure.outlineStyle; }
    void setOutlineStyle(TPenStyle value);

    // OutlineWidth, not checked (repaint at once)
    int outlineWidth() const { return m_figure.outlineWidth; }
    void setOutlineWidth(int value);

    // Pattern (repaint at once)
    TBrushStyle pattern() const { return m_figure.pattern; }
    void setPattern(TBrushStyle value);

    // PopupMenu: shown on a context-menu request; not owned.
    QMenu *popupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu);

    // RoundPerc, not checked (repaint request)
    int roundPerc() const { return m_figure.roundPerc; }
    void setRoundPerc(int value);

    // ShadowColor (repaint at once)
    QColor shadowColor() const;
    void setShadowColor(const QColor &color);
    quint32 shadowColorRef() const { return m_figure.shadowColor; }
    void setShadowColorRef(quint32 value);

    // ShadowDepth: at most width() / 2 and height() / 2 at the time of the
    // call, no lower bound (repaint request)
    int shadowDepth() const { return m_figure.shadowDepth; }
    void setShadowDepth(int value);

    // ShadowOrient (repaint request)
    TShadowOrient shadowOrient() const { return m_figure.shadowOrient; }
    void setShadowOrient(TShadowOrient value);

    // ShadowFill (repaint at once)
    TShadowFill shadowFill() const { return m_figure.shadowFill; }
    void setShadowFill(TShadowFill value);

    // Shape (repaint request). A square kind resets an Align to alNone;
    // gstStar adjusts InVectorPercent (0 -> 50), Vectors (< 10 -> 10) and
    // StartingAngle (-> 90) through their setters; gstPolyGon adjusts nothing.
    TGPShapeType shape() const { return m_figure.shape; }
    void setShape(TGPShapeType value);

    // StartingAngle 0..359 degrees (repaint request)
    int startingAngle() const { return m_figure.startingAngle; }
    void setStartingAngle(int value);

    // SurfaceType (repaint at once)
    TSurfaceType surfaceType() const { return m_figure.surfaceType; }
    void setSurfaceType(TSurfaceType value);

    // Vectors 3..100 (repaint request)
    int vectors() const { return m_figure.vectors; }
    void setVectors(int value);

    // Gives the control all its figure settings (the question bank's, as its
    // reader gives them) through the setters, always in the order of the
    // properties, because some setters depend on others: Shape adjusts the
    // star's values, and ShadowDepth is bounded by the size, which the caller
    // gives first.
    void apply(const FigurePainter::Settings &settings);

    // Paints the control on any painter whose origin is its top-left corner
    // (paintEvent uses it on the widget; tests and the benchmark on images).
    // A square kind not yet narrowed (a hidden control resized) is drawn as
    // wide as high.
    void paintTo(QPainter &painter) const;

signals:
    // The control's own signals, for the left button only. The program
    // connects neither: a figure is no button (app/PrimaryButtonOnly keeps
    // the other mouse buttons off buttons), and in a question it is even
    // transparent to the mouse (QuestionPanel): a press goes to what lies
    // beneath.
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setColorRef(quint32 &field, quint32 value);
    void settleSquare();
    // The size the figure is drawn at: a square kind wider than high is drawn
    // as wide as high, its left edge kept.
    QSize drawnSize() const;
    void realign();
    void watchParent();

    // Everything the figure is drawn from; the control keeps it and the
    // painter reads it.
    FigurePainter::Settings m_figure;

    TAlign m_align = alNone;
    QMenu *m_popupMenu = nullptr;
    QWidget *m_watchedParent = nullptr;
};
