#pragma once

#include "VaroMint_Pro/settingsvalues/DockStyle.h"

#include <QWidget>

namespace varomint {

// A miniature floating dock or taskbar on the blue-grey ground; it fills the space it is given. [main]
class DockStyleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit DockStyleGlyph(DockStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockStyle style_;
};

}  // namespace varomint
