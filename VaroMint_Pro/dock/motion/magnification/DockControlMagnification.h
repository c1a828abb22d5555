#pragma once

#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"

class QWidget;

namespace varomint {

// How a dock control (the profile or the settings button) takes part in magnification: it
// magnifies in its own container, it is pushed outward at the row's leading end as its
// neighbours grow, or it stays as it is.
class DockControlMagnification {
public:
    enum class Mode { still, magnifies, nudged };

    // `content` as the row shows it (`parent` takes the result): in a container made from
    // `config` when it magnifies, in a host that the coordinator moves when it is nudged.
    static QWidget* wrap(QWidget* content, Mode mode, const MagnificationContainer::Config& config, QWidget* parent);
    // The mode `shown` was wrapped for.
    static Mode modeOf(const QWidget* shown);
};

}  // namespace varomint
