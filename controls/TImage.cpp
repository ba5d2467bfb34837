/*
 * Shows a bitmap or an SVG drawing at its natural size. setSource resets all picture state and
 * settles the size at once: the size given, one read from the root element, or as a last resort
 * one from a built renderer. Otherwise the renderer is built by svg on the first paint, then kept
 * or marked failed.
 */
#include "controls/TImage.h"

#include "controls/Painting.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

// The drawing's own size, read from its root element alone: building the
// whole drawing waits until it is first painted, since most pictures of the
// question area are not on screen when the window opens.
QSize declaredSvgSize(const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg"))
        return {};
    const auto length = [&](const char *name) {
        QString value = xml.attributes().value(QLatin1String(name)).toString();
        value.remove(QLatin1String("px"));
        // A px suffix is dropped and the number rounded: "120.6px" gives 121.
        return qRound(value.toDouble());
    };
    return {length("width"), length("height")};
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent) {}

TImage::~TImage() = default;

void TImage::setSource(const QString &source)
{
    setSource(source, QSize());
}

void TImage::setSource(const QString &source, const QSize &size)
{
    // A repeat call changes nothing when no size is given or the size matches.
    if (source == m_source && (!size.isValid() || size == naturalSize()))
        return;
    m_source = source;
    delete m_svg;
    m_svg = nullptr;
    m_svgSize = {};
    // Cleared so a new source gets its own attempt at a renderer.
    m_svgFailed = false;
    m_bitmap = QPixmap();
    if (source.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        m_svgSize = size.isValid() ? size : declaredSvgSize(source);
        if (!m_svgSize.isValid()) // no size of its own: the drawing itself tells
            m_svgSize = svg() ? svg()->defaultSize() : QSize();
    } else if (!source.isEmpty()) {
        m_bitmap.load(source);
    }
    // An empty or unreadable picture keeps the widget's current size.
    if (!isNull())
        resize(naturalSize());
    // Lets layouts reread sizeHint, which follows the new picture.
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
    return !m_svgSize.isValid() && m_bitmap.isNull();
}

QSize TImage::naturalSize() const
{
    if (m_svgSize.isValid())
        return m_svgSize;
    // Pixel size divided by the device pixel ratio: a 200 by 100 bitmap at ratio 2 gives 100 by
    // 50.
    return m_bitmap.deviceIndependentSize().toSize();
}

QSvgRenderer *TImage::svg()
{
    if (!m_svg && !m_svgFailed) {
        m_svg = new QSvgRenderer(m_source, this);
        // A failed parse is remembered, so each paint does not reread the file.
        if (!m_svg->isValid()) {
            delete m_svg;
            m_svg = nullptr;
            m_svgFailed = true;
        }
    }
    return m_svg;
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
    if (m_svgSize.isValid()) {
        if (QSvgRenderer *drawing = svg()) {
            painter.setRenderHint(QPainter::Antialiasing);
            drawing->render(&painter, QRectF(QPointF(0, 0), naturalSize()));
        }
    } else if (!m_bitmap.isNull()) {
        painter.drawPixmap(0, 0, m_bitmap);
    }
}
