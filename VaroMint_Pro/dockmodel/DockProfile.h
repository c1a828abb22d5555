#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QLatin1StringView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Localizer;
}

namespace varomint {

inline constexpr QLatin1StringView kDefaultProfileId{"default"};
// The symbol of a new profile, and of a stored one without "icon"; the built-in default differs.
inline constexpr QLatin1StringView kNewProfileIcon{"square.grid.2x2"};
inline constexpr QLatin1StringView kDefaultProfileIcon{"house"};
inline constexpr double kDefaultBackgroundImageOpacity = 0.3;
inline constexpr double kDefaultBackgroundImageScale = 1.0;

// One named arrangement of the dock. A value; equality is member-wise over every field (a NaN
// opacity or scale makes a profile unequal even to itself). The record neither checks nor
// clamps opacity and scale.
class DockProfile {
public:
    // Per application key, a list of colours.
    using ColorMap = QMap<QString, QList<CodableColor>>;

    // Every other field takes its default.
    DockProfile(QString id, QString name, DockConfiguration configuration);

    QString id;
    QString name;
    DockConfiguration configuration;
    QString icon{kNewProfileIcon};
    std::optional<QString> customIconPath;
    bool isEnabled = true;
    std::optional<QString> backgroundImagePath;
    double backgroundImageOpacity = kDefaultBackgroundImageOpacity;
    double backgroundImageScale = kDefaultBackgroundImageScale;
    // An entry marks the application as highlighted.
    ColorMap highlightedAppGradients;
    ColorMap appCardTints;

    // Bundle identifiers whose coming to the front switches to this profile; never holds an
    // empty text or the same text twice.
    const QStringList& linkedAppBundleIds() const { return linkedAppBundleIds_; }
    void setLinkedAppBundleIds(const QStringList& ids);
    // Drops empty texts (blanks are kept) and repeats, keeping the order of first occurrence.
    static QStringList normalizedLinkedAppBundleIds(const QStringList& ids);

    // The built-in default profile, made once on first use with the name localized then and the
    // system's file manager then.
    static const DockProfile& defaultProfile();
    // What defaultProfile() holds, with the name localized by `localizer` now and `fileManager`
    // as its pinned application.
    static DockProfile makeDefaultProfile(const platform::Localizer& localizer,
                                          const std::optional<DockItem::App>& fileManager);

    // Twelve keys; "customIconPath" and "backgroundImagePath" only when present. Reading needs
    // "id", "name" and "configuration"; other keys fall back when missing or null, but a present
    // value of the wrong type fails the profile. The older "linkedAppBundleId" is read, never
    // written.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<DockProfile> decode(const platform::Value& json);
    static std::optional<DockProfile> fromJson(const platform::Value& json);

    bool operator==(const DockProfile&) const = default;

private:
    QStringList linkedAppBundleIds_;
};

}  // namespace varomint
