#pragma once

#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

class QPainter;

namespace platform {
class Symbols;
}

namespace varomint {

// The drawing calls of a plug-in view over one painter, for the length of one paint.
class PluginCanvas {
public:
    PluginCanvas(QPainter& painter, const platform::Symbols& symbols, double scale);
    PluginCanvas(const PluginCanvas&) = delete;
    PluginCanvas& operator=(const PluginCanvas&) = delete;

    const VmpCanvas* canvas() const { return &canvas_; }

private:
    QPainter& painter_;
    const platform::Symbols& symbols_;
    double scale_;
    VmpCanvas canvas_;

    static PluginCanvas& of(void* context) { return *static_cast<PluginCanvas*>(context); }
    static void fillRect(void* context, double x, double y, double w, double h, double radius, VmpColor color);
    static void strokeRect(void* context, double x, double y, double w, double h, double radius, double lineWidth,
                           VmpColor color);
    static void fillEllipse(void* context, double x, double y, double w, double h, VmpColor color);
    static void drawLine(void* context, double x1, double y1, double x2, double y2, double lineWidth, VmpColor color);
    static void drawText(void* context, const char* text, double x, double y, double w, double h, double pointSize,
                         int weight, uint32_t alignment, VmpColor color);
    static void drawSymbol(void* context, const char* name, double x, double y, double w, double h, VmpColor color);
};

}  // namespace varomint
