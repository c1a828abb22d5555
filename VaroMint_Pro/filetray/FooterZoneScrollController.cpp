#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"

#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"

#include <algorithm>

namespace varomint {

FooterZoneScrollController::FooterZoneScrollController(QObject* parent)
    : FooterZoneScrollController(Defaults::standard(), parent) {}

FooterZoneScrollController::FooterZoneScrollController(Defaults& defaults, QObject* parent)
    : QObject(parent), defaults_(defaults) {}

void FooterZoneScrollController::setPages(const QList<FooterZonePageKind>& pages) {
    if (pages.isEmpty() || pages == pages_) return;
    pages_ = pages;
    emit pagesChanged();
}

void FooterZoneScrollController::setActiveIndex(qint64 index) { assignActiveIndex(index, std::nullopt); }

void FooterZoneScrollController::assignActiveIndex(qint64 index, std::optional<SpringCurve> animation) {
    if (index == activeIndex_) return;
    activeIndex_ = index;
    animation_ = animation;
    emit activeIndexChanged();
}

FooterZonePageKind FooterZoneScrollController::activePage() const {
    const qint64 last = qint64(pages_.size()) - 1;
    return pages_.at(std::clamp<qint64>(activeIndex_, 0, last));
}

void FooterZoneScrollController::refreshPages() {
    setPages(varomint::pages(defaults_.get(SettingsKeys::shelfPageConfiguration())));
    const qsizetype remembered = pages_.indexOf(defaults_.get(SettingsKeys::footerZoneLastOpenedPage()));
    assignActiveIndex(remembered < 0 ? 0 : remembered, std::nullopt);
}

void FooterZoneScrollController::selectFileTrayPage() {
    const qsizetype tray = pages_.indexOf(FooterZonePageKind::fileTray);
    if (tray < 0) return;
    assignActiveIndex(tray, std::nullopt);
    defaults_.set(SettingsKeys::footerZoneLastOpenedPage(), FooterZonePageKind::fileTray);
}

void FooterZoneScrollController::goToPage(qint64 index) {
    if (pages_.isEmpty()) return;
    const qint64 target = std::min(qint64(pages_.size()) - 1, std::max<qint64>(0, index));
    if (target == activeIndex_) return;
    assignActiveIndex(target, scaledSpring(kPageSpring, effectiveAnimationSpeed(defaults_.get(SettingsKeys::globalAnimationSpeed()))));
    defaults_.set(SettingsKeys::footerZoneLastOpenedPage(), pages_.at(target));
}

void FooterZoneScrollController::advancePage() {
    const qint64 before = activeIndex_;
    const qint64 next = before == qint64(pages_.size()) - 1 ? 0 : before + 1;
    goToPage(next);
    if (activeIndex_ != before) hapticIfModerateOrAbove();
}

}  // namespace varomint
