#pragma once

#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"

#include <QWidget>

namespace varomint {

// A dock bar on the blue-grey ground, filled the way one background style fills the dock. [main]
class BackgroundStyleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundStyleGlyph(DockBackgroundStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockBackgroundStyle style_;
};

}  // namespace varomint
