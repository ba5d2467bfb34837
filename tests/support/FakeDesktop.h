#pragma once

#include "app/Desktop.h"

#include <QList>
#include <QStringList>

#include <functional>

// A desktop for tests: records every box, sound and address, answers boxes
// from a queue (Ok/Yes when empty) and can run code "while a box is open".
class FakeDesktop final : public Desktop
{
public:
    struct Message
    {
        Box box;
        QString title;
        QString text;
    };

    FakeDesktop() { Desktop::install(this); }
    ~FakeDesktop() override { Desktop::install(nullptr); }

    QList<Answer> answers;              // consumed front first
    std::function<void()> whileBoxOpen; // runs inside the next box, then is cleared

    QList<Message> messages;
    QList<Sound> sounds;
    QStringList addresses;
    int terminateRequests = 0;
    int dismissals = 0;

    Answer showMessage(Box box, const QString &title, const QString &text) override
    {
        messages.append({box, title, text});
        if (whileBoxOpen) {
            auto run = std::move(whileBoxOpen);
            whileBoxOpen = nullptr;
            run();
        }
        // A box still open when the run is ending is left as cancelled.
        if (terminateRequests > 0)
            return box == Box::Confirmation ? Answer::Closed : Answer::Ok;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return box == Box::Confirmation ? Answer::Yes : Answer::Ok;
    }
    void dismissMessages() override { ++dismissals; }
    void playSound(Sound sound) override { sounds.append(sound); }
    void openAddress(const QString &address) override { addresses.append(address); }
    void requestTerminate() override { ++terminateRequests; }
    bool terminating() const override { return terminateRequests > 0; }
};
