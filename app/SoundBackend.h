#pragma once

// Plays one of the desktop's event sounds. Called on the sound thread only,
// never on the user-interface thread: a call may take as long as the sound
// system takes to answer.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Starts the sound of the freedesktop theme named `eventId`
    // ("dialog-error"); false when it cannot be played.
    virtual bool play(const char *eventId) = 0;
};
