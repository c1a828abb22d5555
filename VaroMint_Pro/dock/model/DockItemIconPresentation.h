#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dock/model/DockItem.h"
#include "VaroMint_Pro/dock/model/DockItemIconMetrics.h"

#include <QImage>
#include <QString>

#include <optional>

namespace varomint {

// How an item's icon is drawn: its content, and the custom icon with its scale and inset when
// the user chose one.
struct DockItemIconPresentation {
    enum class Content { symbol, image, separator, spacer };

    Content content = Content::image;
    QImage image;        // for image content
    QString symbolName;  // for symbol content
    std::optional<QString> customIconPath;
    double customIconScale = 1.0;
    double customIconInset = 0;
    double baseSize = 0;
    bool hasConfiguredCustomIcon = false;

    // The application's icon: the item's custom icon with its scale when the item names one,
    // else the application's own icon (a generic application symbol without an application).
    static DockItemIconPresentation forApp(const platform::RunningApplicationRef& application,
                                           const std::optional<DockItem>& item, const DockItemIconMetrics& metrics);
};

}  // namespace varomint
