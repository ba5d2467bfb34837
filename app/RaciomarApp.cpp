#include "app/RaciomarApp.h"

#include "app/Desktop.h"
#include "app/Fonts.h"
#include "app/NoSettings.h"
#include "app/Translations.h"
#include "controls/Accessibility.h"

#include <QIcon>

#include <exception>

RaciomarApp::RaciomarApp(int &argc, char **argv, std::optional<InputGate::KeyboardQuery> keyboard)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Raciomar"));
    setApplicationVersion(QStringLiteral(RACIOMAR_VERSION));
    setDesktopFileName(QStringLiteral("raciomar"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon/raciomar.svg")));
    // The program decides itself when a run is over: closing a window never ends it by accident.
    setQuitOnLastWindowClosed(false);
    Fonts::install();
    // Before any window is built: the forms take their texts when set up.
    Translations::install(m_language);
    NoSettings::install();
    installAccessibility();
    // The platform is asked only now that it is up.
    m_gate = std::make_unique<InputGate>(keyboard ? std::move(*keyboard)
                                                  : InputGate::platformKeyboard());
}

bool RaciomarApp::notify(QObject *receiver, QEvent *event)
{
    try {
        // Judged before any filter: one installed later (a screen reader's
        // bridge) would otherwise take a key before the rules saw it.
        if (m_gate && m_gate->take(receiver, event))
            return true;
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(tr("Erro inesperado."));
    }
    return false;
}

void RaciomarApp::reportFailure(const QString &message)
{
    Desktop::current().showMessage(Desktop::Box::Error, QStringLiteral("Raciomar"), message);
}
