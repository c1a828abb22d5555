#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class PanelCoordinator;
class WindowFullSizePreviewPanel;

// Shows the window a preview card stands for at its real size and place on screen, in a
// click-through panel just above normal windows, once the pointer has rested on the card for
// the configured delay; optionally fades the shared preview panel meanwhile. One per process
// (the application container makes it); main thread only.
class WindowFullSizePreviewCoordinator : public QObject {
    Q_OBJECT

public:
    // Looks a window up by its number; none when it is gone.
    using WindowLookup = std::function<platform::Task<std::optional<quellarix::CapturedWindow>>(quint32 windowID)>;

    static constexpr double kDimmedAlpha = 0.25;

    // The lookup of `library`, which outlives the coordinator.
    static WindowLookup facadeLookup(quellarix::Quellarix& library);

    // `sourcePanel` is the panel that is faded; none fades nothing.
    WindowFullSizePreviewCoordinator(platform::Platform& platform, WindowLookup lookup, PanelCoordinator* sourcePanel,
                                     QObject* parent = nullptr);
    ~WindowFullSizePreviewCoordinator() override;

    // Called on every hover update over a card: restarts the wait of `delay` seconds.
    void show(const WindowPreview& preview, bool dimsSourcePanel, double delay);
    void hide();

    // State.
    bool isShown() const;
    // The full-size panel while it exists.
    QWidget* panel() const;
    const std::optional<QString>& activePreviewID() const { return activePreviewID_; }
    bool hasPendingTask() const { return pendingTask_.has_value(); }
    bool didDimSourcePanel() const { return didDimSourcePanel_; }

    // The window's frame in screen coordinates (origin bottom left): from its accessibility
    // size and position when they are usable, else from its recorded bounds; none without
    // either.
    static std::optional<QRectF> windowFrame(platform::Platform& platform, const quellarix::CapturedWindow& window);

private:
    static platform::Task<void> presentAfterDelay(QPointer<WindowFullSizePreviewCoordinator> self, WindowPreview preview,
                                                  double delay);
    void present(const quellarix::CapturedWindow& window, const std::optional<QImage>& fallback);

    platform::Platform& platform_;
    WindowLookup lookup_;
    QPointer<PanelCoordinator> sourcePanel_;
    std::unique_ptr<WindowFullSizePreviewPanel> panel_;
    bool didDimSourcePanel_ = false;
    bool dimsSourcePanel_ = false;
    std::optional<platform::TaskHandle<void>> pendingTask_;
    std::optional<QString> activePreviewID_;
};

}  // namespace varomint
