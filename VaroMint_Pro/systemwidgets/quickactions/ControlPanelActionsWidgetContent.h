#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

class ActionButtonActionRunner;
class DockExpansionController;
class FileTrayState;
class QuickActionButton;

// The quick actions widget's tile: the pinned action buttons as a grid, as one line across the
// dock in the compact form, or a placeholder symbol when none is pinned. A click runs the
// button's action, unless the stack has just taken the press as a long press; the button under
// the pointer is reported to the stack, which shows its title as the tile's hover label. [main]
class ControlPanelActionsWidgetContent : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHoverClearDelay = 0.08;  // seconds after the last leave

    struct Fields {
        QSizeF size;
        bool isVertical = false;
        QPointer<DockExpansionController> expansionController;
        QPointer<FileTrayState> fileTrayState;
        std::function<bool()> didParentLongPress;
        Binding<std::optional<QString>> hoveredButtonName;
        ActionButtonConfiguration config;
        bool showBackgrounds = true;
        double buttonSpacing = 2;
        // Runs a clicked button's action; without it clicks do nothing.
        std::shared_ptr<const ActionButtonActionRunner> runner;
    };

    // `main` runs the hover clearing; the platform's main queue when none is given.
    explicit ControlPanelActionsWidgetContent(Fields fields, QWidget* parent = nullptr, platform::Queue* main = nullptr);
    ~ControlPanelActionsWidgetContent() override;

    const Fields& fields() const { return fields_; }
    // The pinned buttons as drawn, in order.
    const QList<ActionButtonItem>& pinned() const { return pinned_; }
    QList<QuickActionButton*> buttons() const;
    const std::optional<QString>& hoveredId() const { return hoveredId_; }
    bool showsPlaceholder() const { return pinned_.isEmpty(); }

    // The pointer came onto or left the button with `id`.
    void handleHover(const QString& id, bool inside);
    // A click on the button with `id`.
    void click(const QString& id);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void layoutButtons();
    QuickActionButton* buttonAt(QPointF point) const;
    void pointerMoved(QPointF point);
    void setHovered(std::optional<QString> id, std::optional<QString> name);

    Fields fields_;
    platform::Queue& main_;
    QList<ActionButtonItem> pinned_;
    QList<QPointer<QuickActionButton>> buttons_;
    std::optional<QString> hoveredId_;
    platform::WorkItem hoverClearTask_;
    QPointer<QuickActionButton> underPointer_;
    QPointer<QuickActionButton> pressed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
