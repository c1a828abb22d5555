#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QList>
#include <QRectF>
#include <QWidget>

namespace varomint {

// The page dots of a widget stack: one dot per page, the active one brighter, in a row on a
// left or right dock and in a column on a bottom dock, centred in a 6-point lane iconSize long.
// [main]
class WidgetStackDotsPageIndicator : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        qint64 count = 1;
        qint64 activeIndex = 0;
        bool isVerticalDock = false;
        double iconSize = 48;
        double dotSize = 4;
        double dotSpacing = 4;
    };

    static constexpr double kLaneThickness = 6;
    static constexpr double kActiveOpacity = 0.74;
    static constexpr double kInactiveOpacity = 0.28;
    static constexpr double kFillResponse = 0.2;

    explicit WidgetStackDotsPageIndicator(Fields fields, QWidget* parent = nullptr);
    ~WidgetStackDotsPageIndicator() override;

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);

    // The number of dots (at least one) and the highlighted one.
    static qint64 dotCount(const Fields& fields);
    static qint64 highlightedIndex(const Fields& fields);
    // The frame of the whole indicator and each dot in it.
    static QSizeF frameSize(const Fields& fields);
    static QList<QRectF> dotRects(const Fields& fields);

    // How far each dot is towards the active fill, 0 to 1.
    const QList<double>& emphasis() const { return emphasis_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveEmphasis(bool animated);

    Fields fields_;
    QList<double> emphasis_;
    QList<double> from_;
    Animation fill_;
};

}  // namespace varomint
