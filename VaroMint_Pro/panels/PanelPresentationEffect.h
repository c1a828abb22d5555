#pragma once

#include "VaroMint_Pro/settingsvalues/PanelPresentationStyle.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QGraphicsEffect>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

namespace varomint {

class PanelPresentationState;

// How a panel looks at one moment of its entry or exit.
struct PresentationValues {
    double scale = 1;
    QPointF offset;  // points, y down
    double opacity = 1;
    UnitPoint anchor;

    bool operator==(const PresentationValues&) const = default;
};

// The values a panel starts its entry from (and ends its exit at): scale 0.62 (0.8 while
// morphing) with style scale, a 16-point (10 while morphing) slide toward the anchor side with
// style slide, and opacity 0 for every animating style but instant.
PresentationValues initialPresentationValues(PanelPresentationStyle style, bool animates,
                                             std::optional<UnitPoint> morphAnchor, UnitPoint scaleAnchor);

// The entry and exit effect of a panel's content and background, driven by its presentation
// state: it draws the widget scaled about the anchor, moved and faded, and clipped to a rounded
// rectangle when given one. Durations follow "panelPresentationSpeed" and the global animation
// speed. Main thread.
class PanelPresentationEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    struct Options {
        UnitPoint scaleAnchor;
        double presentationSpeed = 0.26;  // the base duration d, seconds
        PanelPresentationStyle style = PanelPresentationStyle::scale;
        bool animates = true;
        std::function<void()> onPresented;
        double clipRadius = 0;  // 0: no clip
    };

    PanelPresentationEffect(PanelPresentationState* state, Options options, QObject* parent = nullptr);
    ~PanelPresentationEffect() override;

    // The view is shown: without animation onPresented runs at once; otherwise the presenting
    // step runs (once the presentation is ready).
    void appear();

    bool presentActive() const { return presentActive_; }
    bool opacityActive() const { return opacityActive_; }
    // The values drawn now.
    PresentationValues currentValues() const;

    void setClipRadius(double radius);

protected:
    void draw(QPainter* painter) override;

private:
    void present();
    void dismiss();
    bool animatesStyle() const;

    QPointer<PanelPresentationState> state_;
    Options options_;
    bool presentActive_ = false;
    bool opacityActive_ = false;
    double presentProgress_ = 0;  // 1 at the presented scale and offset
    double opacityProgress_ = 0;  // 1 at the presented opacity
    Animation presentAnimation_;
    Animation opacityAnimation_;
    platform::WorkItem presentedCallback_;
};

}  // namespace varomint
