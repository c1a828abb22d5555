#pragma once

#include "VaroMint_Pro/previews/layout/CompactPreviewIconKind.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// The plain values a compact row is drawn from; a row is rebuilt only when its signature
// changes. Images and callbacks stay out of it.
struct CompactPreviewRowSignature {
    QString previewId;
    qint64 windowId = 0;
    QString title;
    std::optional<QString> subtitle;
    CompactPreviewIconKind iconKind;
    bool isKeyboardSelected = false;
    bool controlsVisible = false;
    QString itemSize;
    double iconSize = 0;
    QString titleTextSize;
    bool compactShowsAppIcon = false;
    bool compactHidesControls = false;
    QString buttonVisibility;
    bool monochromeButtons = false;
    double buttonSize = 0;
    QList<QString> enabledActions;

    bool operator==(const CompactPreviewRowSignature&) const = default;
};

}  // namespace varomint
