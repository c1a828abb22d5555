#include "Platform/nowplaying/MprisValues.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace platform {

namespace {

// A variant as the bus hands it over: a nested variant unwrapped, once.
QVariant plain(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>()) return value.value<QDBusVariant>().variant();
    return value;
}

std::optional<QString> nonEmpty(QString text) {
    if (text.isEmpty()) return std::nullopt;
    return boundedPlayerText(std::move(text));
}

// The artists of `value`: a list of texts as players send it, or a single text.
std::optional<QString> artists(const QVariant& value) {
    const QVariant v = plain(value);
    if (v.metaType() == QMetaType::fromType<QString>()) return nonEmpty(v.toString());
    if (v.metaType() != QMetaType::fromType<QStringList>()) return std::nullopt;
    QStringList names;
    for (const QString& name : v.toStringList()) {
        if (names.size() == kMaxArtists) break;
        if (!name.isEmpty()) names.append(boundedPlayerText(name));
    }
    return nonEmpty(names.join(QStringLiteral(", ")));
}

}  // namespace

QString boundedPlayerText(QString text) {
    if (text.size() <= kMaxPlayerTextLength) return text;
    qsizetype end = kMaxPlayerTextLength;
    if (text.at(end - 1).isHighSurrogate()) --end;
    text.truncate(end);
    return text;
}

std::optional<QString> playerText(const QVariant& value) {
    const QVariant v = plain(value);
    if (v.metaType() == QMetaType::fromType<QString>()) return nonEmpty(v.toString());
    if (v.metaType() == QMetaType::fromType<QDBusObjectPath>()) return nonEmpty(v.value<QDBusObjectPath>().path());
    return std::nullopt;
}

std::optional<double> playerNumber(const QVariant& value) {
    const QVariant v = plain(value);
    double number = 0;
    switch (v.metaType().id()) {
    case QMetaType::Double: number = v.toDouble(); break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: number = double(v.toLongLong()); break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: number = double(v.toULongLong()); break;
    default: return std::nullopt;
    }
    if (!std::isfinite(number) || number < 0) return std::nullopt;
    return number;
}

MprisTrack readMprisTrack(const QVariantMap& metadata) {
    MprisTrack track;
    track.title = playerText(metadata.value(QStringLiteral("xesam:title")));
    track.artist = artists(metadata.value(QStringLiteral("xesam:artist")));
    track.album = playerText(metadata.value(QStringLiteral("xesam:album")));
    track.lengthMicros = playerNumber(metadata.value(QStringLiteral("mpris:length")));
    const QVariant art = plain(metadata.value(QStringLiteral("mpris:artUrl")));
    if (art.metaType() == QMetaType::fromType<QString>()) {
        const QString url = art.toString();
        if (!url.isEmpty() && url.size() <= kMaxPlayerTextLength) track.artUrl = url;
    }
    const QVariant id = plain(metadata.value(QStringLiteral("mpris:trackid")));
    if (id.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        const QString path = id.value<QDBusObjectPath>().path();
        if (!path.isEmpty() && path.size() <= kMaxPlayerTextLength) track.trackId = path;
    } else if (id.metaType() == QMetaType::fromType<QString>()) {
        // Some players send the id as a plain text; only a valid path can be sent back.
        const QString path = id.toString();
        static const QRegularExpression objectPath(QStringLiteral("^/([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)?$"));
        if (path.size() <= kMaxPlayerTextLength && objectPath.match(path).hasMatch()) track.trackId = path;
    }
    return track;
}

std::optional<MprisStatus> readMprisStatus(const QVariant& value) {
    const QVariant v = plain(value);
    if (v.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    const QString status = v.toString();
    if (status == u"Playing") return MprisStatus::playing;
    if (status == u"Paused") return MprisStatus::paused;
    if (status == u"Stopped") return MprisStatus::stopped;
    return std::nullopt;
}

}  // namespace platform
