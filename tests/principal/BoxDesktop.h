#pragma once

#include "app/Desktop.h"
#include "app/MessageBox.h"

#include <QKeyEvent>
#include <QSet>

#include <optional>

// The keys held down on the keyboard of these tests, as the program asks it
// (where it would ask the X server).
inline QSet<int> &keysDown()
{
    static QSet<int> keys;
    return keys;
}

inline std::optional<bool> isDown(const QKeyEvent &event)
{
    return keysDown().contains(event.key());
}

// The program's real boxes; sounds, addresses and the end of the run are
// only recorded, so that every case starts from a live process.
class BoxDesktop final : public Desktop
{
public:
    BoxDesktop() { Desktop::install(this); }
    ~BoxDesktop() override { Desktop::install(nullptr); }

    QList<Answer> answers;
    int terminateRequests = 0;
    int askedWhileAKeyWasDown = 0;

    Answer showMessage(Box box, const QString &title, const QString &text) override
    {
        askedWhileAKeyWasDown += !keysDown().isEmpty();
        if (terminateRequests > 0)
            return box == Box::Confirmation ? Answer::Closed : Answer::Ok;
        answers.append(MessageBox::run(box, title, text));
        return answers.last();
    }
    void dismissMessages() override { MessageBox::dismissAll(); }
    void playSound(Sound) override {}
    void openAddress(const QString &) override {}
    void requestTerminate() override { ++terminateRequests; }
    bool terminating() const override { return terminateRequests > 0; }
};
