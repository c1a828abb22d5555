#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// Follows a previews area's visible previews and selection from one rebuild to the next and says
// how to bring the selection into view: at once when the visible windows change, with the spring
// when the selection moves to a preview. A move to none scrolls nothing, nor a move to the
// hovered preview where the area passes one (the pointer made that selection: the card is already
// where the user looks). The first update only records. [main]
class PreviewSelectionScrollTracker {
public:
    enum class Scroll { none, atOnce, animated };

    Scroll update(const QList<WindowPreview>& previews, std::optional<int> selected,
                  const std::optional<QString>& hoveredPreviewId = std::nullopt);

private:
    std::optional<QList<qint64>> lastWindowIds_;
    std::optional<int> lastSelected_;
};

}  // namespace varomint
