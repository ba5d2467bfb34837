#pragma once

class ClassificationTable;
class QAccessibleInterface;
class TResultados;

// The results window as a screen reader meets it: the classification is one
// list of seven rows, the user's row selected, in place of its loose labels
// and the bar. Each control hands out its own face (AccessibleControl).
namespace ResultsAccessibility {

QAccessibleInterface *window(TResultados *results);
QAccessibleInterface *classification(ClassificationTable *table);

} // namespace ResultsAccessibility
