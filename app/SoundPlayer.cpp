#include "app/SoundPlayer.h"

#include "app/SoundBackend.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct SoundPlayer::Shared
{
    struct Request
    {
        quint64 id;
        const char *eventId;
        QDeadlineTimer startBy;
    };

    std::unique_ptr<SoundBackend> backend;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable gone;
    std::optional<Request> pending;
    SoundPlayer *owner = nullptr; // null once the player is going away
    bool stopping = false;
    bool threadDone = false;

    // Runs on the sound thread.
    void run()
    {
        for (;;) {
            Request request;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || pending; });
                if (stopping)
                    break;
                request = *pending;
                pending.reset();
            }
            // Its time has passed while an earlier sound held the thread.
            if (request.startBy.hasExpired())
                continue;
            const bool played = backend->play(request.eventId);
            std::lock_guard lock(mutex);
            if (owner)
                QMetaObject::invokeMethod(
                    owner, [o = owner, id = request.id, played] { o->finished(id, played); },
                    Qt::QueuedConnection);
        }
        std::lock_guard lock(mutex);
        threadDone = true;
        gone.notify_all();
    }
};

SoundPlayer::SoundPlayer(std::unique_ptr<SoundBackend> backend, Bell bell, QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()), m_bell(std::move(bell))
{
    m_shared->backend = std::move(backend);
    m_shared->owner = this;
    // The thread shares the state, so that it can outlive the player when
    // the sound system keeps it waiting at the end of the program.
    std::thread([shared = m_shared] { shared->run(); }).detach();
}

SoundPlayer::~SoundPlayer()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->owner = nullptr;
    m_shared->stopping = true;
    m_shared->wake.notify_all();
    m_shared->gone.wait_for(lock, std::chrono::milliseconds(farewellMs),
                            [this] { return m_shared->threadDone; });
}

void SoundPlayer::play(const char *eventId)
{
    const quint64 request = ++m_lastRequest;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->pending =
            Shared::Request{request, eventId, QDeadlineTimer(promptMs, Qt::PreciseTimer)};
        m_shared->wake.notify_all();
    }
    QTimer::singleShot(promptMs, this, [this, request] { overdue(request); });
}

void SoundPlayer::finished(quint64 request, bool played)
{
    if (request <= m_settled)
        return;
    m_settled = request;
    if (!played)
        m_bell();
}

void SoundPlayer::overdue(quint64 request)
{
    if (request <= m_settled)
        return;
    // Not started in time: the sound system is stuck; the bell says it instead.
    m_settled = request;
    m_bell();
}
