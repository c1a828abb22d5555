#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class DrawerActionRow;

// The "Windows" rows of an application's actions panel: one row per window with its title; a
// click focuses the window and closes the panel; the window action buttons show while the
// pointer is over the row and leave the panel open. The row under the pointer is reported to
// the panel, whose keys act on that window. [main]
class PerWindowList : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        QList<WindowPreview> previews;
        QList<PreviewAction> previewActions;
        bool useMonochromePreviewButtons = false;
        double previewButtonSize = 18;
        // The window under the pointer, none once it left the rows.
        std::function<void(std::optional<quint32>)> setHoveredWindowId;
        // A window action, for a window number above 0 (the preview action execution).
        std::function<void(PreviewAction, quint32)> performPreviewAction;
        std::function<void()> onDismiss;
    };

    explicit PerWindowList(Fields fields, QWidget* parent = nullptr);

    // The preview's title, "Untitled Window" without one.
    static QString titleOf(const WindowPreview& preview);

    const QList<DrawerActionRow*>& rows() const { return rows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void perform(PreviewAction action, const WindowPreview& preview) const;

    Fields fields_;
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
