#pragma once

#include "VaroMint_Pro/previews/cards/CachedDrawing.h"
#include "VaroMint_Pro/previews/cards/FadedDrawingKey.h"
#include "VaroMint_Pro/previews/cards/TitlePillBackground.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace varomint {

class MarqueeText;

// A card's title chip: an optional round 16-point icon and the title on one line (scrolling
// when it is wider than `maxWidth`), padded 5 points above and below, on a pill when enabled.
// [main]
class CardTitleLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kIconSide = 16;
    static constexpr double kSpacing = 4;
    static constexpr double kVerticalPadding = 5;
    static constexpr double kStartDelay = 1;

    CardTitleLabel(const QString& title, std::optional<QImage> icon, bool pill, double maxWidth,
                   QWidget* parent = nullptr);
    ~CardTitleLabel() override;

    // Width without a limit: icon, text and pill padding.
    static double preferredWidth(const QString& title, bool hasIcon, bool pill);
    QString title() const;
    bool hasPill() const { return pill_.isEnabled; }
    const MarqueeText* text() const { return text_; }
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QImage> icon_;
    TitlePillBackground pill_;
    MarqueeText* text_ = nullptr;
    double opacity_ = 1;
    CachedDrawing<FadedDrawingKey> drawing_;
};

}  // namespace varomint
