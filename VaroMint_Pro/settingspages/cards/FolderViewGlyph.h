#pragma once

#include "VaroMint_Pro/settings/FolderViewStyle.h"

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class FolderViewGlyph : public QWidget {
    Q_OBJECT

public:
    explicit FolderViewGlyph(FolderViewStyle style, QWidget* parent = nullptr);
};

}  // namespace varomint
