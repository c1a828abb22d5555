#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace varomint {

namespace {

// Collects the first failure; every later read becomes a no-op once one failed.
class Reader {
public:
    explicit Reader(QString where) : where_(std::move(where)) {}

    bool failed() const { return error_.has_value(); }
    platform::Error error() const { return *error_; }

    QString string(const QJsonObject& object, QLatin1StringView key) {
        const QJsonValue value = object.value(key);
        if (!value.isString()) return fail(key, value), QString();
        return value.toString();
    }
    std::optional<QString> optionalString(const QJsonObject& object, QLatin1StringView key) {
        const QJsonValue value = object.value(key);
        if (isAbsent(value)) return std::nullopt;
        if (!value.isString()) return fail(key, value), std::nullopt;
        return value.toString();
    }
    qint64 integer(const QJsonObject& object, QLatin1StringView key) {
        const QJsonValue value = object.value(key);
        if (auto n = toInteger(value)) return *n;
        fail(key, value);
        return 0;
    }
    std::optional<qint64> optionalInteger(const QJsonObject& object, QLatin1StringView key) {
        const QJsonValue value = object.value(key);
        if (isAbsent(value)) return std::nullopt;
        if (auto n = toInteger(value)) return n;
        fail(key, value);
        return std::nullopt;
    }
    std::optional<QStringList> optionalStrings(const QJsonObject& object, QLatin1StringView key) {
        const QJsonValue value = object.value(key);
        if (isAbsent(value)) return std::nullopt;
        if (!value.isArray()) return fail(key, value), std::nullopt;
        QStringList strings;
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString()) return fail(key, value), std::nullopt;
            strings.append(item.toString());
        }
        return strings;
    }
    void fail(QLatin1StringView key, const QJsonValue& value) {
        if (error_) return;
        const QString what = value.isUndefined() ? QStringLiteral("missing") : QStringLiteral("has the wrong type");
        error_ = platform::Error{QString(kManifestErrorDomain), 1,
                                 QStringLiteral("The marketplace manifest is invalid: %1\"%2\" %3")
                                     .arg(where_, QString(key), what)};
    }
    void setWhere(QString where) { where_ = std::move(where); }

private:
    static bool isAbsent(const QJsonValue& value) { return value.isUndefined() || value.isNull(); }
    // A JSON number that is a whole value; Qt stores every number as a double.
    static std::optional<qint64> toInteger(const QJsonValue& value) {
        if (!value.isDouble()) return std::nullopt;
        const double d = value.toDouble();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9007199254740992.0) return std::nullopt;
        return qint64(d);
    }

    QString where_;
    std::optional<platform::Error> error_;
};

MarketplaceWidgetEntry readEntry(Reader& r, const QJsonObject& o) {
    MarketplaceWidgetEntry e;
    e.id = r.string(o, QLatin1StringView("id"));
    e.name = r.string(o, QLatin1StringView("name"));
    e.author = r.string(o, QLatin1StringView("author"));
    e.description = r.string(o, QLatin1StringView("description"));
    e.iconSymbol = r.string(o, QLatin1StringView("iconSymbol"));
    e.orientations = r.optionalStrings(o, QLatin1StringView("orientations"));
    e.bundleFilename = r.string(o, QLatin1StringView("bundleFilename"));
    e.sourceHash = r.optionalString(o, QLatin1StringView("sourceHash"));
    e.sha256 = r.string(o, QLatin1StringView("sha256"));
    e.bundleSize = r.optionalInteger(o, QLatin1StringView("bundleSize"));
    e.maxSlotSpan = r.optionalInteger(o, QLatin1StringView("maxSlotSpan"));
    e.requiresFeatureLevel = r.optionalInteger(o, QLatin1StringView("requiresFeatureLevel"));
    return e;
}

}  // namespace

platform::Result<MarketplaceManifest> MarketplaceManifest::decode(const QByteArray& json) {
    const auto invalid = [](const QString& text) {
        return std::unexpected(platform::Error{QString(kManifestErrorDomain), 1, text});
    };
    if (json.size() > maxEncodedBytes) return invalid(QStringLiteral("The marketplace manifest is too large"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return invalid(QStringLiteral("The marketplace manifest is not valid JSON: ") + parseError.errorString());
    if (!document.isObject()) return invalid(QStringLiteral("The marketplace manifest is not a JSON object"));

    const QJsonObject root = document.object();
    Reader reader{QString()};
    MarketplaceManifest manifest;
    manifest.schemaVersion = reader.integer(root, QLatin1StringView("schemaVersion"));
    const QJsonValue widgets = root.value(QLatin1StringView("widgets"));
    if (!widgets.isArray()) reader.fail(QLatin1StringView("widgets"), widgets);
    if (reader.failed()) return std::unexpected(reader.error());

    const QJsonArray entries = widgets.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        reader.setWhere(QStringLiteral("widget %1: ").arg(i));
        if (!entries.at(i).isObject()) {
            reader.fail(QLatin1StringView("widgets"), entries.at(i));
            break;
        }
        manifest.widgets.append(readEntry(reader, entries.at(i).toObject()));
        if (reader.failed()) break;
    }
    if (reader.failed()) return std::unexpected(reader.error());
    return manifest;
}

QByteArray MarketplaceManifest::encode() const {
    QJsonArray entries;
    for (const MarketplaceWidgetEntry& e : widgets) {
        QJsonObject o{{QStringLiteral("id"), e.id},
                      {QStringLiteral("name"), e.name},
                      {QStringLiteral("author"), e.author},
                      {QStringLiteral("description"), e.description},
                      {QStringLiteral("iconSymbol"), e.iconSymbol},
                      {QStringLiteral("bundleFilename"), e.bundleFilename},
                      {QStringLiteral("sha256"), e.sha256}};
        if (e.orientations) o.insert(QStringLiteral("orientations"), QJsonArray::fromStringList(*e.orientations));
        if (e.sourceHash) o.insert(QStringLiteral("sourceHash"), *e.sourceHash);
        if (e.bundleSize) o.insert(QStringLiteral("bundleSize"), double(*e.bundleSize));
        if (e.maxSlotSpan) o.insert(QStringLiteral("maxSlotSpan"), double(*e.maxSlotSpan));
        if (e.requiresFeatureLevel) o.insert(QStringLiteral("requiresFeatureLevel"), double(*e.requiresFeatureLevel));
        entries.append(o);
    }
    const QJsonObject root{{QStringLiteral("schemaVersion"), double(schemaVersion)},
                           {QStringLiteral("widgets"), entries}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

}  // namespace varomint
