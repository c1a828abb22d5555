#pragma once

#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QWidget>

namespace varomint {

class VaroMintService;

// "Preview": one made-up window drawn by the real preview panel content on the real panel
// background, with the context's current settings; it takes no pointer input. [main]
class PreviewAppearanceLivePreview : public QWidget {
public:
    PreviewAppearanceLivePreview(PreviewContext context, VaroMintService& varoMintService, QWidget* parent = nullptr);
    ~PreviewAppearanceLivePreview() override;

    PreviewContext context() const { return context_; }
    // The card's widest extent: the row's width less 24, at least 100.
    double cardMaxWidth() const;

private:
    PreviewContext context_;
};

}  // namespace varomint
