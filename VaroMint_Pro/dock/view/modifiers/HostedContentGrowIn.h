#pragma once

#include "VaroMint_Pro/dock/icons/DockTileLook.h"
#include "VaroMint_Pro/dock/view/modifiers/HostedContentAppear.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QObject>

#include <functional>

class QWidget;

namespace varomint {

// Plays a hosted piece's grow-in on its widget: invisible at 70 % until the widget is first
// shown, then growing and fading in together on the appear spring; later showings of the same
// widget change nothing. The look goes to `apply` (the tile's look effect). Owned by the widget.
class HostedContentGrowIn : public QObject {
    Q_OBJECT

public:
    using Apply = std::function<void(const DockTileLook& look)>;

    HostedContentGrowIn(QWidget& content, Apply apply);

    // The look at `progress` of the grow-in, 0 before it, 1 once it has grown in.
    static DockTileLook lookAt(double progress);
    const HostedContentAppear& appear() const { return appear_; }
    double progress() const { return progress_; }
    // The grow-in of `widget`, when it has one.
    static const HostedContentGrowIn* of(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(double progress);

    HostedContentAppear appear_;
    Apply apply_;
    Animation animation_;
    double progress_ = 0;
};

}  // namespace varomint
