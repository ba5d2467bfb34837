#include "controls/TImage.h"

#include "controls/Painting.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget *parent) : QWidget(parent) {}

TImage::~TImage() = default;

void TImage::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    delete m_svg;
    m_svg = nullptr;
    m_bitmap = QPixmap();
    if (source.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        m_svg = new QSvgRenderer(source, this);
        if (!m_svg->isValid()) {
            delete m_svg;
            m_svg = nullptr;
        }
    } else if (!source.isEmpty()) {
        m_bitmap.load(source);
    }
    if (!isNull())
        resize(naturalSize());
    updateGeometry();
    update();
}

void TImage::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

bool TImage::isNull() const
{
    return !m_svg && m_bitmap.isNull();
}

QSize TImage::naturalSize() const
{
    if (m_svg)
        return m_svg->defaultSize();
    return m_bitmap.deviceIndependentSize().toSize();
}

QSize TImage::sizeHint() const
{
    return isNull() ? QWidget::sizeHint() : naturalSize();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), Painting::parentBackground(this));
    if (m_svg) {
        painter.setRenderHint(QPainter::Antialiasing);
        m_svg->render(&painter, QRectF(QPointF(0, 0), naturalSize()));
    } else if (!m_bitmap.isNull()) {
        painter.drawPixmap(0, 0, m_bitmap);
    }
}
