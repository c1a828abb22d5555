#pragma once

#include "Platform/core/Error.h"

#include <QString>

#include <optional>

namespace varomint {

// The failures of marketplace operations of their own; the description is what the user sees.
// They travel as platform::Error (domain kMarketplaceErrorDomain) next to the platform's own
// network and file errors, so a caller shows `error.text` whatever the failure.
class MarketplaceError {
public:
    enum class Kind { downloadFailed, unzipFailed, hashMismatch, clientOutdated };

    static MarketplaceError downloadFailed(int statusCode) { return {Kind::downloadFailed, statusCode}; }
    static MarketplaceError unzipFailed() { return {Kind::unzipFailed, 0}; }
    static MarketplaceError hashMismatch() { return {Kind::hashMismatch, 0}; }
    static MarketplaceError clientOutdated() { return {Kind::clientOutdated, 0}; }

    Kind kind() const { return kind_; }
    int statusCode() const { return statusCode_; }
    QString description() const;

    platform::Error toError() const;
    // The marketplace error an Error carries, if it is one.
    static std::optional<MarketplaceError> from(const platform::Error& error);

    bool operator==(const MarketplaceError&) const = default;

private:
    MarketplaceError(Kind kind, int statusCode) : kind_(kind), statusCode_(statusCode) {}
    Kind kind_;
    int statusCode_;
};

inline constexpr QLatin1StringView kMarketplaceErrorDomain{"VaroMintPro.MarketplaceError"};

// Installation refusals that are not marketplace errors of their own.
inline constexpr QLatin1StringView kWidgetInstallationErrorDomain{"VaroMintPro.WidgetInstallation"};
inline constexpr qint64 kInvalidBundleFilename = 1;  // not one plain path component
inline constexpr qint64 kIdentifierMismatch = 2;     // the archive holds another widget
inline constexpr qint64 kLoadFailed = 3;             // the new bundle did not load; the old one stays

}  // namespace varomint
