#include "VaroMint_Pro/settingspages/cards/FolderViewGlyph.h"

namespace varomint {

FolderViewGlyph::FolderViewGlyph(FolderViewStyle /*style*/, QWidget* parent) : QWidget(parent) {}

}  // namespace varomint
