#pragma once

#include "app/Desktop.h"

#include <QPointer>

#include <memory>

class SoundBackend;
class SoundPlayer;

// The real desktop: Qt message boxes, the freedesktop sound theme through
// libcanberra (played off the user-interface thread, the display's bell when
// that fails), the shell's URL handler and the application's event loops.
class SystemDesktop final : public Desktop
{
public:
    SystemDesktop();
    // Sounds through another backend (tests).
    explicit SystemDesktop(std::unique_ptr<SoundBackend> sounds);
    ~SystemDesktop() override;

    Answer showMessage(Box box, const QString &title, const QString &text) override;
    void dismissMessages() override;
    void playSound(Sound sound) override;
    void openAddress(const QString &address) override;
    void requestTerminate() override;
    bool terminating() const override { return m_terminating; }

private:
    std::unique_ptr<SoundBackend> m_backend; // until the first sound
    // Made with the first sound and gone with the application object.
    QPointer<SoundPlayer> m_player;
    bool m_terminating = false;
};
