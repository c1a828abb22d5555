#pragma once

#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// The media sources of one now-playing instance of a stack, as the media source fan-out
// reads and edits them.
struct WidgetMediaSources {
    // The sources of instance `instanceId`: its now-playing settings' list, the normalised
    // default sources when it has other settings or none, the default sources when no
    // instance has the id.
    static QList<MediaSourceApplication> read(const WidgetStackConfig& stack, const QString& instanceId,
                                              const ApplicationLocator& locate);
    // The stack with `sources` (normalised) stored in instance `instanceId`'s now-playing
    // settings, fresh ones when it has other settings or none; nothing when no instance has
    // the id.
    static std::optional<WidgetStackConfig> write(const WidgetStackConfig& stack, const QString& instanceId,
                                                  const QList<MediaSourceApplication>& sources);
};

}  // namespace varomint
