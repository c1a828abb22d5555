#pragma once

#include "VaroMint_Pro/nowplaying/MediaInfo.h"

#include <QPointer>

namespace varomint {

class PreviewService;

// Brings the application that plays `media` forward: its first tracked window through the
// preview service when it has windows and the service is given, else the application itself,
// unhidden first when hidden. Does nothing when the source is not running. [main]
void openMediaSourceApplication(const MediaInfo& media, const QPointer<PreviewService>& varoMintService);

}  // namespace varomint
