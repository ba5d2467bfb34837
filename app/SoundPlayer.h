#pragma once

#include <QObject>

#include <functional>
#include <memory>

class SoundBackend;

// Plays sounds on a thread of its own, so that a sound system that is slow
// or hangs never holds up the window. A sound that has not started within
// promptMs is given up for the display's bell, and is dropped if its turn
// comes later; so is a sound that fails. Of the sounds asked for while
// another is still under way only the latest waits its turn.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int promptMs = 250;
    // How long going away waits for a sound under way before leaving its
    // thread to finish alone.
    static constexpr int farewellMs = 200;

    using Bell = std::function<void()>;

    SoundPlayer(std::unique_ptr<SoundBackend> backend, Bell bell, QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Returns at once.
    void play(const char *eventId);

private:
    struct Shared;
    void finished(quint64 request, bool played);
    void overdue(quint64 request);

    std::shared_ptr<Shared> m_shared;
    Bell m_bell;
    quint64 m_lastRequest = 0;
    // The latest request that has been settled: played, failed or given up.
    quint64 m_settled = 0;
};
