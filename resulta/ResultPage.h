#pragma once

#include "resulta/Scoring.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

// The result laid out for paper: a title, the user's values, the IQ value
// in large type with its band, the bell curve, the classification with the
// user's row highlighted, and the window's notice at the foot. Text stays
// text and the curve stays vector, on paper as in a PDF.
namespace ResultPage {

// Paints the page into `area`, the printable part of the painter's device
// in its own coordinates; the layout keeps its proportions and is centred.
void paint(QPainter &painter, const QRectF &area, const Scoring::Result &result);

// An A4 sheet with margins of 20 mm: the saved page's, and the one a print
// starts from, so that paper shows what the PDF shows.
QPageLayout pageLayout();

// The page as a PDF document of one sheet: the saved page's A4, or the paper
// and margins chosen for a print to a file.
QByteArray pdf(const Scoring::Result &result, const QPageLayout &layout = pageLayout());

} // namespace ResultPage
