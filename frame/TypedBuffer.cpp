/*
 * Collects typed characters until a carriage return, which it swallows and answers with the
 * collected text.
 */
#include "frame/TypedBuffer.h"

#include <utility>

std::optional<QString> TypedBuffer::take(QChar &key)
{
    if (key != QChar(13)) {
        m_typed += key;
        return std::nullopt;
    }
    key = QChar(0);
    return std::exchange(m_typed, QString());
}
