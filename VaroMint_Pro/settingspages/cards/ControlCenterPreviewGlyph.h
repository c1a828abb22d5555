#pragma once

#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"
#include <QList>

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class ControlCenterPreviewGlyph : public QWidget {
    Q_OBJECT

public:
    explicit ControlCenterPreviewGlyph(QList<ControlPanelSection> sections, QWidget* parent = nullptr);
};

}  // namespace varomint
