#pragma once

#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"
#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"

namespace varomint {

class WindowPreviewPanelContent;

// The hooks the cards and compact rows of `panel` use: the cards' standard hooks, with every
// member they leave empty going to the panel's window actions, its full-size preview and the
// card drag handlers.
PreviewCardHooks previewPanelCardHooks(WindowPreviewPanelContent& panel);

// Image cards of `panel` with those hooks.
PreviewCardFactory previewPanelCardFactory(WindowPreviewPanelContent& panel);

}  // namespace varomint
