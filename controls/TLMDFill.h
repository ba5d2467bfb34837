#pragma once

#include <QColor>
#include <QWidget>

// A strip filled with a vertical gradient in a fixed number of flat colour
// bands, optionally with a centred caption and a thin shadow edge.
class TLMDFill : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(int colorCount READ colorCount WRITE setColorCount)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool bevel READ hasBevel WRITE setBevel)
    Q_PROPERTY(QColor bevelColor READ bevelColor WRITE setBevelColor)

public:
    static constexpr int DefaultColorCount = 16;
    static constexpr int MaxColorCount = 256;

    explicit TLMDFill(QWidget *parent = nullptr);

    // Colour of the top band.
    QColor startColor() const { return m_start; }
    void setStartColor(const QColor &color);
    // Colour of the bottom band.
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor &color);
    // Number of bands, 2 to MaxColorCount.
    int colorCount() const { return m_colorCount; }
    void setColorCount(int count);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    // A one-pixel shadow line along the bottom and right edges.
    bool hasBevel() const { return m_bevel; }
    void setBevel(bool on);
    QColor bevelColor() const { return m_bevelColor; }
    void setBevelColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor bandColor(int band) const;
    int bandTop(int band) const;

    QColor m_start = Qt::black;
    QColor m_end = Qt::white;
    int m_colorCount = DefaultColorCount;
    QString m_text;
    QColor m_textColor = Qt::black;
    bool m_bevel = false;
    QColor m_bevelColor;
};
