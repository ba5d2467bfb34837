/*
 * Gives a screen reader one view of the classification rows, their captions and the bar. setRows
 * takes the widgets the form placed, select moves the bar to a band's row and reports the change,
 * and standsFor says which widgets the table speaks for. setRows must come before select, which
 * dereferences the bar and that row's band label.
 */
#include "resulta/ClassificationTable.h"

#include "resulta/ResultsAccessibility.h"

#include <QAccessible>
#include <QLabel>

#include <algorithm>

ClassificationTable::ClassificationTable(QWidget *parent) : QWidget(parent)
{
    // Only a place in the window: clicks and hints belong to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QAccessibleInterface *ClassificationTable::createAccessibleInterface()
{
    return ResultsAccessibility::classification(this);
}

void ClassificationTable::setRows(const Rows &rows, QWidget *bar, QLabel *bandCaption,
                                  QLabel *rangeCaption)
{
    m_rows = rows;
    m_bar = bar;
    m_bandCaption = bandCaption;
    m_rangeCaption = rangeCaption;
}

void ClassificationTable::select(Scoring::Band band)
{
    const Scoring::Band before = m_selected;
    m_selected = band;
    // The bar spans both columns and lies beneath the row's transparent labels.
    m_bar->move(m_bar->x(), row(band).band->y());
    // Only a real change is announced, and on both rows, the one losing the selection and the one
    // gaining it; the bar moves either way.
    if (before != band) {
        announceSelection(before);
        announceSelection(band);
    }
}

QString ClassificationTable::bandCaption() const
{
    return m_bandCaption ? m_bandCaption->text() : QString();
}

QString ClassificationTable::rangeCaption() const
{
    return m_rangeCaption ? m_rangeCaption->text() : QString();
}

bool ClassificationTable::standsFor(const QWidget *widget) const
{
    if (!widget)
        return false;
    if (widget == m_bar || widget == m_bandCaption || widget == m_rangeCaption)
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(), [widget](const Row &row) {
        return widget == row.band || widget == row.range;
    });
}

void ClassificationTable::announceSelection(Scoring::Band band)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    // The child index is the band's integer value, so rows must stand in Band order, lowest first,
    // as setRows receives them.
    QAccessibleInterface *item = table ? table->child(int(band)) : nullptr;
    if (!item)
        return;
    // The event names only which state changed; the reader then asks the item for its new value.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}
