#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/views/InlineResolutionCacheKey.h"
#include "VaroMint_Pro/dockmodel/views/ResolvingIconView.h"

#include <optional>
#include <utility>

namespace varomint {

// An item's bare image filling the view, for callers that size it themselves; on behalf of a
// running application when the source is one. Remembers its last resolution.
class ResolvedDockItemImage : public ResolvingIconView {
    Q_OBJECT

public:
    struct Source {
        bool isRunningApp = false;
        platform::RunningApplicationRef runningApp{};  // may be null with isRunningApp
    };

    ResolvedDockItemImage(const DockProfileManager& profiles, DockItem item, Source source, QWidget* parent = nullptr);

    void setSource(Source source);

protected:
    DockItemIconPresentation resolvePresentation(bool darkColorScheme, qint64 customIconVersion) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DockItem item_;
    Source source_;
    std::optional<std::pair<InlineResolutionCacheKey, DockItemIconPresentation>> cache_;
};

}  // namespace varomint
