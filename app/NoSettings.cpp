#include "app/NoSettings.h"

#include <QSettings>

void NoSettings::install()
{
    // A folder under a device file can be neither read nor made: QSettings
    // then finds nothing, and gives up writing before it opens a file.
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}
