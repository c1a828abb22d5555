#pragma once

#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SettingsSearchItem.h"
#include "Corvalle/shell/SettingsTab.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace corvalle {

class SettingsNewBadgeRegistry;
class SettingsNewBadgeSlot;

// The root settings view's navigation: the shown page, the search engine, the scroll target
// that reveals a setting (cleared 1 s after it is set, whichever target is current then), and
// the new-setting registry it publishes. A tab's new settings are retired when the user leaves
// it and when the view goes, never on entering it. [main]
class SettingsRootModel : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kScrollTargetLifetime{1000};

    // A root that brings its own registry publishes it in the slot and takes it back when it
    // goes; one that does not marks tabs seen in whatever registry the slot holds.
    enum class Registry { own, published };

    // `slot`: where the open view's registry is published; it must outlive the model.
    SettingsRootModel(QList<SettingsTab> tabs, int currentPage, SettingsNewBadgeSlot& slot, QObject* parent = nullptr);
    SettingsRootModel(QList<SettingsTab> tabs, int currentPage, SettingsNewBadgeSlot& slot, platform::Queue& queue,
                      Registry registry = Registry::own, QObject* parent = nullptr);
    ~SettingsRootModel() override;

    // The searchable settings and the registry of new ones, in one update: the engine is made
    // from the first non-empty list and kept; an own registry is published at once. The open tab
    // keeps its dots.
    void setCatalogue(const QList<SettingsSearchItem>& items, SettingsSearchEngine::Filter filter,
                      std::shared_ptr<SettingsNewBadgeRegistry> registry);

    const QList<SettingsTab>& tabs() const { return tabs_; }
    int currentPage() const { return currentPage_; }
    // The title of the first tab of the current page; none when no tab has its id.
    std::optional<QString> currentTitle() const;
    SettingsSearchEngine* searchEngine() const { return engine_.get(); }
    const std::shared_ptr<SettingsNewBadgeRegistry>& newBadgeRegistry() const { return registry_; }
    SettingsNewBadgeSlot& badgeSlot() const { return slot_; }
    const std::optional<QString>& scrollTarget() const { return scrollTarget_; }

    // The caller's own change of page: nothing is marked seen.
    void setCurrentPage(int page);
    // The sidebar's choice of a page.
    void selectTab(int page);
    // A page's jump to another tab and, optionally, a setting on it.
    void navigate(int tab, const std::optional<QString>& target);
    // The user chose a search result: its tab, an empty query, then its setting. Taken by value:
    // emptying the query drops the results a caller may have handed in.
    void selectSearchResult(SettingsSearchResult result);

    void appear();
    void disappear();

signals:
    void currentPageChanged();
    void scrollTargetChanged();
    void catalogueChanged();

private:
    void markLeaving(int next, const std::shared_ptr<SettingsNewBadgeRegistry>& registry);
    void setScrollTarget(const std::optional<QString>& target);

    platform::Queue& queue_;
    const Registry mode_;
    QList<SettingsTab> tabs_;
    int currentPage_;
    SettingsNewBadgeSlot& slot_;
    std::shared_ptr<SettingsNewBadgeRegistry> registry_;
    std::unique_ptr<SettingsSearchEngine> engine_;
    std::optional<QString> scrollTarget_;
};

}  // namespace corvalle
