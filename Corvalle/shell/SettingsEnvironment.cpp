#include "Corvalle/shell/SettingsEnvironment.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace corvalle {

namespace {
constexpr const char* kEnvironment = "corvalle.settingsEnvironment";
}  // namespace

SettingsEnvironment::SettingsEnvironment(SettingsNewBadgeSlot* badgeSlot, QObject* parent)
    : QObject(parent), badgeSlot_(badgeSlot) {}

void SettingsEnvironment::install(QWidget& view) {
    view.setProperty(kEnvironment, QVariant::fromValue(static_cast<QObject*>(this)));
}

SettingsEnvironment* SettingsEnvironment::of(const QWidget* view) {
    for (const QWidget* w = view; w; w = w->parentWidget())
        if (const QVariant v = w->property(kEnvironment); v.isValid())
            return qobject_cast<SettingsEnvironment*>(v.value<QObject*>());
    return nullptr;
}

void SettingsEnvironment::setScrollTarget(const std::optional<QString>& target) {
    if (target == scrollTarget_) return;
    scrollTarget_ = target;
    emit scrollTargetChanged();
}

void SettingsEnvironment::navigate(int tab, const std::optional<QString>& target) const {
    if (navigate_) navigate_(tab, target);
}

}  // namespace corvalle
