#include "VaroMint_Pro/settingspages/cards/MagnificationModeGlyph.h"

namespace varomint {

MagnificationModeGlyph::MagnificationModeGlyph(const QString& /*systemName*/, bool /*active*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
