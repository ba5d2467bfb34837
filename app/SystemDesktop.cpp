#include "app/SystemDesktop.h"

#include "app/CanberraSound.h"
#include "app/MessageBox.h"
#include "app/SoundPlayer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

SystemDesktop::SystemDesktop() : SystemDesktop(std::make_unique<CanberraSound>()) {}

SystemDesktop::SystemDesktop(std::unique_ptr<SoundBackend> sounds) : m_backend(std::move(sounds)) {}

SystemDesktop::~SystemDesktop()
{
    delete m_player.data();
}

Desktop::Answer SystemDesktop::showMessage(Box box, const QString &title, const QString &text)
{
    if (m_terminating)
        return box == Box::Confirmation ? Answer::Closed : Answer::Ok;
    return MessageBox::run(box, title, text);
}

void SystemDesktop::dismissMessages()
{
    MessageBox::dismissAll();
}

void SystemDesktop::playSound(Sound sound)
{
    if (!m_player) {
        if (!m_backend)
            return; // the application object is gone, and the sounds with it
        // Without a sound server or theme the display's bell still tells the
        // user something happened.
        m_player = new SoundPlayer(std::move(m_backend), &QApplication::beep, qApp);
    }
    m_player->play(sound == Sound::Error ? "dialog-error" : "dialog-question");
}

void SystemDesktop::openAddress(const QString &address)
{
    // The address is handed over exactly as built; a failure is not reported.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void SystemDesktop::requestTerminate()
{
    if (m_terminating)
        return;
    m_terminating = true;
    // exit() ends the running loop and every loop nested in it, and makes any
    // loop started later return at once; unlike quit() it asks no window to close.
    QCoreApplication::exit(0);
}
