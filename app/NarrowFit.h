#pragma once

#include <QFont>
#include <QList>

#include <functional>

class QWidget;
class TLMDLabel;

// The free fonts that stand in for the windows' own run wider: a few texts
// get a narrower font (a smaller stretch), the least narrowing with which all
// texts of a group fit their boxes, one stretch per group so that texts side
// by side read alike.
//
// Finding that stretch lays the texts out with several fonts, too slow for
// every start. So the stretch that suits the program's own fonts is kept in
// the form, as the widget property "fitStretch"; starting only checks that it
// fits, and searches only when other fonts make that check fail. Whether one
// step wider would fit too is asked just after the window's first frame, and
// searched then if it does: it needs a font of its own, and with the
// program's fonts it never does.
class NarrowFit
{
public:
    using Test = std::function<bool(const QWidget *, const QFont &)>;

    static constexpr const char *storedProperty = "fitStretch";
    // The question asked after the first frame waits as a child of the
    // window under this name, and is gone once it has been answered.
    static constexpr const char *pendingCheckName = "narrowFitPendingCheck";

    // Gives the widgets their stretch. True when the stored one fits (it may
    // still widen after the first frame); false when it had to be searched
    // (or none was stored).
    static bool apply(const QList<QWidget *> &widgets, const Test &fits);
    // The least narrowing with which every widget fits, worked out afresh;
    // `narrowest` when none down to it fits.
    static int search(const QList<QWidget *> &widgets, const Test &fits,
                      int narrowest = QFont::UltraCondensed);
    // A text that changes while the window is up (a name): narrowed at once as
    // little as lets it fit, but never below `narrowest`, below which it is
    // cut short instead. Gives the stretch set.
    static int narrowTo(QWidget *widget, const Test &fits, int narrowest);
    // Whether `stretch` fits and one step wider does not.
    static bool isLeast(const QList<QWidget *> &widgets, const Test &fits, int stretch);
    // The group's stretch as the form stores it; 0 when it stores none.
    static int stored(const QList<QWidget *> &widgets);

    // A word-wrapped label's text stays within its height in `font`.
    static bool wrapsWithinHeight(const QWidget *label, const QFont &font);
    // A one-line text (a label's or a link's) stays within its width in `font`.
    static bool holdsOneLine(const QWidget *label, const QFont &font);

    // The signature in the corner of both windows: its box is 138 px wide, the
    // text's effect included.
    static constexpr int signatureBox = 138;
    static bool signatureFits(const QWidget *signature, const QFont &font);
    static bool fitSignature(TLMDLabel *signature);
};
