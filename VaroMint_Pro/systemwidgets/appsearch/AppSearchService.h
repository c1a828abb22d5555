#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppLauncherResult.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {
class MetadataQuery;
class Platform;
}  // namespace platform

namespace varomint {

class DockItemIconMemo;

// The installed applications, all of them or those whose name contains a search text, for the
// application picker: asked of the metadata index with the applications of the user's own
// Applications folder added, built off the main thread, newest build only. Icons are shared
// through the dock item icon memo given; without one each build draws them anew. [main]
class AppSearchService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)

public:
    // Typing settles this long before a query starts.
    static constexpr platform::Duration kDebounceDelay = std::chrono::milliseconds(150);
    static constexpr qsizetype kMaxIndexItems = 1000;
    static constexpr double kIconPointSize = 32;
    // A query whose gathering has not finished by then is given up, the results left as they
    // were, so that the picker does not show a search for ever.
    static constexpr platform::Duration kGatheringTimeLimit = std::chrono::seconds(10);
    // The memo's items of this service are named by this prefix and the bundle path.
    static constexpr QLatin1StringView kIconMemoPrefix{"picker:"};

    // One index item as read: its display name, path and bundle identifier.
    struct RawItem {
        QString name;
        QString path;
        std::optional<QString> bundleIdentifier;
    };

    // `iconMemo` must outlive the service.
    explicit AppSearchService(platform::Platform& platform, DockItemIconMemo* iconMemo = nullptr,
                              QObject* parent = nullptr);
    ~AppSearchService() override;

    // Requests a search for `text` (blanks and tabs around it ignored); an empty text lists every
    // application when `listAllWhenEmpty`, else clears the list at once. Returns at once.
    void search(const QString& text, bool listAllWhenEmpty);

    const QList<AppLauncherResult>& results() const { return results_; }
    bool isSearching() const { return isSearching_; }

    // The folders asked of the index, in order.
    const QStringList& searchScopes();

    // The name shown for a display name: without a trailing ".app" (that spelling only).
    static QString shownName(const QString& displayName);
    // The results of one build, off the main thread: the items in order, the applications of the
    // user's Applications folder that they lack (only those whose name contains `filterText`,
    // when there is one), sorted by name. Icons come from `cachedIcons`, else are drawn and put
    // in `newIcons`.
    static QList<AppLauncherResult> buildResults(platform::Platform& platform, const QList<RawItem>& items,
                                                 const std::optional<QString>& filterText,
                                                 const QHash<QString, QImage>& cachedIcons,
                                                 QHash<QString, QImage>& newIcons);

signals:
    void resultsChanged();
    void isSearchingChanged(bool isSearching);

private:
    struct Life {};

    void startQuery(std::optional<QString> text);
    void stopQuery();
    void queryDidFinishGathering();
    void applyResults(quint64 generation, ColorScheme scheme, QList<AppLauncherResult> results,
                      QHash<QString, QImage> newIcons);
    void setResults(QList<AppLauncherResult> results);
    void setIsSearching(bool searching);

    static platform::Task<void> startAfterDebounce(QPointer<AppSearchService> service, std::optional<QString> text);
    static platform::Task<void> giveUpGathering(QPointer<AppSearchService> service);

    platform::Platform& platform_;
    DockItemIconMemo* const iconMemo_;
    QList<AppLauncherResult> results_;
    bool isSearching_ = false;
    std::unique_ptr<platform::MetadataQuery> query_;
    platform::TaskHandle<void> debounceTask_;
    platform::TaskHandle<void> gatheringLimit_;
    platform::Subscription notificationObserver_;
    std::optional<QString> activeSearchText_;
    quint64 buildGeneration_ = 0;
    std::optional<QStringList> searchScopes_;
    // Builds hold the service through this: one that ends after the service is gone is dropped.
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace varomint
