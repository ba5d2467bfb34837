#pragma once

// The results window as a screen reader meets it: the classification is one
// list of seven rows, the user's row selected, in place of its loose labels
// and the bar; the notice at its foot is a paragraph. Safe to call more than
// once.
void installResultsAccessibility();
