#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/views/ResolvingIconView.h"

namespace varomint {

// A running application's icon at a size, resolved at every evaluation (the icon caches make
// that cheap). [main]
class ResolvedRunningAppIcon : public ResolvingIconView {
    Q_OBJECT

public:
    ResolvedRunningAppIcon(const DockProfileManager& profiles, platform::RunningApplicationRef app, double size,
                           QWidget* parent = nullptr);

    void setApp(platform::RunningApplicationRef app);
    QSize sizeHint() const override;

protected:
    DockItemIconPresentation resolvePresentation(bool darkColorScheme, qint64 customIconVersion) override;
    void paintEvent(QPaintEvent* event) override;

private:
    platform::RunningApplicationRef app_;
    double size_;
};

}  // namespace varomint
