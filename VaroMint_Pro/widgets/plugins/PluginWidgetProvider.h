#pragma once

#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <memory>

struct VmpScrollHandling;

namespace varomint {

class PluginInstance;

// A plug-in's provider as the host calls it: each call goes through the plug-in's function
// table, and what comes back is copied before the call returns. Its views paint through the
// plug-in's paint callbacks. Main thread.
class PluginWidgetProvider : public WidgetProvider, private WidgetScrollHandling {
public:
    explicit PluginWidgetProvider(std::shared_ptr<PluginInstance> instance);

    QString widgetId() const override;
    QString name() const override;
    QString iconSymbol() const override;
    QList<WidgetOrientation> supportedOrientations() const override;
    QWidget* makeContentView(bool isVertical, QSizeF slotSize, QWidget* parent) override;
    QList<WidgetSetting> settings() const override;
    void performClick() override;
    QWidget* makePanelView(std::function<void()> hidePanel, QWidget* parent) override;
    WidgetScrollHandling* scrollHandling() override;

private:
    bool handleScroll(bool fluidGesture, double delta) override;
    void endScrollHandling() override;

    std::shared_ptr<PluginInstance> instance_;
    const VmpScrollHandling* scrolls_ = nullptr;
};

}  // namespace varomint
