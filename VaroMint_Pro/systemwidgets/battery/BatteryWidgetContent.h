#pragma once

#include "VaroMint_Pro/systemwidgets/battery/BatteryReading.h"

#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace varomint {

class BatteryIcon;
class PowerSourceObserver;

// The battery widget's tile in a widget stack: the battery symbol with the level, a charging
// bolt and the time to full or to empty, as a compact tile, a column (vertical dock) or a row
// (horizontal dock); on a computer without a battery, that it has none. It reads the power
// sources when it comes on screen and whenever they change while it is shown. Presses go on to
// the stack. [main]
class BatteryWidgetContent : public QWidget {
    Q_OBJECT

public:
    enum class Layout { compact, column, row };

    static constexpr double kWideRatio = 1.5;
    static constexpr double kVeryWideRatio = 2.5;

    BatteryWidgetContent(QSizeF size, bool isVertical, QWidget* parent = nullptr);
    ~BatteryWidgetContent() override;

    // Strictly longer than the ratio along the dock's axis.
    static Layout layoutFor(QSizeF size, bool isVertical);
    static bool isVeryWide(QSizeF size, bool isVertical);

    Layout layout() const { return layoutFor(size_, isVertical_); }
    const BatteryReading& reading() const { return reading_; }
    bool isObserving() const { return observer_ != nullptr; }
    // Every text the tile shows now, the level over the symbol first.
    QStringList texts() const;

    // Reads the power sources into the tile's state.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    QWidget* absentLayout();
    QWidget* compactLayout();
    QWidget* columnLayout();
    QWidget* rowLayout();
    QString levelWithPercent() const;

    const QSizeF size_;
    const bool isVertical_;
    BatteryReading reading_;
    std::unique_ptr<PowerSourceObserver> observer_;
    QWidget* body_ = nullptr;
    BatteryIcon* icon_ = nullptr;
};

}  // namespace varomint
