#include "app/SystemDesktop.h"

#include "app/MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <canberra.h>

SystemDesktop::SystemDesktop() = default;

SystemDesktop::~SystemDesktop()
{
    if (m_sounds)
        ca_context_destroy(m_sounds);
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
    const char *id = sound == Sound::Error ? "dialog-error" : "dialog-question";
    // Without a sound server or theme the display's bell still tells the user something happened.
    if (!openSounds() || ca_context_play(m_sounds, 0, CA_PROP_EVENT_ID, id, nullptr) != CA_SUCCESS)
        QApplication::beep();
}

bool SystemDesktop::openSounds()
{
    if (m_sounds)
        return true;
    if (m_soundsUnavailable || ca_context_create(&m_sounds) != CA_SUCCESS) {
        m_sounds = nullptr;
        m_soundsUnavailable = true;
        return false;
    }
    // Through the desktop's sound server only: probing the sound card directly
    // fills the terminal with complaints on machines that have none.
    if (ca_context_set_driver(m_sounds, "pulse") != CA_SUCCESS
        || ca_context_open(m_sounds) != CA_SUCCESS) {
        ca_context_destroy(m_sounds);
        m_sounds = nullptr;
        m_soundsUnavailable = true;
        return false;
    }
    return true;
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
