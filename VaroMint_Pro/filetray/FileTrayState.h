#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class FileItem;
class FileTrayPinnedFolderContentStore;
class FileTrayStorage;

// The file tray as one dock window sees it: which items are selected, which lie inside the
// selection rectangle being dragged, and which item is being dragged out. Every window has its
// own; all of them share one storage. Assigning a value a field already holds notifies nothing.
// Main thread.
class FileTrayState : public QObject {
    Q_OBJECT

public:
    // How many pinned folders are prepared when a state is made, and how many items of each.
    static constexpr qsizetype kPrefetchedFolderCount = 3;
    static constexpr int kPrefetchedItemLimit = 12;

    // The pinned folders' listings come from `folderContents`, which the window's footer shares
    // with every other.
    FileTrayState(FileTrayStorage& storage, FileTrayPinnedFolderContentStore& folderContents,
                  platform::Platform& platform, QObject* parent = nullptr);
    ~FileTrayState() override;

    FileTrayStorage& storage() const { return storage_; }
    FileTrayPinnedFolderContentStore& folderContents() const { return folderContents_; }
    platform::Platform& platform() const { return platform_; }

    const std::optional<QUuid>& draggingFromTrayId() const { return draggingFromTrayId_; }
    void setDraggingFromTrayId(std::optional<QUuid> id);
    const QSet<QUuid>& selectedFileIds() const { return selectedFileIds_; }
    void setSelectedFileIds(QSet<QUuid> ids);
    const QSet<QUuid>& dragSelectedIds() const { return dragSelectedIds_; }
    void setDragSelectedIds(QSet<QUuid> ids);

    // A tray tile started dragging the item out.
    void beginDrag(const QUuid& itemId) { setDraggingFromTrayId(itemId); }
    // A drop target handled the drag out of the tray.
    void endDrag() { setDraggingFromTrayId(std::nullopt); }

    // Command-click on a tile.
    void toggleSelection(const QUuid& id);
    // Empties both sets; nothing at all when both are empty already.
    void clearSelection();
    // Forgets the drag and empties both sets, notifying for both sets even when they were empty.
    void resetSelection();
    // The selection rectangle's items become the selection.
    void commitDragSelection();

    // The stored items that are selected, in tray order; ids of items gone are left out.
    QList<FileItem> selectedFiles() const;
    void removeSelectedFiles();
    void removeFile(const QUuid& id);

    void shareFile(const FileItem& item);
    void shareFiles(const QList<QUrl>& urls);
    // To the application the settings name, or by AirDrop when none is named, it cannot be
    // found or it cannot open them; nothing when AirDrop is unavailable too.
    static void shareURLs(const QList<QUrl>& urls, platform::Platform& platform);

signals:
    void draggingFromTrayIdChanged();
    void selectedFileIdsChanged();
    void dragSelectedIdsChanged();

private:
    void emptySets();

    FileTrayStorage& storage_;
    FileTrayPinnedFolderContentStore& folderContents_;
    platform::Platform& platform_;
    std::optional<QUuid> draggingFromTrayId_;
    QSet<QUuid> selectedFileIds_;
    QSet<QUuid> dragSelectedIds_;
};

}  // namespace varomint
