/*
 * Turns a stored JSON value into its written form and reads it as an integer within bounds,
 * returning a message that quotes it.
 */
#include "questions/StoredValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace StoredValue {

QString shown(const QJsonValue &value)
{
    // A bare scalar cannot be a JSON document, so the value is wrapped in an array and its
    // brackets cut off: 12 gives "[12]", then "12".
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString readInteger(const QJsonValue &value, int min, int max, int &out)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number))
        return QStringLiteral("esperado um número inteiro, não %1").arg(shown(value));
    if (number < min || number > max)
        return QStringLiteral("valor %1 fora de %2..%3").arg(shown(value)).arg(min).arg(max);
    out = int(number);
    return {};
}

} // namespace StoredValue
