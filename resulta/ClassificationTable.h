#pragma once

#include "controls/Accessibility.h"
#include "resulta/Scoring.h"

#include <QWidget>

#include <array>

class QLabel;

// The classification beside the chart: a row of two labels for each band and
// the bar that lies beneath the user's row. The form places the rows; the
// table knows only which row shows which band, and keeps the bar on the
// chosen one. It paints nothing itself: it stands for its rows when a screen
// reader walks the window.
class ClassificationTable : public QWidget, public AccessibleControl
{
    Q_OBJECT

public:
    struct Row
    {
        QLabel *band = nullptr;
        QLabel *range = nullptr;
    };
    using Rows = std::array<Row, Scoring::bandCount>;

    explicit ClassificationTable(QWidget *parent = nullptr);

    // A list of the seven rows, the user's selected.
    QAccessibleInterface *createAccessibleInterface() override;

    // Rows lowest band first; the captions head the two columns.
    void setRows(const Rows &rows, QWidget *bar, QLabel *bandCaption, QLabel *rangeCaption);

    void select(Scoring::Band band);
    Scoring::Band selected() const { return m_selected; }

    const Row &row(Scoring::Band band) const { return m_rows[std::size_t(band)]; }
    QString bandCaption() const;
    QString rangeCaption() const;
    // The labels and the bar the table speaks for.
    bool standsFor(const QWidget *widget) const;

private:
    void announceSelection(Scoring::Band band);

    Rows m_rows;
    QWidget *m_bar = nullptr;
    QLabel *m_bandCaption = nullptr;
    QLabel *m_rangeCaption = nullptr;
    Scoring::Band m_selected = Scoring::Band::Normal;
};
