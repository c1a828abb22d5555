#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include "Platform/core/Subscription.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace platform {
class Platform;
}

namespace varomint {

class MainQueueFrameClock;

// The footer zone's tile for sending to nearby devices: the symbol and its name over a blue
// background, lit while a drag hovers it, with ripple rings; while the desktop cannot send, the
// symbol is dimmed and the tile says why. It takes no drops itself; its host does and feeds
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
    // Why nothing can be sent now, as the tile shows it; none while sending works.
    std::optional<QString> unavailableText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::Platform& platform_;
    bool isTargeted_ = false;
    DockPosition dockPosition_ = DockPosition::bottom;
    bool showBackground_ = true;
    QColor accentBlue_;
    std::unique_ptr<MainQueueFrameClock> frames_;  // redraws while targeted
    platform::Subscription sharingChanges_;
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
