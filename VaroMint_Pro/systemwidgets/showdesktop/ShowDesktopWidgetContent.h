#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>

namespace varomint {

// The show-desktop widget's tile in a widget stack: its symbol, and on a long tile the title
// and, when very long, the hint. It only draws: the stack handles the click that reveals the
// desktop. [main]
class ShowDesktopWidgetContent : public QWidget {
    Q_OBJECT

public:
    enum class Layout {
        symbol,                // not wide
        column,                // wide, vertical dock: symbol above the title
        columnWithHint,        // very wide, vertical dock: and the hint below
        rowWithTitle,          // wide, horizontal dock: symbol beside the title
        rowWithTitleAndHint,   // very wide, horizontal dock: beside the title above the hint
    };

    static constexpr double kWideRatio = 1.5;
    static constexpr double kVeryWideRatio = 2.5;
    static constexpr double kSymbolFraction = 0.55;
    static constexpr double kSymbolOpacity = 0.6;
    static constexpr double kSpacingFraction = 0.08;
    static constexpr int kColumnPadding = 4;

    // An empty `symbol` shows the default one.
    ShowDesktopWidgetContent(QSizeF size, bool isVertical, QString symbol, QWidget* parent = nullptr);

    static Layout layoutFor(QSizeF size, bool isVertical);
    static QString title();
    static QString hint();

    Layout layout() const { return layoutFor(size_, isVertical_); }
    // The symbol drawn.
    const QString& symbol() const { return symbol_; }
    // The texts shown, in reading order.
    QStringList texts() const;
    // Where the symbol is drawn, in the tile's points.
    QRectF symbolFrame() const;

private:
    void build();

    const QSizeF size_;
    const bool isVertical_;
    const QString symbol_;
    QWidget* symbolView_ = nullptr;
};

}  // namespace varomint
