#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include <QWidget>

namespace varomint {

// Draws one icon presentation in a square of `size` points: symbols and images fitted, custom
// icons inset, scaled and clipped to the icon's rounded square, the separator's bar and the
// spacer's dashed outline.
class DockItemIcon : public QWidget {
    Q_OBJECT

public:
    enum class CustomIconRenderMode { dockSlot, thumbnail };

    explicit DockItemIcon(QWidget* parent = nullptr);

    const DockItemIconPresentation& presentation() const { return presentation_; }
    void setPresentation(const DockItemIconPresentation& presentation);
    double size() const { return size_; }
    void setSize(double size);
    CustomIconRenderMode customIconRenderMode() const { return mode_; }
    void setCustomIconRenderMode(CustomIconRenderMode mode);

    QSize sizeHint() const override;

    // Paints a presentation into the S x S square at the painter's origin.
    static void paint(QPainter& painter, const DockItemIconPresentation& presentation, double size,
                      CustomIconRenderMode mode, const QColor& secondary);
    // Paints the content alone, fitted in `frame` (no inset for custom icons, which cover it).
    static void paintContent(QPainter& painter, const DockItemIconPresentation& presentation, const QRectF& frame,
                             const QColor& secondary);
    // Paints the symbol of the platform's set in `color`, fitted in `frame`, as the system
    // draws symbol images; false when the set lacks it.
    static bool paintSymbol(QPainter& painter, const QString& name, const QRectF& frame, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockItemIconPresentation presentation_;
    double size_ = 48;
    CustomIconRenderMode mode_ = CustomIconRenderMode::dockSlot;
};

}  // namespace varomint
