#pragma once

#include <QWidget>

namespace varomint {

// The settings both preview surfaces share (card width, selection, background, animations) and
// the capture settings, which it pushes into the window-tracking library on each change. [main]
class PreviewSharedAppearanceSettings : public QWidget {
public:
    explicit PreviewSharedAppearanceSettings(QWidget* parent = nullptr);
};

}  // namespace varomint
