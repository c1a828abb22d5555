#include "Corvalle/shell/SettingsRevealModel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QPointer>

namespace corvalle {

SettingsRevealModel::SettingsRevealModel(std::function<void(const QString&)> scrollTo, QObject* parent)
    : SettingsRevealModel(std::move(scrollTo), platform::Platform::current().executor().main(), parent) {}

SettingsRevealModel::SettingsRevealModel(std::function<void(const QString&)> scrollTo, platform::Queue& queue,
                                         QObject* parent)
    : QObject(parent), scrollTo_(std::move(scrollTo)), queue_(queue) {}

SettingsRevealModel::~SettingsRevealModel() { pendingCheck_.cancel(); }

void SettingsRevealModel::appear(const std::optional<QString>& target) {
    if (!target) return;
    scrollLater(kScrollAfterAppear, *target);
    scheduleCheck(*target);
}

void SettingsRevealModel::targetChanged(const std::optional<QString>& target) {
    if (!target) return;
    scrollLater(kScrollAfterChange, *target);
    scheduleCheck(*target);
}

void SettingsRevealModel::mountedChanged(const QSet<QString>& ids) {
    mounted_ = ids;
    if (!pending_ || !mounted_.contains(*pending_)) return;
    const QString target = *pending_;
    pending_.reset();
    pendingCheck_.cancel();
    pendingCheck_ = {};
    if (showsHint_) {
        ++hintGeneration_;
        setShowsHint(false);
    }
    scrollLater(kScrollAfterChange, target);
}

void SettingsRevealModel::disappear() {
    pendingCheck_.cancel();
    pendingCheck_ = {};
    pending_.reset();
}

void SettingsRevealModel::scrollLater(std::chrono::milliseconds delay, const QString& target) {
    queue_.postAfter(delay, [model = QPointer(this), target] {
        if (model) model->scroll(target);
    });
}

void SettingsRevealModel::scroll(const QString& target) {
    // Asking for an id that is not on the page scrolls nothing.
    if (mounted_.contains(target) && scrollTo_) scrollTo_(target);
}

void SettingsRevealModel::scheduleCheck(const QString& target) {
    pendingCheck_.cancel();
    pendingCheck_ = {};
    if (mounted_.contains(target)) {
        pending_.reset();
        return;
    }
    pending_ = target;
    pendingCheck_ = queue_.postAfter(kReachabilityWait, [model = QPointer(this), target] {
        if (model) model->check(target);
    });
}

void SettingsRevealModel::check(const QString& target) {
    if (pending_ != target) return;
    pending_.reset();
    pendingCheck_ = {};
    if (mounted_.contains(target)) {
        scroll(target);
        return;
    }
    const int generation = ++hintGeneration_;
    setShowsHint(true);
    queue_.postAfter(kHintDuration, [model = QPointer(this), generation] {
        if (model && model->hintGeneration_ == generation) model->setShowsHint(false);
    });
}

void SettingsRevealModel::setShowsHint(bool shows) {
    if (showsHint_ == shows) return;
    showsHint_ = shows;
    emit showsUnreachableHintChanged();
}

}  // namespace corvalle
