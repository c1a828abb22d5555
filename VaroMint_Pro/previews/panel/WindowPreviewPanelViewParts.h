#pragma once

#include <functional>

class QWidget;

namespace varomint {

class WindowPreviewPanelContent;

// The pieces the panel view is built from, each made for one panel and parented to the view.
// The standard set holds the program's own arrangements; a test or a host may replace one. An
// empty factory leaves that piece out.
struct WindowPreviewPanelViewParts {
    using Factory = std::function<QWidget*(WindowPreviewPanelContent& panel, QWidget* parent)>;

    Factory gridContainer;
    Factory compactList;
    Factory stripArrangement;
    // Wraps the strip container in the scroll-to-act gesture; returns the wrapper (or `content`
    // itself when there is none).
    std::function<QWidget*(WindowPreviewPanelContent& panel, QWidget* content, QWidget* parent)> scrollActions;
    // The header's application name drawn with the highlight colours, and the process figures.
    Factory gradientName;
    Factory processStats;
    // Dismisses the panel's full-size preview.
    std::function<void(WindowPreviewPanelContent& panel)> hideFullSizePreview;
    // Ends the panel's window drag, if one runs, at the point (0, 0).
    std::function<void(WindowPreviewPanelContent& panel)> endWindowDrag;

    static WindowPreviewPanelViewParts standard();
};

}  // namespace varomint
