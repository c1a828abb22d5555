#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

#include <QHash>
#include <QString>

#include <functional>

namespace varomint {

class PinnedFolderBookmarkCache;

// The "File Tray" page: the shelf under the dock, its pages, the tray's behaviour, the pinned
// folders and where sent files go. Every control writes its setting at once and the dock
// follows the keys; rows that depend on another setting come and go as it changes. [main]
class FileTraySettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    // `applyPersistence` runs after each change of "Keep Files After Restart": the tray storage
    // moves its copies to match. The pinned folders are found through `bookmarks`.
    explicit FileTraySettingsPage(std::function<void()> applyPersistence, PinnedFolderBookmarkCache* bookmarks = nullptr,
                                  QWidget* parent = nullptr);

    // The control marked with the search id; null when the page has no such row.
    QWidget* row(const QString& searchId) const;
    // Whether the row stands on the page now.
    bool shows(const QString& searchId) const;

private:
    QWidget* place(QWidget* control, const QString& searchId, double indent = 0);
    void refresh();

    QHash<QString, QWidget*> controls_;
    QHash<QString, QWidget*> placements_;
    QList<QWidget*> shelfSections_;
};

}  // namespace varomint
