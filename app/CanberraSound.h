#pragma once

#include "app/SoundBackend.h"

#include <QLibrary>

struct ca_context;

// The desktop's sounds through libcanberra and the desktop's sound server.
// The library is loaded with the first sound, not at start-up: most runs
// play one or two sounds, some none. When it cannot be loaded or the server
// cannot be reached, every sound fails from then on.
class CanberraSound final : public SoundBackend
{
public:
    CanberraSound();
    ~CanberraSound() override;

    bool play(const char *eventId) override;

private:
    bool open();

    using Create = int (*)(ca_context **);
    using SetDriver = int (*)(ca_context *, const char *);
    using Open = int (*)(ca_context *);
    using Play = int (*)(ca_context *, unsigned, ...);
    using Destroy = int (*)(ca_context *);

    QLibrary m_library;
    Play m_play = nullptr;
    Destroy m_destroy = nullptr;
    ca_context *m_context = nullptr;
    bool m_unavailable = false;
};
