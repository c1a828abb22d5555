#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class PanelCoordinator;

// Builds a child panel's content: `dismiss` closes the panel and every one above it, and the
// content's own child panels open at `childDepth`.
using ChildPanelContent = std::function<std::unique_ptr<QWidget>(std::function<void()> dismiss, int childDepth)>;

// Shows what `content` builds as the child panel at `depth`, its own child panels one deeper,
// beside `sourceScreenY` when given.
void showChildPanelLevel(PanelCoordinator& panels, int depth, std::optional<double> sourceScreenY,
                         const ChildPanelContent& content);

}  // namespace varomint
