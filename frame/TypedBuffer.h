#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The characters typed into a window since the last Enter: a window reads the
// codes it answers to from it. Fed from the window's KeyPreview: Enter
// completes what was typed and is swallowed; every other character is kept
// and goes on to the focused control as usual.
class TypedBuffer
{
public:
    // On Enter: returns what was typed before it, starts afresh and sets key
    // to QChar(0). Otherwise keeps key and returns nothing.
    std::optional<QString> take(QChar &key);

    const QString &typed() const { return m_typed; }

private:
    QString m_typed;
};
