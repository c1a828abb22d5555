#pragma once

#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class PluginInstance;

// A view a plug-in made, drawn by its paint callback. Keeps the plug-in's provider alive and
// hands the view back to the plug-in when destroyed. Main thread.
class PluginView : public QWidget {
    Q_OBJECT

public:
    // `view` is the plug-in's; `hidePanel` is what the plug-in's hide callback runs, for panels.
    PluginView(std::shared_ptr<PluginInstance> instance, VmpView* view, QWidget* parent);
    ~PluginView() override;

    // The host record the plug-in gets with the view; it lives as long as this widget.
    const VmpViewHost* viewHost() const { return &viewHost_; }

    // Wires the plug-in's panel-hiding callback to `hidePanel`; returns the context to pass.
    void* setHidePanel(std::function<void()> hidePanel);
    static void hidePanelCallback(void* context);

    // The view the plug-in handed over, once make_*_view returned.
    void adopt(VmpView* view);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<PluginInstance> instance_;
    VmpView* view_ = nullptr;
    VmpViewHost viewHost_;
    std::function<void()> hidePanel_;
};

}  // namespace varomint
