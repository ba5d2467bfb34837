/*
 * Keeps one guard for the whole program, reached through a file-level pointer to the most recently
 * constructed guard, which the static functions act on. The guard holds a deadline on a clock that
 * can be replaced. Windows that come up or first reach the screen push the deadline later, never
 * earlier. Until the deadline passes, judge drops keys, shortcut offers, presses and double
 * clicks. Each dropped press is remembered, so its release is dropped too, even after the
 * deadline. Windows marked as unasked hold input twice as long.
 */
#include "app/TypeAheadGuard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

TypeAheadGuard *current = nullptr;

qint64 systemNow()
{
    // A function-level static timer, started on the first read, so times count from that read;
    // only comparisons with m_until use them.
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return since.elapsed();
}

TypeAheadGuard::Clock &guardClock()
{
    // A function-level static, so a clock installed by setClock is what every later start and over
    // reads.
    static TypeAheadGuard::Clock now = systemNow;
    return now;
}

} // namespace

TypeAheadGuard::TypeAheadGuard()
{
    current = this;
}

TypeAheadGuard::~TypeAheadGuard()
{
    // Clears the pointer only if it still names this guard, so the destructor of an older guard
    // leaves a newer one reachable.
    if (current == this)
        current = nullptr;
}

int TypeAheadGuard::moment()
{
    // Without a QGuiApplication this is 0, so the 500 ms floor applies: a 400 ms desktop interval
    // gives 500, a 700 ms one gives 700.
    const int doubleClick = qGuiApp ? qGuiApp->styleHints()->mouseDoubleClickInterval() : 0;
    return qMax(500, doubleClick);
}

int TypeAheadGuard::unaskedMoment()
{
    return 2 * moment();
}

void TypeAheadGuard::hold(int ms)
{
    if (current)
        current->start(ms);
}

bool TypeAheadGuard::holding()
{
    return current && !current->over();
}

void TypeAheadGuard::comesUnasked(const void *window)
{
    if (current && window)
        current->m_unasked.append(window);
}

void TypeAheadGuard::setClock(Clock now)
{
    guardClock() = now ? std::move(now) : Clock(systemNow);
}

void TypeAheadGuard::start(int ms)
{
    // Keeps the later deadline: at time 1000 with m_until 1300, start(100) leaves 1300.
    m_until = qMax(m_until, guardClock()() + ms);
}

bool TypeAheadGuard::over() const
{
    return guardClock()() >= m_until;
}

int TypeAheadGuard::momentOf(const void *window) const
{
    return m_unasked.contains(window) ? unaskedMoment() : moment();
}

void TypeAheadGuard::windowCameUp(const void *window, bool onScreen)
{
    const int ms = momentOf(window);
    start(ms);
    // The same ms is kept, so the moment starts again in full once the window reaches the screen.
    if (!onScreen)
        m_awaitingScreen.append({window, ms});
}

void TypeAheadGuard::windowOnScreen(const void *window)
{
    for (qsizetype i = 0; i < m_awaitingScreen.size(); ++i) {
        if (m_awaitingScreen.at(i).first == window) {
            start(m_awaitingScreen.at(i).second);
            m_awaitingScreen.removeAt(i);
            return;
        }
    }
}

void TypeAheadGuard::windowWentAway(const void *window)
{
    // Drops every entry for the window, so a later window at the same address does not inherit
    // either state.
    m_unasked.removeAll(window);
    m_awaitingScreen.removeIf([window](const auto &entry) { return entry.first == window; });
}

InputVerdict TypeAheadGuard::judge(const InputEvent &event)
{
    switch (event.kind) {
    case InputEvent::Kind::ShortcutOffer:
    case InputEvent::Kind::KeyPress:
    case InputEvent::Kind::KeyRelease:
        // A shortcut offer dropped is no shortcut (an access key of the next
        // box); its key press is then dropped here too.
        return over() ? InputVerdict::Pass : InputVerdict::Drop;
    case InputEvent::Kind::ButtonPress:
        if (over())
            return InputVerdict::Pass;
        m_droppedPresses.drop(event.button);
        return InputVerdict::Drop;
    case InputEvent::Kind::ButtonDoubleClick:
        // Comes as an extra event right after its press.
        return over() ? InputVerdict::Pass : InputVerdict::Drop;
    case InputEvent::Kind::ButtonRelease:
        // Judged by the recorded presses, not the clock: a release passes even inside the moment
        // if its press passed.
        return m_droppedPresses.takeRelease(event.button) ? InputVerdict::Drop : InputVerdict::Pass;
    }
    return InputVerdict::Pass;
}
