#pragma once

#include <QWidget>

#include <functional>

namespace varomint {

class WindowPreviewPanelContent;

// Makes the card of visiblePreviews()[index]; the flow rows size and place it.
using PreviewCardFactory = std::function<QWidget*(int index, QWidget* parent)>;

// The program's own cards for `panel`, handing what the user does to the panel's handlers.
PreviewCardFactory defaultPreviewCardFactory(WindowPreviewPanelContent& panel);

}  // namespace varomint
