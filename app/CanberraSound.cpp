#include "app/CanberraSound.h"

#include <canberra.h>

CanberraSound::CanberraSound() : m_library(QStringLiteral("canberra"), 0) {}

CanberraSound::~CanberraSound()
{
    if (m_context)
        m_destroy(m_context);
    // The library stays loaded: its driver may still have threads of its own.
}

bool CanberraSound::play(const char *eventId)
{
    if (!open())
        return false;
    return m_play(m_context, 0, CA_PROP_EVENT_ID, eventId, nullptr) == CA_SUCCESS;
}

bool CanberraSound::open()
{
    if (m_context)
        return true;
    if (m_unavailable)
        return false;
    m_unavailable = true;
    if (!m_library.load())
        return false;
    const auto create = reinterpret_cast<Create>(m_library.resolve("ca_context_create"));
    const auto setDriver = reinterpret_cast<SetDriver>(m_library.resolve("ca_context_set_driver"));
    const auto openContext = reinterpret_cast<Open>(m_library.resolve("ca_context_open"));
    m_play = reinterpret_cast<Play>(m_library.resolve("ca_context_play"));
    m_destroy = reinterpret_cast<Destroy>(m_library.resolve("ca_context_destroy"));
    if (!create || !setDriver || !openContext || !m_play || !m_destroy)
        return false;
    ca_context *context = nullptr;
    if (create(&context) != CA_SUCCESS)
        return false;
    // Through the desktop's sound server only: probing the sound card directly
    // fills the terminal with complaints on machines that have none.
    if (setDriver(context, "pulse") != CA_SUCCESS || openContext(context) != CA_SUCCESS) {
        m_destroy(context);
        return false;
    }
    m_context = context;
    m_unavailable = false;
    return true;
}
