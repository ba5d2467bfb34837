#include "app/HeldKeys.h"

void HeldKeys::windowCameUp(const void *window)
{
    m_shownAt.insert(window, ++m_clock);
}

void HeldKeys::windowWentAway(const void *window)
{
    m_shownAt.remove(window);
}

bool HeldKeys::isRepeat(const InputEvent &press) const
{
    if (press.autoRepeat)
        return true;
    const auto key = m_down.constFind(press.key);
    return key != m_down.cend() && key->hasFakeRelease && key->fakeReleaseAt == press.time;
}

bool HeldKeys::heldBefore(const Key &key, const void *window) const
{
    return key.since < m_shownAt.value(window, 0);
}

InputVerdict HeldKeys::pressVerdict(const InputEvent &press) const
{
    if (!isRepeat(press))
        return InputVerdict::Pass;
    const Key key = m_down.value(press.key);
    if (heldBefore(key, press.window) || press.shortcut)
        return InputVerdict::Drop;
    return press.autoRepeat ? InputVerdict::Pass : InputVerdict::AsRepeat;
}

InputVerdict HeldKeys::takePress(const InputEvent &press)
{
    if (isRepeat(press)) {
        // A repeat of a key whose press was never seen here: down from before.
        if (!m_down.contains(press.key))
            m_down.insert(press.key, Key{});
        return pressVerdict(press);
    }
    // Pressed again at another time: the release taken for a repeat's was
    // the real one after all, and comes first.
    InputVerdict verdict = InputVerdict::Pass;
    if (const auto key = m_down.constFind(press.key); key != m_down.cend() && key->hasFakeRelease) {
        if (!heldBefore(*key, press.window))
            verdict = InputVerdict::AfterItsRelease;
        m_down.remove(press.key);
    }
    m_down.insert(press.key, Key{++m_clock});
    return verdict;
}

InputVerdict HeldKeys::takeRelease(const InputEvent &release)
{
    auto key = m_down.find(release.key);
    const bool stillDown = !release.autoRepeat && release.downKnown && release.downNow;
    if (release.autoRepeat || stillDown) {
        if (key == m_down.end())
            key = m_down.insert(release.key, Key{});
        if (!release.autoRepeat) {
            key->hasFakeRelease = true;
            key->fakeReleaseAt = release.time;
        }
        if (heldBefore(*key, release.window))
            return InputVerdict::Drop;
        return release.autoRepeat ? InputVerdict::Pass : InputVerdict::AsRepeat;
    }
    // The key is up. A release whose press never came here belongs to nobody.
    if (key == m_down.end())
        return InputVerdict::Drop;
    const bool before = heldBefore(*key, release.window);
    m_down.erase(key);
    return before ? InputVerdict::Drop : InputVerdict::Pass;
}

InputVerdict HeldKeys::judge(const InputEvent &event)
{
    switch (event.kind) {
    case InputEvent::Kind::ShortcutOffer:
        // Offered before a press, from the keyboard or for a press the
        // program sends; only looks, so either way. A repeat is taken off
        // the shortcuts here and goes on as a key press.
        return event.firstStop && isRepeat(event) ? InputVerdict::Drop : InputVerdict::Pass;
    case InputEvent::Kind::KeyPress:
        return event.fromKeyboard ? takePress(event) : InputVerdict::Pass;
    case InputEvent::Kind::KeyRelease:
        return event.fromKeyboard ? takeRelease(event) : InputVerdict::Pass;
    default:
        return InputVerdict::Pass;
    }
}
