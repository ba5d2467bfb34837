#include "resulta/ResultPage.h"

#include "assets/Assets.h"
#include "resulta/ResultText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgRenderer>

#include <algorithm>

namespace ResultPage {

namespace {

// The page is laid out in points on the printable part of an A4 sheet with
// margins of 20 mm: one unit is one point, and other paper scales it whole.
constexpr qreal pageWidth = 482;
constexpr qreal pageHeight = 728;

// The results window's colours.
const QColor ink(0, 61, 121);
const QColor captionFill(84, 109, 133);
const QColor barFill(143, 165, 184);
const QColor rule(160, 160, 160);

// Where the values stand, right of their captions.
constexpr qreal valueColumn = 110;

// The chart as the window draws it: a 413 x 243 picture with the vertical
// axis and its arrowhead beside the curve, and the axis's caption.
constexpr QSizeF curveSize(413, 243);
constexpr qreal axisX = 402.5;
constexpr qreal axisTop = 1;
constexpr qreal axisBottom = 194;
constexpr QRectF arrowBox(398, -3, 9, 9);
constexpr QRectF axisCaptionBox(333, 10, 67, 24);

// The classification's columns.
constexpr qreal bandColumn = 170;
constexpr qreal rangeColumn = 130;
constexpr qreal captionRowHeight = 22;
constexpr qreal rowHeight = 18;

// The painter is scaled so that a pixel size reads as points. Text is shaped
// as the window shapes it, so that a name in Arabic or Devanagari stays
// joined. Only the Latin ligatures are left out where Qt can leave them out
// alone, so that a PDF reader copies "fi" as the two letters; elsewhere a
// reader still finds the words.
QFont font(int points, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(points);
    font.setBold(bold);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    font.setFeature(QFont::Tag("liga"), 0);
#endif
    return font;
}

// Draws one line of text in box, cut short with an ellipsis if it is too wide.
void drawTextLine(QPainter &painter, const QRectF &box, Qt::Alignment alignment,
                  const QString &text)
{
    const QString shown =
        QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, shown);
}

qreal drawTitle(QPainter &painter, qreal top)
{
    painter.setFont(font(20, true));
    painter.setPen(ink);
    drawTextLine(painter, QRectF(0, top, pageWidth, 28), Qt::AlignLeft | Qt::AlignVCenter,
                 ResultText::title());
    painter.setPen(QPen(captionFill, 1));
    painter.drawLine(QPointF(0, top + 34), QPointF(pageWidth, top + 34));
    return top + 48;
}

qreal drawDetails(QPainter &painter, qreal top, const Scoring::Result &result)
{
    constexpr qreal lineHeight = 20;
    painter.setPen(Qt::black);
    for (const ResultText::Fact &fact : ResultText::details(result)) {
        painter.setFont(font(11));
        drawTextLine(painter, QRectF(0, top, valueColumn, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, fact.caption + QLatin1Char(':'));
        painter.setFont(font(11, true));
        drawTextLine(painter, QRectF(valueColumn, top, pageWidth - valueColumn, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, fact.value);
        top += lineHeight;
    }
    return top + 16;
}

// The IQ value large in its box, as on screen, and beside it the band.
qreal drawValue(QPainter &painter, qreal top, const Scoring::Result &result)
{
    constexpr QSizeF box(120, 56);
    const ResultText::Fact value = ResultText::value(result);
    painter.setPen(Qt::black);
    painter.setFont(font(11));
    drawTextLine(painter, QRectF(0, top, valueColumn, box.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, value.caption + QLatin1Char(':'));
    const QRectF frame(QPointF(valueColumn, top), box);
    painter.setPen(QPen(rule, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(Qt::black);
    painter.setFont(font(34, true));
    drawTextLine(painter, frame, Qt::AlignCenter, value.value);

    const qreal left = frame.right() + 20;
    const qreal width = pageWidth - left;
    painter.setFont(font(11));
    drawTextLine(painter, QRectF(left, top + 2, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
                 ResultText::classification(result).caption + QLatin1Char(':'));
    painter.setFont(font(16, true));
    drawTextLine(painter, QRectF(left, top + 18, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                 Scoring::bandName(result.band));
    painter.setFont(font(11));
    drawTextLine(
        painter, QRectF(left, top + 38, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("ResultPage", "Q.I. %1").arg(Scoring::rangeWords(result.band)));
    return top + box.height() + 28;
}

// The bell curve with the vertical axis the window draws beside it.
qreal drawCurve(QPainter &painter, qreal top)
{
    constexpr qreal width = 400;
    const qreal scale = width / curveSize.width();
    const QRectF picture(QPointF((pageWidth - width) / 2, top), curveSize * scale);
    QSvgRenderer curve(Assets::path(QStringLiteral("resulta/bellcurve.svg")));
    // The curve's tails run past the picture's edge, which the window cuts.
    painter.save();
    painter.setClipRect(picture, Qt::IntersectClip);
    curve.render(&painter, picture);
    painter.restore();

    const auto at = [&](qreal x, qreal y) { return picture.topLeft() + QPointF(x, y) * scale; };
    painter.setPen(QPen(Qt::black, scale));
    painter.drawLine(at(axisX, axisTop), at(axisX, axisBottom));
    painter.setBrush(Qt::black);
    painter.drawPolygon(
        QPolygonF({at(axisX, arrowBox.top()), at(arrowBox.right(), arrowBox.bottom()),
                   at(arrowBox.left(), arrowBox.bottom())}));
    painter.setFont(font(7));
    painter.drawText(
        QRectF(at(axisCaptionBox.left(), axisCaptionBox.top()), axisCaptionBox.size() * scale),
        Qt::AlignLeft | Qt::AlignTop,
        QCoreApplication::translate("ResultPage", "Porcentagem\nda População"));
    return picture.bottom() + 24;
}

// The seven bands with their ranges under the window's column captions,
// the user's row on the window's bar colour.
qreal drawClassification(QPainter &painter, qreal top, Scoring::Band chosen)
{
    const qreal left = (pageWidth - bandColumn - rangeColumn) / 2;
    const QRectF captions(left, top, bandColumn + rangeColumn, captionRowHeight);
    painter.fillRect(captions, captionFill);
    painter.setPen(Qt::white);
    painter.setFont(font(11));
    drawTextLine(painter, QRectF(left, top, bandColumn, captionRowHeight), Qt::AlignCenter,
                 QCoreApplication::translate("ResultPage", "Classificação"));
    drawTextLine(painter, QRectF(left + bandColumn, top, rangeColumn, captionRowHeight),
                 Qt::AlignCenter, QCoreApplication::translate("ResultPage", "Faixa de Q.I."));

    qreal rowTop = captions.bottom();
    for (int index = 0; index < Scoring::bandCount; ++index, rowTop += rowHeight) {
        const auto band = Scoring::Band(index);
        const QRectF row(left, rowTop, captions.width(), rowHeight);
        if (band == chosen)
            painter.fillRect(row, barFill);
        painter.setPen(QPen(rule, 0.5));
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        painter.setPen(Qt::black);
        drawTextLine(painter, QRectF(left + 6, rowTop, bandColumn - 6, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, Scoring::bandName(band));
        drawTextLine(painter, QRectF(left + bandColumn, rowTop, rangeColumn, rowHeight),
                     Qt::AlignCenter, Scoring::rangeLabel(band));
    }
    painter.setPen(QPen(rule, 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(captions.topLeft(), QPointF(captions.right(), rowTop)));
    painter.drawLine(QPointF(left + bandColumn, captions.bottom()),
                     QPointF(left + bandColumn, rowTop));
    return rowTop;
}

// The window's notice at the foot of the page, under a rule.
void drawNotice(QPainter &painter)
{
    constexpr qreal height = 30;
    const qreal top = pageHeight - height;
    painter.setPen(QPen(captionFill, 0.5));
    painter.drawLine(QPointF(0, top - 8), QPointF(pageWidth, top - 8));
    painter.setPen(ink);
    painter.setFont(font(8));
    painter.drawText(QRectF(0, top, pageWidth, height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ResultText::notice());
}

} // namespace

void paint(QPainter &painter, const QRectF &area, const Scoring::Result &result)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = std::min(area.width() / pageWidth, area.height() / pageHeight);
    painter.translate(area.left() + (area.width() - pageWidth * scale) / 2, area.top());
    painter.scale(scale, scale);

    qreal top = drawTitle(painter, 0);
    top = drawDetails(painter, top, result);
    top = drawValue(painter, top, result);
    top = drawCurve(painter, top);
    drawClassification(painter, top, result.band);
    drawNotice(painter);
    painter.restore();
}

QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

QByteArray pdf(const Scoring::Result &result, const QPageLayout &layout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(ResultText::title());
        writer.setCreator(QStringLiteral("Raciomar"));
        QPainter painter(&writer);
        // The painter starts at the top left corner of the printable area.
        const QSize printable = writer.pageLayout().paintRectPixels(writer.resolution()).size();
        paint(painter, QRectF(QPointF(), printable), result);
    }
    return bytes;
}

} // namespace ResultPage
