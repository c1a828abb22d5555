#pragma once

#include "VaroMint_Pro/dockmodel/DockPosition.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QPainter;

namespace platform {
class Platform;
}

namespace varomint {

class MainQueueFrameClock;

// The footer zone's AirDrop tile: the symbol and "AirDrop" over a blue background, lit while a
// drag hovers it, with ripple rings. It takes no drops itself; its host does and feeds
// `isTargeted`. Clipped to its rounded rectangle ("dockBackgroundRadius"). [main]
class AirDropZone : public QWidget {
    Q_OBJECT

public:
    explicit AirDropZone(QWidget* parent = nullptr, platform::Platform* platform = nullptr);
    ~AirDropZone() override;

    bool isTargeted() const { return isTargeted_; }
    void setTargeted(bool targeted);
    void setDockPosition(DockPosition position) { dockPosition_ = position; }
    void setShowBackground(bool show);
    void setAccentBlue(const QColor& color);

    // Whether the rings are running: only while targeted.
    bool isRippling() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Platform& platform_;
    bool isTargeted_ = false;
    DockPosition dockPosition_ = DockPosition::bottom;
    bool showBackground_ = true;
    QColor accentBlue_;
    std::unique_ptr<MainQueueFrameClock> frames_;  // redraws while targeted
};

// Three expanding rings redrawn on every display frame while shown. [main]
class RippleRings : public QWidget {
    Q_OBJECT

public:
    explicit RippleRings(QWidget* parent = nullptr, platform::Platform* platform = nullptr);
    ~RippleRings() override;

    void setColor(const QColor& color);
    // Strokes the three rings for `bounds` at `seconds` since 1 January 2001.
    static void paint(QPainter& painter, const QRectF& bounds, const QColor& color, double seconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    platform::Platform& platform_;
    QColor color_;
    std::unique_ptr<MainQueueFrameClock> frames_;  // redraws while shown
};

}  // namespace varomint
