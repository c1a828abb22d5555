#pragma once

#include <QWidget>

namespace varomint {

// The picture of a free media source place: a faint rounded square with a dashed inner edge
// and a plus. [main]
class AvailableMediaSourcePlaceholder : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCornerRatio = 0.2237;
    static constexpr double kFillOpacity = 0.08;
    static constexpr double kBorderOpacity = 0.26;
    static constexpr double kDashOpacity = 0.32;
    static constexpr double kDashInset = 4;
    static constexpr double kDashLineWidth = 1.4;
    static constexpr double kSymbolPointSize = 22;
    static constexpr double kSymbolOpacity = 0.72;

    explicit AvailableMediaSourcePlaceholder(double iconSize, QWidget* parent = nullptr);

    double iconSize() const { return iconSize_; }
    double cornerRadius() const { return iconSize_ * kCornerRatio; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double iconSize_;
};

}  // namespace varomint
