#pragma once

#include <QWidget>

namespace varomint {

class PreviewService;

// The settings both preview surfaces share (card width, selection, background, animations) and
// the capture settings, which it pushes into the window-tracking library on each change. [main]
class PreviewSharedAppearanceSettings : public QWidget {
    Q_OBJECT

public:
    // `varoMintService` hands the capture quality and divisor to the library.
    explicit PreviewSharedAppearanceSettings(PreviewService& varoMintService, QWidget* parent = nullptr);
};

}  // namespace varomint
