#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppLauncherResult.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace corvalle {
class SettingsGlyphButton;
class SettingsPrimaryButton;
class SettingsSecondaryButton;
}

namespace varomint {

class DockItemIconMemo;
class AppSearchService;
class SearchableAppPickerRow;

// The sheet in which the user finds installed applications by name and ticks the ones to add.
// It shows where each one already sits in the dock being edited and, for an app group being
// edited, offers to move it there. It changes nothing itself: every effect goes through the
// closures of its presenter, and its state lives only as long as the sheet. [main]
class SearchableAppPickerView : public QWidget {
    Q_OBJECT

public:
    using Location = DockConfiguration::AppKeyLocation;
    using LocationOf = std::function<Location(const QString& appKey)>;

    static constexpr QSize kMinimumSize{460, 460};
    static constexpr QSize kIdealSize{520, 560};
    static constexpr int kIconSize = 28;
    // The "Use File Manager..." fallback waits this long (seconds) for the sheet to close before the
    // system's panel opens.
    static constexpr double kOpenPanelDelay = 0.15;

    // What a result row ends in.
    enum class Accessory { added, moveHere, none, tick };

    // How one result row shows.
    struct RowState {
        QString appKey;
        bool moved = false;
        Location location;
        bool inThisGroup = false;
        bool placed = false;
        std::optional<QString> badge;
        Accessory accessory = Accessory::tick;
        bool ticked = false;
    };

    SearchableAppPickerView(QString title, LocationOf location, bool allowMoveHere, std::optional<QString> currentGroupId,
                            std::function<void(const QString& appKey)> onMoveHere,
                            std::function<void(const QList<AppLauncherResult>&)> onConfirm,
                            std::function<void()> onCancel, std::function<void()> onUseFinder,
                            DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);
    ~SearchableAppPickerView() override;

    // The key the dock compares applications by: the bundle identifier when it has one, else the
    // name as given.
    static QString appKey(const AppLauncherResult& result);
    // The text under a result's name: nothing once moved or when not placed.
    static std::optional<QString> locationBadge(const Location& location, bool moved);

    RowState rowState(const AppLauncherResult& result) const;
    // Ticks or unticks; ticks are kept by bundle path across searches.
    void toggleSelection(const AppLauncherResult& result);
    // A tap on a row: ignored for an application that is placed or moved.
    void tapRow(const AppLauncherResult& result);
    void moveHere(const QString& appKey, const AppLauncherResult& result);
    QString confirmTitle() const;
    // Hands the ticked applications, in the order ticked, to the presenter.
    void confirm();

    QString title() const { return title_; }
    QString searchText() const;
    void setSearchText(const QString& text);
    // The ticked applications in the order ticked.
    const QList<AppLauncherResult>& selected() const { return selected_; }
    const QSet<QString>& movedKeys() const { return movedKeys_; }
    AppSearchService& appSearch() const { return *appSearch_; }

    QLineEdit* searchField() const { return searchField_; }
    QWidget* clearButton() const;
    corvalle::SettingsGlyphButton* closeButton() const { return close_; }
    corvalle::SettingsSecondaryButton* useFinderButton() const { return useFinder_; }
    corvalle::SettingsSecondaryButton* cancelButton() const { return cancel_; }
    corvalle::SettingsPrimaryButton* confirmButton() const { return confirm_; }
    // The rows in the order of the results.
    QList<SearchableAppPickerRow*> rows() const;
    // The empty area's text ("Searching…", "No apps found") while it is shown; empty otherwise.
    QString emptyText() const;

    QSize sizeHint() const override;

    // Makes `sheet` this picker's sheet: the picker fills it, at the picker's sizes, and it keeps
    // the window behind it from input while shown.
    void placeIn(QDialog& sheet);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildRows();
    void refreshRows();
    void refreshFooter();
    void refreshEmptyState();

    QString title_;
    LocationOf location_;
    bool allowMoveHere_;
    std::optional<QString> currentGroupId_;
    std::function<void(const QString&)> onMoveHere_;
    std::function<void(const QList<AppLauncherResult>&)> onConfirm_;
    std::function<void()> onCancel_;
    std::function<void()> onUseFinder_;

    AppSearchService* appSearch_ = nullptr;
    QList<AppLauncherResult> selected_;
    QSet<QString> movedKeys_;
    bool appeared_ = false;

    QLineEdit* searchField_ = nullptr;
    QWidget* clear_ = nullptr;
    corvalle::SettingsGlyphButton* close_ = nullptr;
    QStackedWidget* resultArea_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QLabel* emptySymbol_ = nullptr;
    QLabel* emptyText_ = nullptr;
    corvalle::SettingsSecondaryButton* useFinder_ = nullptr;
    corvalle::SettingsSecondaryButton* cancel_ = nullptr;
    corvalle::SettingsPrimaryButton* confirm_ = nullptr;
};

}  // namespace varomint
