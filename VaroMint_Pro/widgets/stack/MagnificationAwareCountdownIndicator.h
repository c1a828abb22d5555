#pragma once

#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class DockFrameStore;
class MagnificationCoordinator;
class WidgetAutoReturnTimer;

// The bar-style page strip of a widget stack: a thin track along the tile's side (lying on a
// left or right dock, upright on a bottom dock) with a thumb one count-th of it long at the
// active page, moved on a spring: the dock's one page strip. While the dock magnifies the strip
// is iconSize long; else it takes its own length, shortened where the dock background's rounded
// ends would cut it when the bars are fitted inside. Takes no input. [main]
class MagnificationAwareCountdownIndicator : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        qint64 count = 1;
        qint64 activeIndex = 0;
        // Accepted for the stack's sake; the strip does not draw them.
        std::optional<qint64> primaryIndex{};
        bool isVerticalDock = false;
        int transitionDirection = 1;
        QPointer<WidgetAutoReturnTimer> autoReturnTimer{};
        double dockBackgroundRadius = 14;
        bool sizeBarsInsideDockContainer = false;
        QPointer<DockFrameStore> dockFrameStore{};
        double iconSize = 48;
        QPointer<MagnificationCoordinator> magnificationCoordinator{};
    };

    static constexpr double kThumbResponse = 0.2;

    explicit MagnificationAwareCountdownIndicator(Fields fields, QWidget* parent = nullptr);
    ~MagnificationAwareCountdownIndicator() override;

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);

    // The length the strip may take now, in the dock window's coordinates for the dock's frame.
    double availableLength() const;
    // The thumb's page position, moving towards activeIndex.
    double thumbPosition() const { return thumbPosition_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IndicatorStrip strip(int activeIndex) const;
    void watchMagnification();

    Fields fields_;
    double thumbPosition_ = 0;
    Animation thumb_;
    QMetaObject::Connection magnification_;
    QMetaObject::Connection frame_;
};

}  // namespace varomint
