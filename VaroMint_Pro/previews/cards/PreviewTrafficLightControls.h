#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/cards/CachedDrawing.h"
#include "VaroMint_Pro/previews/cards/FadedDrawingKey.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// The row of round window-action buttons of a preview card or compact row: one glossy orb per
// action, left to right, optionally on a translucent pill, faded to 0.25 while dimmed. Pressing
// a button hands its action to `perform` once; the tooltip is the action's title. [main]
class PreviewTrafficLightControls : public QWidget {
    Q_OBJECT

public:
    using Perform = std::function<void(PreviewAction)>;

    static constexpr double kSpacing = 6;
    static constexpr double kPillHorizontalPadding = 8;
    static constexpr double kPillVerticalPadding = 5;
    static constexpr double kDimmedOpacity = 0.25;

    PreviewTrafficLightControls(QList<PreviewAction> actions, bool useMonochrome, bool usePill, double buttonSize,
                                bool isDimmed, Perform perform, QWidget* parent = nullptr);
    ~PreviewTrafficLightControls() override;

    // The size the row takes for `count` buttons.
    static QSizeF contentSize(qsizetype count, double buttonSize, bool usePill);
    // The square of the button at `index`, in the row's coordinates.
    static QRectF buttonRect(qsizetype index, double buttonSize, bool usePill);

    const QList<PreviewAction>& actions() const { return actions_; }
    bool isDimmed() const { return isDimmed_; }
    // Fades to the new dimming with the row's own spring (not scaled by the global speed).
    void setDimmed(bool dimmed);
    // The opacity drawn now, moving while the fade runs.
    double drawnOpacity() const { return opacity_ * revealOpacity_; }
    // An owner that keeps the row's place while it is not shown draws it at less than 1.
    void setRevealOpacity(double opacity);
    // The action under a point in the row's coordinates, if any.
    std::optional<PreviewAction> actionAt(const QPointF& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    const QList<PreviewAction> actions_;
    const bool useMonochrome_;
    const bool usePill_;
    const double buttonSize_;
    bool isDimmed_;
    double opacity_;
    double revealOpacity_ = 1;
    Perform perform_;
    std::optional<PreviewAction> pressed_;
    Animation fade_;
    CachedDrawing<FadedDrawingKey> drawing_;
};

}  // namespace varomint
