#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// A folder's items as plain rows in the shared panel; a click opens one and dismisses. [main]
class PinnedFolderPanelPlaceholder : public QWidget {
public:
    PinnedFolderPanelPlaceholder(QList<DockItem> items, std::optional<QString> folderPath, bool accordion,
                                 std::function<void()> onDismiss, QWidget* parent = nullptr);

    const QList<DockItem>& items() const { return items_; }
    const std::optional<QString>& folderPath() const { return folderPath_; }
    bool isAccordion() const { return accordion_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int kRowHeight = 24;
    QList<DockItem> items_;
    std::optional<QString> folderPath_;
    bool accordion_;
    std::function<void()> onDismiss_;
};

}  // namespace varomint
