#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DrawerTile.h"

#include <QMargins>
#include <QWidget>

#include <memory>

namespace varomint {

class RoundedClipEffect;

// The rounded frame a section (or any group) sits in: the dock's idle card look, or a darkened
// look (the primary colour at 0.16, 0.22 while hovered, with a 1-point inner outline). Follows
// "panelCornerRadius" live and clips its content to the drawer radius.
class DrawerContainer : public QWidget {
    Q_OBJECT

public:
    DrawerContainer(bool isHovered, bool darkened, std::unique_ptr<QWidget> content, QMargins insets = {},
                    QWidget* parent = nullptr);

    double cornerRadius() const;
    void setHovered(bool hovered);
    bool isHovered() const { return hovered_; }
    void setColorScheme(ColorScheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hovered_;
    bool darkened_;
    double panelCornerRadius_ = 22;
    ColorScheme scheme_;
    RoundedClipEffect* clip_ = nullptr;
};

}  // namespace varomint
