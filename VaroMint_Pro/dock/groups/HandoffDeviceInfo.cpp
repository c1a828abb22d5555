#include "VaroMint_Pro/dock/groups/HandoffDeviceInfo.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace varomint {

namespace {

bool isWholeNumber(const QString& part) {
    static const QRegularExpression digits(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    if (!digits.match(part).hasMatch()) return false;
    bool ok = false;
    (void)part.toLongLong(&ok);
    return ok;
}

QString capitalized(const QString& part) {
    QString out = part.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

QString displayName(const QString& part) {
    static const QHash<QString, QString> names{{"iphone", "iPhone"},   {"ipad", "iPad"}, {"ipod", "iPod"},
                                               {"macbook", "MacBook"}, {"mac", "Mac"},   {"watch", "Apple Watch"}};
    if (const auto found = names.constFind(part.toLower()); found != names.cend()) return found.value();
    if (isWholeNumber(part)) return part;
    return capitalized(part);
}

QString symbolOf(const QStringList& parts) {
    const QString joined = parts.join(u' ').toLower();
    static const std::pair<const char*, const char*> kinds[] = {
        {"ipad", "ipad"}, {"iphone", "iphone"}, {"watch", "applewatch"}, {"mac", "laptopcomputer"}, {"book", "laptopcomputer"}};
    for (const auto& [word, symbol] : kinds)
        if (joined.contains(QLatin1StringView(word))) return QString::fromLatin1(symbol);
    return HandoffDeviceInfo::kDefaultSymbol;
}

}  // namespace

HandoffDeviceInfo HandoffDeviceInfo::fromStatusLabel(const std::optional<QString>& label) {
    if (!label || label->isEmpty()) return {};
    QString rest = *label;
    rest.remove(QStringLiteral("com.apple."));
    QStringList parts = rest.split(u'-', Qt::SkipEmptyParts);
    if (parts.size() >= 2 && isWholeNumber(parts.last())) parts.removeLast();
    if (parts.isEmpty()) return {};
    QStringList names;
    for (const QString& part : parts) names.append(displayName(part));
    return {.name = names.join(u' '), .symbol = symbolOf(parts)};
}

}  // namespace varomint
