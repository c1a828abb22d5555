#pragma once

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelViewParts.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;

namespace varomint {

class WindowPreviewPanelContent;

// The row above a panel's strip: the application's icon, its name on one line (truncated
// first, so the process figures keep their width) and the process figures. Dimmed while the
// pointer is over it; a click brings the application forward (the panel's header click).
class PreviewPanelApplicationHeader : public QWidget {
    Q_OBJECT

public:
    PreviewPanelApplicationHeader(WindowPreviewPanelContent& panel, const WindowPreviewPanelViewParts& parts,
                                  QWidget* parent = nullptr);

    // The name label, when the name is drawn as plain text.
    QLabel* nameLabel() const { return name_; }
    double drawnOpacity() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followHover();

    WindowPreviewPanelContent& panel_;
    QLabel* name_ = nullptr;
    QGraphicsOpacityEffect* opacity_ = nullptr;
    Animation fade_;
    bool shownHovered_ = false;
};

}  // namespace varomint
