#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dockmodel/views/InlineResolutionCacheKey.h"
#include "VaroMint_Pro/dockmodel/views/ResolvingIconView.h"

#include <optional>
#include <utility>

namespace varomint {

// A pinned item's icon at a size; it remembers its last resolution, so a redraw with the same
// item, scheme, icon version and metrics resolves nothing.
class ResolvedDockItemIcon : public ResolvingIconView {
    Q_OBJECT

public:
    ResolvedDockItemIcon(const DockProfileManager& profiles, DockItem item, double size,
                         DockItemIcon::CustomIconRenderMode mode = DockItemIcon::CustomIconRenderMode::dockSlot,
                         QWidget* parent = nullptr);

    void setItem(const DockItem& item);
    double size() const { return size_; }
    void setSize(double size);
    QSize sizeHint() const override;

protected:
    DockItemIconPresentation resolvePresentation(bool darkColorScheme, qint64 customIconVersion) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DockItem item_;
    double size_;
    DockItemIcon::CustomIconRenderMode mode_;
    std::optional<std::pair<InlineResolutionCacheKey, DockItemIconPresentation>> cache_;
};

}  // namespace varomint
