#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>

namespace varomint {

class DockHoverStatusState;
class FooterZoneSectionLabel;
class VerticalMarqueeLabel;

// The titled frame of every block of the footer zone: the block's content and a small label
// naming the section (and, while one of its tiles is hovered, that tile). The label sits on the
// side away from the dock: below the content on a bottom dock, above it on the others. [main]
class FooterZoneSection : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 3;
    static constexpr double kLabelHeight = 22;
    static constexpr double kHorizontalLabelInset = 6;
    // The vertical label: iconSize + 8 wide, 4 before the dot, 3 between dot and text.
    static constexpr double kVerticalLabelExtraWidth = 8;
    static constexpr double kVerticalLabelLeadingInset = 4;
    static constexpr double kVerticalLabelDotSpacing = 3;

    // `content` becomes the section's child; `hoverState` may be null (a section without tiles).
    FooterZoneSection(QString title, DockPosition dockPosition, double iconSize, DockHoverStatusState* hoverState,
                      QWidget* content, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    DockPosition dockPosition() const { return dockPosition_; }
    QWidget* content() const { return content_; }
    // One of the two is present, by the dock's axis.
    FooterZoneSectionLabel* horizontalLabel() const { return horizontalLabel_; }
    VerticalMarqueeLabel* verticalLabel() const { return verticalLabel_; }
    QWidget* label() const;

    // Where the label and the content lie in a section of `size`; `contentCross` is the
    // content's own size across the dock, none for content that fills it.
    struct Layout {
        QRectF label;
        QRectF content;
    };
    static Layout layout(DockPosition position, double iconSize, QSizeF size, std::optional<double> contentCross);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QString title_;
    DockPosition dockPosition_;
    double iconSize_;
    QPointer<QWidget> content_;
    FooterZoneSectionLabel* horizontalLabel_ = nullptr;  // child
    VerticalMarqueeLabel* verticalLabel_ = nullptr;      // child
};

}  // namespace varomint
