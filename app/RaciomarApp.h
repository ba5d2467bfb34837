#pragma once

#include <QApplication>

// The application object. Besides the title and the icon it adds one thing to
// QApplication: a failure that escapes an event handler is reported in an
// error box titled with the application's name, and the loop goes on.
class RaciomarApp : public QApplication
{
    Q_OBJECT

public:
    RaciomarApp(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    static void reportFailure(const QString &message);
};
