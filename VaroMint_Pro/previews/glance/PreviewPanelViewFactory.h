#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class WindowPreviewPanelContent;

// Makes the widget that draws a preview panel model. Owners of a panel (glance, the dock's
// live previews) take one, so a test can draw the panel its own way.
using PreviewPanelViewFactory = std::function<std::unique_ptr<QWidget>(WindowPreviewPanelContent& model, QWidget* parent)>;

// The program's preview panel view with its standard parts.
PreviewPanelViewFactory standardPreviewPanelView();

}  // namespace varomint
