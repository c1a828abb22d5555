#include "VaroMint_Pro/dock/groups/MinimizedWindowFadeIn.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

MinimizedWindowFadeIn::MinimizedWindowFadeIn(QWidget* tile)
    : QObject(tile), tile_(tile), opacity_(0, [this](double) {
          if (tile_) tile_->update();
      }) {
    tile->installEventFilter(this);
}

bool MinimizedWindowFadeIn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tile_ && event->type() == QEvent::Show && !started_) {
        started_ = true;
        opacity_.animate(1, seconds(kDuration), TimingCurve::easeInOut());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
