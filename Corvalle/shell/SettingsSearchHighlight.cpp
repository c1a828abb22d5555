#include "Corvalle/shell/SettingsSearchHighlight.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QPointer>

namespace corvalle {

SettingsSearchHighlight::SettingsSearchHighlight(QString targetId, QObject* parent)
    : SettingsSearchHighlight(std::move(targetId), platform::Platform::current().executor().main(), parent) {}

SettingsSearchHighlight::SettingsSearchHighlight(QString targetId, platform::Queue& queue, QObject* parent)
    : QObject(parent), targetId_(std::move(targetId)), queue_(queue) {}

void SettingsSearchHighlight::check(const std::optional<QString>& scrollTarget) {
    if (scrollTarget == targetId_) {
        set(true, kFadeIn);
        queue_.postAfter(kHold, [highlight = QPointer(this)] {
            if (highlight) highlight->set(false, kFadeOut);
        });
    } else if (highlighted_) {
        set(false, kMovedAwayFadeOut);
    }
}

void SettingsSearchHighlight::set(bool highlighted, std::chrono::milliseconds duration) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    emit highlightedChanged(highlighted, duration);
}

}  // namespace corvalle
