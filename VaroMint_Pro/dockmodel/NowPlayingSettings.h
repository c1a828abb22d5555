#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace varomint {

inline constexpr QLatin1StringView kNowPlayingDefaultIdleSymbol{"music.quarternote.3"};

// The settings of a now-playing widget. The member defaults are the widget's, except that the
// default offers the installed default media sources (defaults()).
struct NowPlayingSettings {
    // The symbol shown while nothing plays.
    QString idleSymbol{kNowPlayingDefaultIdleSymbol};
    bool showVolumeWhenIdle = false;
    NowPlayingPanelMode panelMode = NowPlayingPanelMode::compact;
    // The applications offered while nothing plays.
    QList<MediaSourceApplication> mediaSourceApplications{};
    bool clickAlwaysTogglesPlayPause = false;

    bool operator==(const NowPlayingSettings&) const = default;

    // The widget's defaults, offering the default sources that `locate` finds installed.
    static NowPlayingSettings defaults(const ApplicationLocator& locate);

    // One member per field, all written. Reading takes the default for a missing member (for
    // the sources: the installed default sources, asked at the time of reading), normalizes a
    // stored source list, and fails on a member of the wrong type, an unknown panel mode or an
    // incomplete source.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<NowPlayingSettings> decode(const platform::Value& json, const ApplicationLocator& locate);
};

}  // namespace varomint
