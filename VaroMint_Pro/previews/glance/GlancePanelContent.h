#pragma once

#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class GlancePanelState;
class PreviewService;

// What the glance panel reports to its controller.
struct GlancePanelCallbacks {
    std::function<void(qint64 windowId)> onWindowSelected;
    std::function<void(qint64 windowId)> onWindowHovered;
    std::function<void()> onDismiss;
    std::function<void(qint64 windowId)> onCardAppeared;
};

// The content the shared panel hosts under "glance": the common preview panel, configured for
// the glance context, drawing the controller's state. It follows the state and draws nothing
// while the state has no screen. Main thread.
class GlancePanelContent : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCompactWidth = 240;
    static constexpr double kMaxViewportWidth = 1200;
    static constexpr double kViewportScreenFraction = 0.85;

    GlancePanelContent(GlancePanelState& state, PreviewService* service, GlancePanelCallbacks callbacks,
                       PreviewPanelViewFactory viewFactory, QWidget* parent = nullptr);
    ~GlancePanelContent() override;

    // The smaller of 1200 points and 85 % of the visible frame's width.
    static double maxViewportWidth(const platform::Screen& screen);
    // The preview panel's inputs for a state; none while the state has no screen.
    static std::optional<WindowPreviewPanelInputs> panelInputs(const GlancePanelState& state, PreviewService* service,
                                                               PreviewConfiguration configuration);

    // The model the drawing reads; none while nothing is drawn.
    WindowPreviewPanelContent* model() const { return model_.get(); }
    QWidget* view() const { return view_; }

    QSize sizeHint() const override;

private:
    void rebuild();
    WindowPreviewPanelCallbacks panelCallbacks() const;

    GlancePanelState& state_;
    QPointer<PreviewService> service_;
    GlancePanelCallbacks callbacks_;
    PreviewPanelViewFactory viewFactory_;
    std::unique_ptr<WindowPreviewPanelContent> model_;
    QPointer<QWidget> view_;
};

}  // namespace varomint
