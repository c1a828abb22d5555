#include "VaroMint_Pro/widgets/stack/WidgetStackTooltip.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/nowplaying/MediaInfo.h"
#include "VaroMint_Pro/nowplaying/MediaTime.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include <cmath>

namespace varomint {

namespace {

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

}  // namespace

QString WidgetStackTooltip::text(const WidgetStackContext& context, const Sources& sources) {
    if (const auto& volume = sources.volumeScroll) {
        if (volume->symbolName.startsWith(u"speaker.slash")) return localized("Muted", "Audio volume muted tooltip");
        // The fraction is dropped, but not the float's error: 0.53 is stored just under 53 %.
        return QString::number(qint64(std::trunc(double(volume->volume) * 100 + 1e-3))) + u'%';
    }
    if (!context.activeWidgetId) return {};
    const QString& id = *context.activeWidgetId;
    if (id == u"nowPlaying" && sources.mediaHasTrack) return localized("Now Playing", "Now Playing widget tooltip");
    if (id == u"controlPanelActions" && sources.controlPanelHoveredButton) return *sources.controlPanelHoveredButton;
    if (id == u"fileTray") {
        if (sources.fileTrayStoredFiles && *sources.fileTrayStoredFiles > 0)
            return safeLocalizedFormat(QStringLiteral("File Tray (%lld)"), {qint64(*sources.fileTrayStoredFiles)});
        return localized("File Tray", "File tray widget tooltip");
    }
    if (id == u"audioDevice" && sources.hasAudioService) {
        if (sources.defaultOutputDeviceName) return *sources.defaultOutputDeviceName;
        return localized("Audio Device", "Audio device widget tooltip");
    }
    if (sources.definitionName)
        if (std::optional<QString> name = sources.definitionName(id)) return *name;
    return id;
}

std::optional<MediaTooltipInfo> WidgetStackTooltip::mediaInfo(const WidgetStackContext& context, const Sources& sources,
                                                              const MediaInfo* track) {
    if (sources.volumeScroll || context.activeTypeId() != u"nowPlaying" || !track || !track->title) return std::nullopt;
    return MediaTooltipInfo{.title = track->title,
                            .artist = track->artist,
                            .duration = track->duration > 0 ? std::optional(formatMediaTime(track->duration)) : std::nullopt,
                            .appName = track->appName};
}

}  // namespace varomint
