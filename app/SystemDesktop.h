#pragma once

#include "app/Desktop.h"

// The real desktop: Qt message boxes, the freedesktop sound theme through
// libcanberra, the shell's URL handler and the application's event loops.
class SystemDesktop final : public Desktop
{
public:
    SystemDesktop();
    ~SystemDesktop() override;

    Answer showMessage(Box box, const QString &title, const QString &text) override;
    void dismissMessages() override;
    void playSound(Sound sound) override;
    void openAddress(const QString &address) override;
    void requestTerminate() override;
    bool terminating() const override { return m_terminating; }

private:
    bool openSounds();

    struct ca_context *m_sounds = nullptr;
    bool m_soundsUnavailable = false;
    bool m_terminating = false;
};
