#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class VolumeController;

// The symbol an idle now-playing tile shows: the widget's idle symbol, or the output volume's
// live speaker symbol. [main]
class NowPlayingIdleSymbol : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    // Compact: drawn for a square of side `compactSide`; extended: at the body font size.
    struct Layout {
        std::optional<double> compactSide;
        static Layout compact(double side) { return {side}; }
        static Layout extended() { return {}; }
        bool isCompact() const { return compactSide.has_value(); }
    };

    static constexpr double kCompactFitFraction = 0.55;

    // Without `volume` the live volume shows as the fallback symbol.
    NowPlayingIdleSymbol(QString fallbackSymbol, bool showsLiveVolume, Layout layout, QWidget* parent = nullptr,
                         VolumeController* volume = nullptr);

    // What it draws now.
    QString symbolName() const;
    // The symbol's side in points.
    double symbolSize() const;
    // The symbol's colour with its opacity.
    QColor symbolColor() const;

    QSize sizeHint() const override;
    // SelfDrawingView: what paintEvent draws.
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QString fallbackSymbol_;
    const bool showsLiveVolume_;
    const Layout layout_;
    QPointer<VolumeController> volume_;
};

}  // namespace varomint
