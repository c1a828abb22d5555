#include "VaroMint_Pro/settingspages/root/SettingsScrollTargetWatcher.h"

#include "Corvalle/shell/SettingsEnvironment.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

SettingsScrollTargetWatcher* SettingsScrollTargetWatcher::onSettingsScrollTarget(QWidget& page, Action action) {
    return new SettingsScrollTargetWatcher(page, std::move(action));
}

SettingsScrollTargetWatcher::SettingsScrollTargetWatcher(QWidget& page, Action action)
    : QObject(&page), page_(page), action_(std::move(action)) {
    page.installEventFilter(this);
}

bool SettingsScrollTargetWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &page_) {
        if (event->type() == QEvent::Show) {
            attach();
            last_ = environment_ ? environment_->scrollTarget() : std::nullopt;
            action_(last_);
        } else if (event->type() == QEvent::Hide) {
            disconnect(changes_);
        }
    }
    return QObject::eventFilter(watched, event);
}

void SettingsScrollTargetWatcher::attach() {
    // The environment is found on an ancestor, so only once the page is placed.
    environment_ = corvalle::SettingsEnvironment::of(&page_);
    disconnect(changes_);
    if (environment_)
        changes_ = connect(environment_, &corvalle::SettingsEnvironment::scrollTargetChanged, this,
                           &SettingsScrollTargetWatcher::tell);
}

void SettingsScrollTargetWatcher::tell() {
    const std::optional<QString> now = environment_ ? environment_->scrollTarget() : std::nullopt;
    if (now == last_) return;
    last_ = now;
    action_(now);
}

}  // namespace varomint
