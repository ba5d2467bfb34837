#include "resulta/ResultFile.h"

#include "resulta/ResultText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

namespace ResultFile {

namespace {

// Path separators, and what FAT and NTFS drives refuse besides.
bool isRefused(QChar c)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    const QChar::Category kind = c.category();
    return refused.contains(c) || kind == QChar::Other_Control || kind == QChar::Other_Format;
}

int utf8Bytes(char32_t codePoint)
{
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// The longest start of text that takes at most `bytes` bytes of UTF-8,
// never splitting a character.
QString cutToBytes(const QString &text, int bytes)
{
    qsizetype end = 0;
    int used = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1)) : text.at(end).unicode();
        used += utf8Bytes(codePoint);
        if (used > bytes)
            break;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

} // namespace

QString proposedName(const Scoring::Result &result)
{
    const QDateTime when = result.endedAt.isValid() ? result.endedAt : QDateTime::currentDateTime();
    const QString prefix = QStringLiteral("Raciomar - ");
    const QString suffix = when.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
    QString name = ResultText::oneLine(result.name);
    for (QChar &c : name)
        if (isRefused(c))
            c = QLatin1Char(' ');
    const QString separator = QStringLiteral(" - ");
    const int room = nameMaxBytes - int((prefix + separator + suffix).toUtf8().size());
    name = cutToBytes(name.simplified(), room).trimmed();
    return name.isEmpty() ? prefix + suffix : prefix + name + separator + suffix;
}

QString proposedFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

namespace {

// Why a file cannot be written at path, as a sentence for the user. Qt tells
// a failed open in the system's language, and often only as "cannot open":
// the reason is read from what stands in the way (no such folder, no
// permission, a folder of that name).
QString obstacle(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("ResultFile", "A pasta não existe.");
    if (target.isDir())
        return QCoreApplication::translate("ResultFile", "Já existe uma pasta com esse nome.");
    if (target.fileName().toUtf8().size() > nameMaxBytes)
        return QCoreApplication::translate("ResultFile", "O nome do arquivo é longo demais.");
    if (!folder.isWritable())
        return QCoreApplication::translate("ResultFile",
                                           "Não há permissão para gravar nessa pasta.");
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate(
            "ResultFile", "O arquivo que já existe está protegido contra alterações.");
    return QCoreApplication::translate("ResultFile", "O sistema não permitiu gravar o arquivo.");
}

// A file may take fewer bytes at a time than it is given; all or none.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return file.flush();
}

// Qt names a failed write vaguely, and in the system's language: a disk
// without room for the file is told from the disk itself.
QString writeFailure(const QString &path, qint64 size)
{
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < size)
        return QCoreApplication::translate("ResultFile", "Não há espaço livre no disco.");
    return QCoreApplication::translate("ResultFile", "O disco não aceitou os dados do arquivo.");
}

} // namespace

std::optional<QString> save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return obstacle(path);
    // QSaveFile would still rename a file cut short by a full disk into
    // place. Left uncommitted, the new file goes away with its bytes.
    if (!writeAll(file, bytes))
        return writeFailure(path, bytes.size());
    if (!file.commit())
        return obstacle(path);
    return std::nullopt;
}

} // namespace ResultFile
