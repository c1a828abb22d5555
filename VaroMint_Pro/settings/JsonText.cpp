#include "VaroMint_Pro/settings/JsonText.h"

#include "Platform/codec/Json.h"


namespace varomint::jsonText {

platform::Result<platform::Value> encode(const platform::Value& json) {
    platform::Result<QString> text = platform::json::writeText(json);
    if (!text) return std::unexpected(text.error());
    return platform::Value(std::move(*text));
}

std::optional<platform::Value> decode(const platform::Value& stored) {
    if (!stored.isString()) return std::nullopt;
    platform::Result<platform::Value> json = platform::json::parse(*stored.toString());
    if (!json) return std::nullopt;
    return std::move(*json);
}

std::optional<QStringView> unescapedString(QStringView text) {
    if (text.size() < 2 || text.front() != u'"' || text.back() != u'"') return std::nullopt;
    const QStringView inner = text.sliced(1, text.size() - 2);
    for (QChar c : inner)
        if (c == u'"' || c == u'\\' || c.unicode() < 0x20) return std::nullopt;
    return inner;
}

std::optional<QString> decodeString(const platform::Value& stored) {
    if (!stored.isString()) return std::nullopt;
    const QString text = *stored.toString();
    if (std::optional<QStringView> plain = unescapedString(text)) return plain->toString();
    const platform::Result<platform::Value> json = platform::json::parse(text);
    if (!json || !json->isString()) return std::nullopt;
    return json->toString();
}

}  // namespace varomint::jsonText
