#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

namespace varomint {

class DockProfileManager;

// A dock item's icon drawn from the icon memo. While the memo holds nothing under the view's
// key and the view has resolved nothing yet, it resolves the icon off the main thread, renders
// it at two pixels per point, stores it and draws it; a view that resolved once keeps its image
// even when its key later finds nothing. Without a memo it draws what it resolved itself. The
// icon fills a `size` square centred in the view.
class MemoizedDockItemIcon : public QWidget {
    Q_OBJECT

public:
    // The key follows the custom icon version of `profiles`; without profiles it stays at 0.
    // `memo` must outlive the view.
    MemoizedDockItemIcon(DockItem item, double size, DockItemIconMetrics metrics, const DockProfileManager* profiles,
                         QWidget* parent = nullptr, DockItemIconMemo* memo = nullptr);
    ~MemoizedDockItemIcon() override;

    // The key the view draws under now: the item id, the colour scheme, the custom icon counter
    // and the larger of "fanOutIconSize" and 40 points.
    DockItemIconMemo::Key key() const;
    // What the view draws now: the memo's image under its key, else its own resolved one.
    std::optional<QImage> displayedImage() const;
    const std::optional<QImage>& resolved() const { return resolved_; }
    bool isResolving() const { return task_ != nullptr; }
    double iconSide() const { return size_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Task;
    std::optional<QImage> memoized(const DockItemIconMemo::Key& key) const;
    // Starts (or restarts, for a new key) the resolution while nothing is drawn.
    void resolveIfEmpty();
    void cancelTask();

    DockItem item_;
    double size_;
    DockItemIconMetrics metrics_;
    DockItemIconMemo* const memo_;
    const DockProfileManager* const profiles_;
    std::optional<QImage> resolved_;
    std::shared_ptr<Task> task_;
};

}  // namespace varomint
