#pragma once

#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"

#include <QWidget>

#include <functional>

namespace varomint {

class MediaServiceProtocol;
class NowPlayingPopover;

// The content of the shared panel a now-playing widget opens while a track plays: one card,
// which never takes the keyboard focus. [main]
class NowPlayingPanelContent : public QWidget {
    Q_OBJECT

public:
    NowPlayingPanelContent(MediaServiceProtocol* mediaService, std::function<void()> onDismiss,
                           NowPlayingPanelMode panelMode, NowPlayingCardServices services = {},
                           QWidget* parent = nullptr);
    ~NowPlayingPanelContent() override;

    NowPlayingPopover& popover() const { return *popover_; }

private:
    NowPlayingPopover* popover_;
};

}  // namespace varomint
