#include "Corvalle/shell/SettingsRootModel.h"

#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QPointer>

#include <algorithm>

namespace corvalle {

SettingsRootModel::SettingsRootModel(QList<SettingsTab> tabs, int currentPage, SettingsNewBadgeSlot& slot,
                                     QObject* parent)
    : SettingsRootModel(std::move(tabs), currentPage, slot, platform::Platform::current().executor().main(),
                        Registry::own, parent) {}

SettingsRootModel::SettingsRootModel(QList<SettingsTab> tabs, int currentPage, SettingsNewBadgeSlot& slot,
                                     platform::Queue& queue, Registry registry, QObject* parent)
    : QObject(parent), queue_(queue), mode_(registry), tabs_(std::move(tabs)), currentPage_(currentPage), slot_(slot) {
    if (mode_ == Registry::own) slot_.setCurrent(nullptr);
}

SettingsRootModel::~SettingsRootModel() = default;

void SettingsRootModel::setCatalogue(const QList<SettingsSearchItem>& items, SettingsSearchEngine::Filter filter,
                                     std::shared_ptr<SettingsNewBadgeRegistry> registry) {
    if (mode_ == Registry::own) {
        registry_ = std::move(registry);
        slot_.setCurrent(registry_);
    }
    if (!engine_ && !items.isEmpty())
        engine_ = std::make_unique<SettingsSearchEngine>(items, tabs_, std::move(filter), queue_);
    emit catalogueChanged();
}

std::optional<QString> SettingsRootModel::currentTitle() const {
    const auto tab = std::find_if(tabs_.cbegin(), tabs_.cend(), [this](const SettingsTab& t) { return t.id == currentPage_; });
    if (tab == tabs_.cend()) return std::nullopt;
    return tab->title;
}

void SettingsRootModel::setCurrentPage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    emit currentPageChanged();
}

void SettingsRootModel::selectTab(int page) {
    markLeaving(page, mode_ == Registry::own ? registry_ : slot_.current());
    setCurrentPage(page);
}

void SettingsRootModel::navigate(int tab, const std::optional<QString>& target) {
    markLeaving(tab, slot_.current());
    setCurrentPage(tab);
    setScrollTarget(target);
}

void SettingsRootModel::selectSearchResult(SettingsSearchResult result) {
    markLeaving(result.item.tab, slot_.current());
    setCurrentPage(result.item.tab);
    if (engine_) engine_->setQuery({});
    setScrollTarget(result.item.id);
}

void SettingsRootModel::appear() {
    if (mode_ == Registry::own) slot_.setCurrent(registry_);
}

void SettingsRootModel::disappear() {
    if (mode_ == Registry::published) {
        if (slot_.current()) slot_.current()->markTabSeen(currentPage_);
        return;
    }
    if (registry_) registry_->markTabSeen(currentPage_);
    if (slot_.current() == registry_) slot_.setCurrent(nullptr);
}

void SettingsRootModel::markLeaving(int next, const std::shared_ptr<SettingsNewBadgeRegistry>& registry) {
    if (next != currentPage_ && registry) registry->markTabSeen(currentPage_);
}

void SettingsRootModel::setScrollTarget(const std::optional<QString>& target) {
    if (target == scrollTarget_) return;
    scrollTarget_ = target;
    emit scrollTargetChanged();
    if (!target) return;
    // The page has this long to pick the target up; a later target is cleared with it.
    queue_.postAfter(kScrollTargetLifetime, [model = QPointer(this)] {
        if (model) model->setScrollTarget(std::nullopt);
    });
}

}  // namespace corvalle
