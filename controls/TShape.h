#pragma once

#include <QColor>
#include <QWidget>

// A plain rectangle or ellipse with an optional fill and an outline that
// stays inside the box: a one-pixel outline lies on its first and last rows
// and columns.
class TShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool filled READ isFilled WRITE setFilled)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)

public:
    enum Shape { Rectangle, Ellipse };
    Q_ENUM(Shape)

    explicit TShape(QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);
    // An unfilled shape shows what lies behind it inside the outline.
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    // Outline width in pixels; 0 draws no outline.
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintRectangle(QPainter &painter);
    void paintEllipse(QPainter &painter);

    Shape m_shape = Rectangle;
    QColor m_brushColor = Qt::white;
    bool m_filled = true;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
};
