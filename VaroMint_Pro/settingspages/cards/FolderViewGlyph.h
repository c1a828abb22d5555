#pragma once

#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"

#include <QWidget>

namespace varomint {

// A sketch of a folder's contents as a list, a grid or a fan of tiles. [main]
class FolderViewGlyph : public QWidget {
    Q_OBJECT

public:
    explicit FolderViewGlyph(FolderViewStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FolderViewStyle style_;
};

}  // namespace varomint
