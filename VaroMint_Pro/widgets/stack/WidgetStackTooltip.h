#pragma once

#include "VaroMint_Pro/ui/MediaTooltipInfo.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackContext.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace varomint {

struct MediaInfo;

// The name a widget stack tile shows in its tooltip and hover status label, for its active
// widget and what the tile's services say right now.
struct WidgetStackTooltip {
    // The volume controller while it is being scrolled.
    struct VolumeScroll {
        QString symbolName;
        double volume = 0;
    };
    struct Sources {
        std::optional<VolumeScroll> volumeScroll;
        bool mediaHasTrack = false;  // a media service is there and has a current track
        std::optional<QString> controlPanelHoveredButton;
        std::optional<qsizetype> fileTrayStoredFiles;  // none without a file tray state
        bool hasAudioService = false;
        std::optional<QString> defaultOutputDeviceName;  // none when it cannot be read
        // The name of the first widget definition with an id, built-in ones before plug-ins.
        std::function<std::optional<QString>(const QString& typeId)> definitionName;
    };

    static QString text(const WidgetStackContext& context, const Sources& sources);
    // The track lines that replace the name while a now-playing widget is active and `track`
    // (the media service's current one; null without a service) has a title; none while the
    // volume is scrolled. A duration that is not positive is left out.
    static std::optional<MediaTooltipInfo> mediaInfo(const WidgetStackContext& context, const Sources& sources,
                                                     const MediaInfo* track);
};

}  // namespace varomint
