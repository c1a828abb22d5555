#pragma once

#include "VaroMint_Pro/switcher/PinnedSwitcherApps.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace varomint {

// The switcher settings' "Pinned Apps" section: the applications whose windows lead the
// switcher, in order. Rows can be dragged into a new order and deleted, "Clear All" empties the
// list, "Pin App" adds applications. Every change is written to the settings at once, and the
// list follows the setting. Main thread.
class WindowSwitcherPinnedAppsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kListHeight = 160;
    static constexpr int kIconSize = 20;
    static constexpr QLatin1StringView kSearchTargetID{"previews.windowSwitcherPinnedApps"};

    // Lets the user choose applications over `host` and hands over their bundle identifiers
    // (none on cancel).
    using AppPicker = std::function<void(QWidget& host, std::function<void(const QList<QString>&)> chosen)>;

    // Without a picker, "Pin App" opens the system's application panel.
    explicit WindowSwitcherPinnedAppsSection(QWidget* parent = nullptr, AppPicker pickApplications = {});
    ~WindowSwitcherPinnedAppsSection() override;

    // The editing actions.
    void appendPinnedApps(const QList<QString>& bundleIdentifiers);
    void clearPinnedApps();
    void removePinnedApps(const QSet<qsizetype>& offsets);
    // Opens the application picker; the chosen applications are appended.
    void pickApps();

    std::optional<QString> selectedBundleId() const { return selectedBundleId_; }
    bool showingAppPicker() const { return showingAppPicker_; }
    QListWidget* list() const { return list_; }
    QPushButton* clearAllButton() const { return clearAll_; }
    QPushButton* pinAppButton() const { return pinApp_; }
    // The identifiers in row order, as the list shows them.
    QList<QString> rowIdentifiers() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reload(const QList<QString>& bundleIds);
    void writeRowOrder();

    PinnedSwitcherApps pinned_;
    AppPicker pickApplications_;
    // Follows the setting; a child of the section.
    QObject* binding_ = nullptr;
    QWidget* card_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QPushButton* pinApp_ = nullptr;
    std::optional<QString> selectedBundleId_;
    bool showingAppPicker_ = false;
    bool reloading_ = false;
};

}  // namespace varomint
