#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a command-line tool (pdftotext, pdfinfo) printed; nothing when it
// failed or did not finish.
inline QString runTool(const char *tool, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
