#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QImage>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace previewlayout_test {

inline varomint::WindowPreview preview(qint64 windowId, std::optional<QString> title = std::nullopt) {
    varomint::WindowPreview p;
    p.windowId = windowId;
    p.id = varomint::WindowPreview::makeID(QStringLiteral("com.example.app"), windowId);
    p.appName = QStringLiteral("Example");
    p.title = std::move(title);
    return p;
}

inline QList<varomint::WindowPreview> previews(int count) {
    QList<varomint::WindowPreview> list;
    for (int i = 1; i <= count; ++i) list.append(preview(100 + i, QStringLiteral("Window %1").arg(i)));
    return list;
}

// A screen whose visible frame has the given size.
inline platform::Screen screen(double width, double height) {
    platform::Screen s;
    s.objectId = 7;
    s.frame = QRectF(0, 0, width, height + 25);
    s.visibleFrame = QRectF(0, 0, width, height);
    return s;
}

// Cards of 212 x 137 points (card width 200, controls over the image), on a 1000-point-high
// screen: three fit side by side in a 700-point viewport.
inline varomint::WindowPreviewPanelInputs cardInputs(int count) {
    varomint::WindowPreviewPanelInputs inputs;
    inputs.sourcePreviews = previews(count);
    inputs.configuration.cardWidth = 200;
    inputs.configuration.embedControls = true;
    inputs.configuration.enabledActionOrder = {varomint::PreviewAction::close, varomint::PreviewAction::minimize};
    inputs.configuration.buttonSize = 16;
    inputs.configuration.gridScrollDirection = varomint::PreviewPanelScrollDirection::vertical;
    inputs.screen = screen(1440, 1000);
    inputs.maxViewportWidth = 700;
    inputs.layout = varomint::WindowPreviewPanelLayout::grid;
    return inputs;
}

inline QList<int> counts(const QList<QList<int>>& rows) {
    QList<int> list;
    for (const QList<int>& row : rows) list.append(int(row.size()));
    return list;
}

}  // namespace previewlayout_test
