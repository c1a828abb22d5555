#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace corvalle {
class SettingsPicker;
class SettingsRow;
}

namespace varomint {

class ReorderableList;

// "Pinned Folders": up to three folders the file tray shows beside itself, each with a cap on
// its zone and its files' order. Every edit is written to its key at once; the only state kept
// here is which folder the detail column edits. [main]
class FileTrayPinnedFoldersSettingsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kRowId = "fileTray.pinnedFolders";

    // The folders are found through `bookmarks`; without it each bookmark is resolved anew.
    explicit FileTrayPinnedFoldersSettingsSection(PinnedFolderBookmarkCache* bookmarks = nullptr,
                                                  QWidget* parent = nullptr);

    // Opens a folder panel; the chosen folder is pinned last and selected, unless three are
    // pinned or its path is pinned already.
    void addFolder();
    void select(const std::optional<QString>& id);
    std::optional<QString> selectedFolderId() const { return selected_; }

    ReorderableList* list() const { return list_; }
    QWidget* addButton() const { return addButton_; }
    // The detail column's controls for the selected folder; null while none is selected.
    corvalle::SettingsRow* folderRow() const { return folderRow_; }
    corvalle::SettingsPicker* zoneSizePicker() const { return zoneSize_; }
    corvalle::SettingsPicker* sortOrderPicker() const { return sortOrder_; }
    corvalle::SettingsPicker* directionPicker() const { return direction_; }
    // Shown while no folder is selected.
    QLabel* placeholder() const { return placeholder_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void foldersChanged();
    void refreshAddButton();
    void buildDetail();
    QWidget* folderDetail(const FileTrayPinnedFolder& folder);
    QWidget* listRow(const QString& id) const;

    PinnedFolderBookmarkCache* const bookmarks_;
    std::optional<QString> selected_;
    std::optional<QString> detailFor_;
    ReorderableList* list_;
    QWidget* addButton_;
    QWidget* detail_;
    QLabel* placeholder_;
    QPointer<QWidget> folderDetail_;
    corvalle::SettingsRow* folderRow_ = nullptr;
    corvalle::SettingsPicker* zoneSize_ = nullptr;
    corvalle::SettingsPicker* sortOrder_ = nullptr;
    corvalle::SettingsPicker* direction_ = nullptr;
};

}  // namespace varomint
