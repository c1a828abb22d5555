#pragma once

#include "Platform/screens/Screen.h"

#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class PanelCoordinator;

// The frames of one dock window's items by item id, in the window's own coordinates (top-left
// origin, y down), and the probe views whose exact screen frame is computed on demand. A frame
// reported for the item the shared panel is anchored at moves the panel. Main thread.
class DockFrameRegistry {
public:
    explicit DockFrameRegistry(PanelCoordinator& coordinator);

    // The dock window the frames are measured in, and its screen.
    void setWindow(QWidget* window, std::optional<platform::Screen> screen);
    QWidget* window() const { return window_; }

    std::optional<QRectF> frame(const QString& id) const;
    // Screen coordinates (bottom-left origin): the rectangle panels anchor at.
    std::optional<QRectF> screenFrame(const QString& id) const;
    std::optional<QRectF> probeScreenFrame(const QString& id) const;

    void setFrame(const QString& id, const QRectF& frame);
    // Removes every frame whose id starts with `prefix` and is not kept.
    void removeFrames(const QString& prefix, const QSet<QString>& keeping);

    void registerProbe(const QString& id, QWidget* view);
    // Only when the entry still holds that view.
    void removeProbe(const QString& id, QWidget* view);
    bool hasProbe(const QString& id) const { return probes_.contains(id); }

    // Window coordinates to screen coordinates.
    std::optional<QRectF> toScreen(const QRectF& windowRect) const;

private:
    PanelCoordinator& coordinator_;
    QPointer<QWidget> window_;
    std::optional<platform::Screen> screen_;
    QHash<QString, QRectF> frames_;
    QHash<QString, QPointer<QWidget>> probes_;
};

// An invisible view placed behind a view whose exact screen frame is wanted; it never takes
// the pointer. It registers itself under its id and leaves when dismantled or re-identified.
class AnchorProbeView : public QWidget {
    Q_OBJECT

public:
    AnchorProbeView(DockFrameRegistry* registry, const QString& id, QWidget* parent);
    ~AnchorProbeView() override;

    void setAnchorId(const QString& id, DockFrameRegistry* registry);
    const std::optional<QString>& anchorId() const { return anchorId_; }

private:
    std::optional<QString> anchorId_;
    DockFrameRegistry* registry_ = nullptr;
};

class FrameWatch;

// Reports one widget's frame in its window's coordinates to a registry (or to `onFrame`)
// whenever it or one of its ancestors inside the window moves, it resizes or is shown, or it is
// moved to another parent. Owned by the widget.
class FrameCapture : public QObject {
    Q_OBJECT

public:
    using OnFrame = std::function<void(const QRectF& frameInWindow)>;

    FrameCapture(QWidget* widget, const QString& id, DockFrameRegistry* registry);
    FrameCapture(QWidget* widget, OnFrame onFrame);
    ~FrameCapture() override;
    void report();

private:
    friend class FrameWatch;

    // `type` happened to `changed`, the widget or one of its ancestors.
    void follow(const QWidget* changed, QEvent::Type type);
    // Follows the widget and its ancestors below its window, which a reparenting changes.
    void watchChain();

    QPointer<QWidget> widget_;
    OnFrame onFrame_;
    QList<QPointer<FrameWatch>> chain_;
};

}  // namespace varomint
