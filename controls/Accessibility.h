#pragma once

// Gives the program's hand-drawn controls what screen readers need: a role,
// a name and their state. Call once, once the application object exists.
void installAccessibility();
