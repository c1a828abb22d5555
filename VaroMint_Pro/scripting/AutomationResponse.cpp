#include "VaroMint_Pro/scripting/AutomationResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace varomint {

namespace {

// Qt keeps object keys sorted and writes compact JSON without spaces; a slash can only stand
// inside a string there, so every one of them is escaped.
QByteArray compactJson(const QJsonValue& value) {
    QByteArray bytes;
    if (value.isObject()) bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray()) bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A bare value: written as the only element of an array, brackets taken off.
        bytes = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        bytes = bytes.mid(1, bytes.size() - 2);
    }
    return bytes.replace("/", "\\/");
}

}  // namespace

ScriptAnswer encodeAutomationJson(const QJsonValue& value) {
    const QByteArray bytes = compactJson(value);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::unexpected(AutomationCommandError::commandFailed(QStringLiteral("Failed to encode automation response.")));
    return text;
}

ScriptAnswer encodeAutomationResponse(const QString& commandName, const QJsonObject& fields) {
    QJsonObject envelope = fields;
    envelope.insert(QStringLiteral("status"), QStringLiteral("ok"));
    envelope.insert(QStringLiteral("command"), commandName);
    return encodeAutomationJson(envelope);
}

ScriptAnswer encodeWindowAutomationResponse(const QString& commandName, const QJsonObject& window,
                                            const QJsonObject& fields) {
    QJsonObject envelope = fields;
    envelope.insert(QStringLiteral("window"), window);
    return encodeAutomationResponse(commandName, envelope);
}

}  // namespace varomint
