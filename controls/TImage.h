#pragma once

#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

// A picture at its natural size. Vector pictures are drawn at the device's
// resolution; bitmaps are drawn pixel for pixel.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // A resource or file path; an ".svg" picture is read as a drawing.
    // The control takes the picture's natural size.
    QString source() const { return m_source; }
    void setSource(const QString &source);
    // The same, for a drawing whose size the caller already knows: the file
    // is not opened until the picture is first painted.
    void setSource(const QString &source, const QSize &size);
    // A transparent picture shows what lies behind its see-through parts;
    // an opaque one stands on its parent's colour.
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    bool isNull() const;
    QSize naturalSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *svg();

    QString m_source;
    bool m_transparent = true;
    QSvgRenderer *m_svg = nullptr; // built when first needed
    QSize m_svgSize;
    bool m_svgFailed = false;
    QPixmap m_bitmap;
};
