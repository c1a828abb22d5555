#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class WindowPreviewPanelContent;

// Makes the widget that draws a preview panel model. Owners of a panel (glance, the dock's
// live previews) take one, so the drawing can be chosen where the application is put together.
using PreviewPanelViewFactory = std::function<std::unique_ptr<QWidget>(WindowPreviewPanelContent& model, QWidget* parent)>;

}  // namespace varomint
