/*
 * Shapes what a screen reader finds in the results window. ResultsInterface lists the window's
 * direct child widgets, but leaves out the ones the classification table stands for.
 * ClassificationInterface presents that table as a list with a fixed count of rows. It creates
 * each RowInterface on first request, registers it with Qt by id, and deletes it when the list
 * goes. A row has no object of its own; it reads its labels from the table each time it is asked,
 * so it follows whatever the table shows.
 */
#include "resulta/ResultsAccessibility.h"

#include "resulta/ClassificationTable.h"
#include "resulta/TResultados.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {

QRect onScreen(const QWidget *widget)
{
    // Widget geometry in global screen coordinates, the space in which accessible rectangles are
    // given.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// One row of the classification: the band as its name, the IQ range as its
// description, selected when it is the user's.
class RowInterface : public QAccessibleInterface
{
public:
    RowInterface(ClassificationTable *table, Scoring::Band band) : m_table(table), m_band(band) {}

    // The QPointer turns null when the table is destroyed, and the row then reports itself
    // invalid.
    bool isValid() const override { return m_table; }
    // With no object, Qt cannot match a row to a widget; the list finds its rows by interface
    // pointer instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window()->windowHandle(); }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_table);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // Looked up on each call, so a row changed after creation is read as it is now.
        const ClassificationTable::Row &row = m_table->row(m_band);
        if (t == QAccessible::Name)
            return row.band->text();
        // The description puts the range column's caption before the row's range, in "caption:
        // range" form; any other kind of text is empty.
        if (t == QAccessible::Description)
            return m_table->rangeCaption() + QStringLiteral(": ") + row.range->text();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const ClassificationTable::Row &row = m_table->row(m_band);
        // The union of the band label and the range label covers the whole visible row.
        return onScreen(row.band) | onScreen(row.range);
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.selectable = true;
        // Only the row whose band equals the table's selected band reports itself selected.
        state.selected = m_table->selected() == m_band;
        state.invisible = !m_table->isVisible();
        return state;
    }

private:
    QPointer<ClassificationTable> m_table;
    Scoring::Band m_band;
};

// The classification as a list, named by its column's caption.
class ClassificationInterface : public QAccessibleWidget
{
public:
    explicit ClassificationInterface(ClassificationTable *table)
        : QAccessibleWidget(table, QAccessible::List)
    {
    }

    ~ClassificationInterface() override
    {
        // An id of 0 marks a row never requested, so there is nothing to delete.
        for (const QAccessible::Id id : m_rows)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget wins; the band column's caption is used only when none is set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return table()->bandCaption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // The count is fixed at bandCount, whatever rows the table itself holds.
    int childCount() const override { return Scoring::bandCount; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= Scoring::bandCount)
            return nullptr;
        // A reference into the mutable array lets this const method store the new id. The id is
        // then reused, so each call returns the same interface, which indexOfChild depends on.
        QAccessible::Id &id = m_rows[std::size_t(index)];
        // Rows have no object of their own; Qt keeps them by id until the list goes.
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new RowInterface(table(), Scoring::Band(index)));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A row never requested has no id and so cannot match.
        for (int index = 0; index < Scoring::bandCount; ++index)
            if (m_rows[std::size_t(index)]
                && QAccessible::accessibleInterface(m_rows[std::size_t(index)]) == child)
                return index;
        return -1;
    }

private:
    // The constructor accepts only a ClassificationTable, so the cast matches the widget passed
    // in.
    ClassificationTable *table() const { return static_cast<ClassificationTable *>(widget()); }

    mutable std::array<QAccessible::Id, Scoring::bandCount> m_rows{};
};

// The results window: its children as Qt would list them, except the labels
// and the bar the classification speaks for.
class ResultsInterface : public QAccessibleWidget
{
public:
    explicit ResultsInterface(TResultados *results)
        : QAccessibleWidget(results, QAccessible::Dialog)
    {
    }

    // The list is rebuilt on every call, so children added or hidden later are counted as they
    // are.
    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = shownChildren();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Interfaces without a widget object, such as the rows, are not children here.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> shownChildren() const
    {
        // Only a direct child counts; without one, nothing is filtered out.
        const auto *table =
            widget()->findChild<ClassificationTable *>(QString(), Qt::FindDirectChildrenOnly);
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            // Top-level windows parented here are left out, and so is every widget the table
            // stands for; the rest keep the order of children().
            if (child && !child->isWindow() && !(table && table->standsFor(child)))
                shown.append(child);
        }
        return shown;
    }
};

} // namespace

namespace ResultsAccessibility {

QAccessibleInterface *window(TResultados *results)
{
    // A new interface on each call.
    return new ResultsInterface(results);
}

QAccessibleInterface *classification(ClassificationTable *table)
{
    return new ClassificationInterface(table);
}

} // namespace ResultsAccessibility
