#pragma once

#include "VaroMint_Pro/previews/panel/PreviewPanelActionEnvironment.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelViewParts.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

// The widget of a preview panel: on every change of the panel it picks the container (grid,
// compact list, or the strip container with its application header and its previews, loading
// or empty placeholder) and takes that container's size. Coming on screen it registers the
// panel's key handler, anew on every change of the visible window ids; leaving the screen it
// cancels it, clears the key-hover box, dismisses the full-size preview and ends a window drag.
// Main thread.
class WindowPreviewPanelContentView : public QWidget {
    Q_OBJECT

public:
    WindowPreviewPanelContentView(WindowPreviewPanelContent& panel, QWidget* parent = nullptr,
                                  WindowPreviewPanelViewParts parts = WindowPreviewPanelViewParts::standard());
    ~WindowPreviewPanelContentView() override;

    WindowPreviewPanelContent& panel() const { return panel_; }
    WindowPreviewPanelContent::Container shownContainer() const { return shape_.container; }
    // The widget now drawn (the container, or the strip container's scroll wrapper).
    QWidget* containerWidget() const { return container_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What decides the container's build; a change of anything else is drawn in place.
    struct Shape {
        WindowPreviewPanelContent::Container container = WindowPreviewPanelContent::Container::strip;
        WindowPreviewPanelContent::PreviewsArea area = WindowPreviewPanelContent::PreviewsArea::loading;
        bool header = false;
        WindowPreviewPanelLayout layout = WindowPreviewPanelLayout::strip;
        double cardWidth = 0;
        double compactWidth = 0;
        QString appName;
        qint64 iconKey = 0;
        QList<QColor> highlightColors;
        bool showsProcessStats = false;
        std::optional<ProcessStats> processStats;
        double headerIconSize = 0;
        bool operator==(const Shape&) const = default;
    };

    Shape currentShape() const;
    PreviewPanelActionEnvironment actionEnvironment() const;
    void rebuild();
    QWidget* buildStripContainer();
    void appeared();
    void disappeared();

    WindowPreviewPanelContent& panel_;
    WindowPreviewPanelViewParts parts_;
    QPointer<QWidget> container_;
    Shape shape_;
    bool onScreen_ = false;
};

}  // namespace varomint
