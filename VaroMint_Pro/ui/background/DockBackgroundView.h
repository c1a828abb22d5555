#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DockBackgroundSurface.h"

#include "Platform/core/Subscription.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace varomint {

class LiquidGlass;

// The configured background of the dock or of a panel, filling the widget: backing, fill of the
// style (system glass when this system offers it, else the frosted material), light wash and
// border, in one continuous rounded rectangle. Without translucency (no compositing manager) the
// fill is the opaque colour of the material. Nothing is animated; callers animate their own
// changes. The picture is kept until the size, radius, configuration, scheme or translucency
// changes.
class DockBackgroundView : public QWidget {
    Q_OBJECT

public:
    // `colorScheme` none: the system's.
    DockBackgroundView(double cornerRadius, DockBackgroundConfiguration configuration, DockBackgroundSurface surface,
                       std::optional<ColorScheme> colorScheme = std::nullopt, QWidget* parent = nullptr);
    ~DockBackgroundView() override;

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    const DockBackgroundConfiguration& configuration() const { return configuration_; }
    void setConfiguration(const DockBackgroundConfiguration& configuration);
    DockBackgroundSurface surface() const { return surface_; }
    std::optional<ColorScheme> colorScheme() const { return colorScheme_; }
    void setColorScheme(std::optional<ColorScheme> scheme);
    // The scheme drawn: the given one, else the system's.
    ColorScheme resolvedColorScheme() const;
    // Whether what lies behind shows through; followed from the platform's compositing.
    bool isTranslucent() const { return translucent_; }
    // The system's glass drawn with; until one is given, the frosted materials. `glass` must
    // outlive the view.
    void setLiquidGlass(LiquidGlass& glass);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Without a scheme of its own the view follows the system's, read from the palette.
    void changeEvent(QEvent* event) override;

private:
    void setTranslucent(bool translucent);
    void invalidate();

    double cornerRadius_;
    DockBackgroundConfiguration configuration_;
    DockBackgroundSurface surface_;
    std::optional<ColorScheme> colorScheme_;
    bool translucent_ = true;
    LiquidGlass* glass_ = nullptr;
    platform::Subscription translucencyChanges_;
    QPixmap cache_;
    bool cacheValid_ = false;
    ColorScheme cachedScheme_ = ColorScheme::light;
};

}  // namespace varomint
