#pragma once

#include "Platform/core/Error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace varomint {

// One widget the marketplace offers; identified by `id`, which is also the bundle's
// "CFBundleIdentifier" and the id its provider reports.
struct MarketplaceWidgetEntry {
    QString id;
    QString name;
    QString author;
    QString description;
    QString iconSymbol;
    std::optional<QStringList> orientations;
    QString bundleFilename;  // the bundle folder's name plus a four-character extension
    std::optional<QString> sourceHash;
    QString sha256;  // of the zip file, 64 lower-case hexadecimal digits
    std::optional<qint64> bundleSize;
    std::optional<qint64> maxSlotSpan;
    std::optional<qint64> requiresFeatureLevel;

    // The hash recorded at install and compared for updates.
    QString currentHash() const { return sourceHash.value_or(sha256); }

    bool operator==(const MarketplaceWidgetEntry&) const = default;
};

// The marketplace's "manifest.json". Keys match exactly, unknown keys are ignored, an optional
// key may be absent or null; a missing required key or a value of the wrong type anywhere fails
// the whole manifest.
struct MarketplaceManifest {
    qint64 schemaVersion = 0;
    QList<MarketplaceWidgetEntry> widgets;

    // Manifests larger than this are refused unread.
    static constexpr qint64 maxEncodedBytes = qint64(4) * 1024 * 1024;

    [[nodiscard]] static platform::Result<MarketplaceManifest> decode(const QByteArray& json);
    // The same keys; absent optional values are left out.
    QByteArray encode() const;

    bool operator==(const MarketplaceManifest&) const = default;
};

// The error domain of manifest decoding failures.
inline constexpr QLatin1StringView kManifestErrorDomain{"VaroMintPro.MarketplaceManifest"};

}  // namespace varomint
