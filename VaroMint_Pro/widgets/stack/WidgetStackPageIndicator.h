#pragma once

#include "VaroMint_Pro/settingsvalues/WidgetStackPageIndicatorStyle.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class DockFrameStore;
class DockIconHoverState;
class MagnificationAwareCountdownIndicator;
class MagnificationCoordinator;
class WidgetAutoReturnTimer;
class WidgetStackDotsPageIndicator;

// The page position of a widget stack in the chosen style: the bar strip, the dots or nothing.
// Opaque only while enabled and the tile is hovered; it keeps its place either way and lets
// every click and hover through to the tile. [main]
class WidgetStackPageIndicator : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        WidgetStackPageIndicatorStyle style = WidgetStackPageIndicatorStyle::bar;
        qint64 count = 1;
        qint64 activeIndex = 0;
        std::optional<qint64> primaryIndex{};
        bool isVerticalDock = false;
        int transitionDirection = 1;
        QPointer<WidgetAutoReturnTimer> autoReturnTimer{};
        double dockBackgroundRadius = 14;
        bool sizeBarsInsideDockContainer = false;
        QPointer<DockFrameStore> dockFrameStore{};
        double iconSize = 48;
        QPointer<MagnificationCoordinator> magnificationCoordinator{};
        QPointer<DockIconHoverState> hoverState{};
        bool isEnabled = true;
    };

    static constexpr double kDotSize = 4;
    static constexpr double kDotSpacing = 4;

    explicit WidgetStackPageIndicator(Fields fields, QWidget* parent = nullptr);
    ~WidgetStackPageIndicator() override;

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);

    // 1 while enabled and hovered, else 0.
    double visibleOpacity() const;

    // The drawing in use; null for the other style and under none.
    MagnificationAwareCountdownIndicator* barStrip() const;
    WidgetStackDotsPageIndicator* dots() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void updateOpacity();

    Fields fields_;
    QPointer<MagnificationAwareCountdownIndicator> bar_;
    QPointer<WidgetStackDotsPageIndicator> dots_;
    QMetaObject::Connection hover_;
};

}  // namespace varomint
