#pragma once

#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include <QList>
#include <QWidget>

class QPainter;

namespace varomint {

// The control centre drawer, with a row per enabled section and the quick-action strip, open
// above a miniature dock whose highlighted profile button opens it. [main]
class ControlCenterPreviewGlyph : public QWidget {
    Q_OBJECT

public:
    // Draws the stored "controlPanelSections" and follows every later change of them.
    explicit ControlCenterPreviewGlyph(QWidget* parent = nullptr);
    // Draws `sections` as given.
    explicit ControlCenterPreviewGlyph(QList<ControlPanelSection> sections, QWidget* parent = nullptr);

    // The sections that get a row: the enabled ones, in their order.
    QList<ControlPanelSection> shownSections() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setSections(QList<ControlPanelSection> sections);
    void paintScene(QPainter& painter) const;

    QList<ControlPanelSection> sections_;
};

}  // namespace varomint
