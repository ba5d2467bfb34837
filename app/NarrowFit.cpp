#include "app/NarrowFit.h"

#include "controls/TLMDLabel.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace {

QFont stretched(const QWidget *widget, int stretch)
{
    QFont font = widget->font();
    // Unstretched is the form's own font, as it would be without narrowing.
    font.setStretch(stretch == QFont::Unstretched ? int(QFont::AnyStretch) : stretch);
    return font;
}

bool allFit(const QList<QWidget *> &widgets, const NarrowFit::Test &fits, int stretch)
{
    return std::all_of(widgets.begin(), widgets.end(), [&](const QWidget *widget) {
        return fits(widget, stretched(widget, stretch));
    });
}

void setStretch(const QList<QWidget *> &widgets, int stretch)
{
    // Also when unstretched: the form may have narrowed the font already.
    for (QWidget *widget : widgets)
        widget->setFont(stretched(widget, stretch));
}

// Runs `task` once, just after `window` has painted its first frame; never
// if the window goes first.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget *window, std::function<void()> task)
        : QObject(window), m_task(std::move(task))
    {
        setObjectName(QString::fromLatin1(NarrowFit::pendingCheckName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the whole frame is painted and on the screen by then.
            QTimer::singleShot(0, this, [this] {
                m_task();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

bool NarrowFit::apply(const QList<QWidget *> &widgets, const Test &fits)
{
    const int kept = stored(widgets);
    if (kept > 0 && allFit(widgets, fits, kept)) {
        setStretch(widgets, kept);
        // Whether one step wider fits too (fonts narrower than the program's
        // own) is asked once the window is up: the answer costs a font of its
        // own, and with the program's fonts it changes nothing.
        if (kept < QFont::Unstretched)
            new AfterFirstFrame(widgets.first()->window(), [widgets, fits, kept] {
                if (!isLeast(widgets, fits, kept))
                    setStretch(widgets, search(widgets, fits));
            });
        return true;
    }
    setStretch(widgets, search(widgets, fits));
    return false;
}

int NarrowFit::search(const QList<QWidget *> &widgets, const Test &fits, int narrowest)
{
    if (allFit(widgets, fits, QFont::Unstretched))
        return QFont::Unstretched;
    // Halving the range: each width tried loads a font.
    int fitting = narrowest;
    int tooWide = QFont::Unstretched;
    while (tooWide - fitting > 1) {
        const int middle = (fitting + tooWide) / 2;
        (allFit(widgets, fits, middle) ? fitting : tooWide) = middle;
    }
    return fitting;
}

int NarrowFit::narrowTo(QWidget *widget, const Test &fits, int narrowest)
{
    const int stretch = search({widget}, fits, narrowest);
    setStretch({widget}, stretch);
    return stretch;
}

bool NarrowFit::isLeast(const QList<QWidget *> &widgets, const Test &fits, int stretch)
{
    if (!allFit(widgets, fits, stretch))
        return false;
    return stretch == QFont::Unstretched || !allFit(widgets, fits, stretch + 1);
}

int NarrowFit::stored(const QList<QWidget *> &widgets)
{
    if (widgets.isEmpty())
        return 0;
    const int stretch = widgets.first()->property(storedProperty).toInt();
    const bool agreed = std::all_of(widgets.begin(), widgets.end(), [&](const QWidget *widget) {
        return widget->property(storedProperty).toInt() == stretch;
    });
    const bool inRange = stretch >= QFont::UltraCondensed && stretch <= QFont::Unstretched;
    return agreed && inRange ? stretch : 0;
}

bool NarrowFit::wrapsWithinHeight(const QWidget *widget, const QFont &font)
{
    const auto *label = static_cast<const QLabel *>(widget);
    const QRect room(0, 0, label->width(), std::numeric_limits<int>::max() / 2);
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    return QFontMetrics(font).boundingRect(room, flags, label->text()).height() <= label->height();
}

bool NarrowFit::holdsOneLine(const QWidget *widget, const QFont &font)
{
    // Read as a property: links and labels both carry their caption as "text".
    // The bounding box, not the advance: a glyph may overhang its advance.
    const QString text = widget->property("text").toString();
    const QRect room = widget->contentsRect();
    return QFontMetrics(font).boundingRect(room, Qt::TextSingleLine, text).width() <= room.width();
}

bool NarrowFit::signatureFits(const QWidget *widget, const QFont &font)
{
    const auto *signature = static_cast<const TLMDLabel *>(widget);
    const int room = signatureBox - TLMDLabel::effectOffset(signature->textEffect());
    return QFontMetrics(font).horizontalAdvance(signature->text()) <= room;
}

bool NarrowFit::fitSignature(TLMDLabel *signature)
{
    return apply({signature}, signatureFits);
}
