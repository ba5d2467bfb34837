#pragma once

#include "app/InputGate.h"
#include "app/Language.h"

#include <QApplication>

#include <memory>
#include <optional>

// The application object. Besides the title and the icon it adds two things
// to QApplication: a failure that escapes an event handler is reported in an
// error box titled with the application's name, and the loop goes on; and
// every event passes the input gate (InputGate) before any filter, a screen
// reader's bridge installed at any time included, can see it.
class RaciomarApp : public QApplication
{
    Q_OBJECT

public:
    // `keyboard` tells which keys are down, the platform's when not given
    // (tests put their own keyboard in the X server's place).
    RaciomarApp(int &argc, char **argv,
                std::optional<InputGate::KeyboardQuery> keyboard = std::nullopt);

    bool notify(QObject *receiver, QEvent *event) override;

    static void reportFailure(const QString &message);

    // The language of every text and of the question bank, chosen from the
    // desktop's languages when the application starts.
    Language language() const { return m_language; }

private:
    Language m_language = Languages::ofDesktop();
    std::unique_ptr<InputGate> m_gate;
};
