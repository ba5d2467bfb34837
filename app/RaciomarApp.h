#pragma once

#include "app/HeldKeys.h"

#include <QApplication>
#include <QPointer>

#include <optional>

// The application object. Besides the title and the icon it adds two things
// to QApplication: a failure that escapes an event handler is reported in an
// error box titled with the application's name, and the loop goes on; and
// every key from the keyboard is judged by HeldKeys before any filter, a
// screen reader's bridge installed at any time included, can see it.
class RaciomarApp : public QApplication
{
    Q_OBJECT

public:
    // `keyboard` tells which keys are down, the platform's when not given
    // (tests put their own keyboard in the X server's place).
    RaciomarApp(int &argc, char **argv,
                std::optional<HeldKeys::KeyboardQuery> keyboard = std::nullopt);

    bool notify(QObject *receiver, QEvent *event) override;

    static void reportFailure(const QString &message);

private:
    QPointer<HeldKeys> m_heldKeys;
};
