#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOperations.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include <QPointer>

namespace varomint {

MarketplaceSettingsState::MarketplaceSettingsState(std::shared_ptr<MarketplaceOperations> operations, QObject* parent)
    : QObject(parent), operations_(std::move(operations)) {
    // An install records its hash here: the rows turn to the check mark when it lands.
    new SettingBinding<QMap<QString, QString>>(this, SettingsKeys::installedMarketplaceWidgetHashes(),
                                               [this](const QMap<QString, QString>&) { emit changed(); });
}

MarketplaceSettingsState::~MarketplaceSettingsState() = default;

void MarketplaceSettingsState::setOrientationFilter(MarketplaceOrientationFilter filter) {
    if (orientationFilter_ == filter) return;
    orientationFilter_ = filter;
    emit changed();
}

QMap<QString, QString> MarketplaceSettingsState::installedHashes() const {
    return Defaults::standard().get(SettingsKeys::installedMarketplaceWidgetHashes());
}

QList<MarketplaceWidgetEntry> MarketplaceSettingsState::filteredWidgets() const {
    QList<MarketplaceWidgetEntry> kept;
    for (const MarketplaceWidgetEntry& entry : availableWidgets_)
        if (passes(entry, orientationFilter_)) kept.append(entry);
    return kept;
}

MarketplaceSettingsState::Content MarketplaceSettingsState::content() const {
    if (isLoading_ && !hasFetched_) return Content::loading;
    if (errorMessage_) return Content::error;
    if (hasFetched_) return Content::list;
    return Content::nothing;
}

MarketplaceSettingsState::EntryRow MarketplaceSettingsState::row(const MarketplaceWidgetEntry& entry) const {
    const bool installed = installedHashes().contains(entry.id);
    const bool hasUpdate = operations_->hasUpdate(entry);
    EntryRow row{.id = entry.id, .title = entry.name, .description = marketplaceEntryDescription(entry)};
    if (entry.requiresFeatureLevel && *entry.requiresFeatureLevel > WidgetMarketplace::clientFeatureLevel && !installed)
        row.control = EntryControl::requiresAppUpdate;
    else if (installed && !hasUpdate)
        row.control = EntryControl::installed;
    else {
        row.control = hasUpdate ? EntryControl::update : EntryControl::get;
        row.installing = installingIds_.contains(entry.id);
    }
    return row;
}

platform::Task<void> MarketplaceSettingsState::loadMarketplace() {
    isLoading_ = true;
    errorMessage_.reset();
    emit changed();
    return load(this, operations_, ++loadTicket_);
}

platform::Task<void> MarketplaceSettingsState::load(QPointer<MarketplaceSettingsState> self,
                                                    std::shared_ptr<MarketplaceOperations> operations, quint64 ticket) {
    platform::Result<QList<MarketplaceWidgetEntry>> entries = co_await operations->fetchManifest();
    // A fetch given up with the section's appearance, or overtaken by a later one, shows nothing.
    if (!self || ticket != self->loadTicket_ || (!entries && entries.error().isCancelled())) co_return;
    if (entries)
        self->availableWidgets_ = std::move(*entries);
    else
        self->errorMessage_ = entries.error().text;
    self->hasFetched_ = true;
    self->isLoading_ = false;
    emit self->changed();
}

platform::TaskHandle<void> MarketplaceSettingsState::startLoading() {
    return platform::spawn(platform::Platform::current().executor().main(), loadMarketplace());
}

void MarketplaceSettingsState::install(const MarketplaceWidgetEntry& entry) {
    installingIds_.insert(entry.id);
    emit changed();
    (void)platform::spawn(platform::Platform::current().executor().main(), installEntry(this, operations_, entry));
}

platform::Task<void> MarketplaceSettingsState::installEntry(QPointer<MarketplaceSettingsState> self,
                                                            std::shared_ptr<MarketplaceOperations> operations,
                                                            MarketplaceWidgetEntry entry) {
    platform::Result<void> installed = co_await operations->install(entry);
    if (!self) co_return;
    if (!installed) self->errorMessage_ = installed.error().text;
    self->installingIds_.remove(entry.id);
    emit self->changed();
}

QString marketplaceEntryDescription(const MarketplaceWidgetEntry& entry) {
    if (entry.description.isEmpty()) return entry.author;
    return entry.author + QStringLiteral(" \u2014 ") + entry.description;
}

}  // namespace varomint
