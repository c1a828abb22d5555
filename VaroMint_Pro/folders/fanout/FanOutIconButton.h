#pragma once

#include "VaroMint_Pro/dock/interaction/DraggableFileUrl.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockLongPressModifier;
class PanelCoordinator;
class PendingDraggedFile;

// Where a fan-out button's drag is announced: the panel, always given for a button that drags;
// without a pending file the button's own.
struct FanOutDragEnvironment {
    PanelCoordinator* panel = nullptr;
    PendingDraggedFile* pending = nullptr;
    DraggableFileUrl::StartDrag startDrag;  // the platform's copy drag when empty
};

// The icon of one fan-out slot: an icon square that lifts with a deeper shadow while hovered,
// sinks while pressed, runs its action on a click and, when given one, its long-press action on
// a held press; with a drag URL and no long press it can be dragged out as that file. [main]
class FanOutIconButton : public QWidget {
    Q_OBJECT

public:
    using Content = std::function<std::unique_ptr<QWidget>()>;

    static constexpr double kPressedScale = 0.92;
    static constexpr double kHoveredScale = 1.06;
    static constexpr SpringCurve kHoverSpring{0.14, 1};
    static constexpr SpringCurve kPressSpring{0.15, 0.6};

    struct Shadow {
        double opacity = 0;
        double radius = 0;
        double offsetY = 0;
        bool operator==(const Shadow&) const = default;
    };
    static constexpr Shadow kRestingShadow{0.18, 8, 2};
    static constexpr Shadow kHoveredShadow{0.32, 10, 4};

    FanOutIconButton(QString accessibilityName, double iconSize, double longPressDelay, std::function<void()> action,
                     std::function<void()> longPressAction, std::function<void(bool)> onHoverChanged,
                     std::optional<QUrl> dragURL, std::function<void()> onDragStarted, const Content& content,
                     FanOutDragEnvironment dragEnvironment = {}, QWidget* parent = nullptr);
    ~FanOutIconButton() override;

    const QString& accessibilityName() const { return accessibilityName_; }
    double iconSize() const { return iconSize_; }
    bool isHovered() const { return isHovered_; }
    bool isPressed() const { return isPressed_; }
    bool didLongPress() const;
    // A click is a plain tap, without the pressed look, when the button drags and has no long press.
    bool usesPlainTap() const { return !longPressAction_ && dragURL_.has_value(); }
    QWidget* content() const { return content_; }

    // The scale and shadow the button shows now, and those it settles at.
    double currentScale() const { return scale_.value(); }
    double targetScale() const;
    Shadow currentShadow() const;
    static Shadow shadowAt(double hoverProgress);

    // Pointer entry (true) and exit (false).
    void handleHover(bool hovering);

    QSize sizeHint() const override;

signals:
    void lookChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPressed(bool pressed);
    void updateScale(SpringCurve spring);

    QString accessibilityName_;
    double iconSize_;
    std::function<void()> action_;
    std::function<void()> longPressAction_;
    std::function<void(bool)> onHoverChanged_;
    std::optional<QUrl> dragURL_;
    QPointer<QWidget> content_;
    std::unique_ptr<PendingDraggedFile> ownPending_;
    std::unique_ptr<DockLongPressModifier> press_;
    bool isHovered_ = false;
    bool isPressed_ = false;
    bool plainTapArmed_ = false;
    AnimatedValue scale_;
    AnimatedValue hover_;
};

}  // namespace varomint
