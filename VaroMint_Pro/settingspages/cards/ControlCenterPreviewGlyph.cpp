#include "VaroMint_Pro/settingspages/cards/ControlCenterPreviewGlyph.h"

namespace varomint {

ControlCenterPreviewGlyph::ControlCenterPreviewGlyph(QList<ControlPanelSection> /*sections*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
