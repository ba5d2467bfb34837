#include "resulta/ResultFile.h"

#include "resulta/ResultText.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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

QString obstacle(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("A pasta não existe.");
    if (target.isDir())
        return QStringLiteral("Já existe uma pasta com esse nome.");
    if (target.fileName().toUtf8().size() > nameMaxBytes)
        return QStringLiteral("O nome do arquivo é longo demais.");
    if (!folder.isWritable())
        return QStringLiteral("Não há permissão para gravar nessa pasta.");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("O arquivo que já existe está protegido contra alterações.");
    return QStringLiteral("O sistema não permitiu gravar o arquivo.");
}

namespace {

// QSaveFile reports its failures in the system's language, and often only
// as "cannot open": the reason is told from what stands in the way.
QString reasonFor(const QFileDevice &file, const QString &path)
{
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("Não há espaço livre no disco.");
    return obstacle(path);
}

} // namespace

std::optional<QString> save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reasonFor(file, path);
    // Flushed before the commit: QSaveFile would rename a file whose last
    // flush failed into place. Left uncommitted, the new file goes away.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return reasonFor(file, path);
    if (!file.commit())
        return reasonFor(file, path);
    return std::nullopt;
}

} // namespace ResultFile
