#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

// Holds one widget that comes and goes scaled about an anchor point and faded. While it moves
// the widget is drawn from a picture of itself (hidden, keeping its room); at rest it is the
// widget itself, so clicks always reach the real controls. [main]
class ScaleFadeTransition : public QWidget {
public:
    struct Shape {
        double hiddenScale = 0.97;
        // Where the scale is anchored: a point of the unit square (0.5, 0 is the top edge's middle).
        QPointF anchor{0.5, 0};
    };

    ScaleFadeTransition(std::unique_ptr<QWidget> content, Shape shape, QWidget* parent = nullptr);

    QWidget& content() const { return *content_; }
    // 0 gone, 1 shown.
    double presence() const { return presence_; }
    double drawnScale() const;
    bool isAnimating() const { return animation_.isRunning(); }

    // From gone to shown on `spring`; at once without one.
    void enter(std::optional<SpringCurve> spring);
    // From where it stands to gone on `spring`, then `done`; at once without one.
    void leave(std::optional<SpringCurve> spring, std::function<void()> done);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveTo(double target, std::optional<SpringCurve> spring, std::function<void()> done);
    void settle();

    Shape shape_;
    QWidget* content_;
    double presence_ = 1;
    QPixmap picture_;
    Animation animation_;
};

// A picture of a view's old content over its new one, fading out on a spring, so a change of
// the content blends instead of jumping. It deletes itself when done. [main]
class ContentCrossfade : public QWidget {
public:
    // Over `parent` at `frame`; a crossfade already running over it is taken over, keeping the
    // picture it started from.
    static ContentCrossfade* start(QWidget& parent, const QPixmap& picture, const QRect& frame, SpringCurve spring);
    static ContentCrossfade* running(const QWidget& parent);

    double opacity() const { return opacity_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ContentCrossfade(QWidget& parent, QPixmap picture, const QRect& frame);
    void run(SpringCurve spring);

    QPixmap picture_;
    double opacity_ = 1;
    Animation animation_;
};

}  // namespace varomint
