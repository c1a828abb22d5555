#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOrientationFilter.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace varomint {

class MarketplaceOperations;

// What the marketplace section shows: the manifest's entries, the fetch and the installs in
// flight, the last failure and the chosen filter, and from them the content area and each entry
// row's control. A fresh one per appearance of the section. [main]
class MarketplaceSettingsState : public QObject {
    Q_OBJECT

public:
    enum class Content { nothing, loading, error, list };
    enum class EntryControl { requiresAppUpdate, installed, get, update };
    struct EntryRow {
        QString id;
        QString title;
        QString description;
        EntryControl control = EntryControl::get;
        // Only for get and update: the button shows progress and is disabled.
        bool installing = false;
        bool operator==(const EntryRow&) const = default;
    };

    explicit MarketplaceSettingsState(std::shared_ptr<MarketplaceOperations> operations, QObject* parent = nullptr);
    ~MarketplaceSettingsState() override;

    const QList<MarketplaceWidgetEntry>& availableWidgets() const { return availableWidgets_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const QSet<QString>& installingIds() const { return installingIds_; }
    bool hasFetched() const { return hasFetched_; }
    MarketplaceOrientationFilter orientationFilter() const { return orientationFilter_; }
    void setOrientationFilter(MarketplaceOrientationFilter filter);
    // "installedMarketplaceWidgetHashes", read now.
    QMap<QString, QString> installedHashes() const;

    // The entries that pass the filter, in manifest order.
    QList<MarketplaceWidgetEntry> filteredWidgets() const;
    Content content() const;
    EntryRow row(const MarketplaceWidgetEntry& entry) const;

    // Fetches the manifest; a failure becomes the error message. When fetches overlap, the one
    // started last decides what is shown.
    platform::Task<void> loadMarketplace();
    // Runs loadMarketplace on the main queue.
    platform::TaskHandle<void> startLoading();
    // Installs or updates the entry in a task of its own; returns at once.
    void install(const MarketplaceWidgetEntry& entry);

signals:
    void changed();

private:
    static platform::Task<void> load(QPointer<MarketplaceSettingsState> self,
                                     std::shared_ptr<MarketplaceOperations> operations, quint64 ticket);
    static platform::Task<void> installEntry(QPointer<MarketplaceSettingsState> self,
                                             std::shared_ptr<MarketplaceOperations> operations,
                                             MarketplaceWidgetEntry entry);

    std::shared_ptr<MarketplaceOperations> operations_;
    QList<MarketplaceWidgetEntry> availableWidgets_;
    bool isLoading_ = false;
    std::optional<QString> errorMessage_;
    QSet<QString> installingIds_;
    bool hasFetched_ = false;
    MarketplaceOrientationFilter orientationFilter_ = MarketplaceOrientationFilter::all;
    // The latest fetch started; older ones that end later are not shown.
    quint64 loadTicket_ = 0;
};

// The entry row's description: the author, then " — " and the description when it has one.
QString marketplaceEntryDescription(const MarketplaceWidgetEntry& entry);

}  // namespace varomint
