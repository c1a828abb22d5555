#include "VaroMint_Pro/widgets/marketplace/MarketplaceError.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

QString MarketplaceError::description() const {
    switch (kind_) {
    case Kind::downloadFailed:
        return QStringLiteral("Download failed with HTTP ") + QString::number(statusCode_);
    case Kind::unzipFailed:
        return QStringLiteral("Failed to unzip widget bundle");
    case Kind::hashMismatch:
        return QStringLiteral("Downloaded file did not match expected checksum");
    case Kind::clientOutdated:
        return localizedText(u"This widget requires a newer version of VaroMint Pro. Update the app to install it.",
                             u"Marketplace error when a widget needs a newer client");
    }
    return {};
}

// The code packs the kind and, for a failed download, the status: kind + 10 * status.
platform::Error MarketplaceError::toError() const {
    return {QString(kMarketplaceErrorDomain), qint64(kind_) + 10 * qint64(statusCode_), description()};
}

std::optional<MarketplaceError> MarketplaceError::from(const platform::Error& error) {
    if (error.domain != kMarketplaceErrorDomain || error.code < 0) return std::nullopt;
    const qint64 kind = error.code % 10;
    if (kind > qint64(Kind::clientOutdated)) return std::nullopt;
    return MarketplaceError(Kind(kind), int(error.code / 10));
}

}  // namespace varomint
