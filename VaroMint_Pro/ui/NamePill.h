#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/ExactSizeFont.h"
#include "VaroMint_Pro/ui/ExactSizeText.h"
#include "VaroMint_Pro/ui/MediaTooltipInfo.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace varomint {

// The dock's name and tooltip pill: a name (up to three lines when it is wider than its limit),
// or a media title, artist and detail line, on a rounded panel background, tinted with the
// accent colour when its tile is focused. It stays invisible until its text has a width, keeps
// its natural size and never takes the pointer. Its opacity and a scale about an anchor let the
// owner fade and grow it in and out. [main]
class NamePill : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHorizontalPadding = 10;
    static constexpr double kVerticalPadding = 6;
    static constexpr double kCornerRadius = 12;
    static constexpr double kMediaLineSpacing = 2;
    static constexpr double kFocusFillOpacity = 0.18;
    static constexpr double kFocusBorderOpacity = 0.42;
    static constexpr double kPlaceholderWidth = 1;
    static constexpr int kMaxNameLines = 3;
    static constexpr int kMaxTitleLines = 2;
    // Once measured, later width changes spring at their own pace.
    static constexpr SpringCurve kWidthSpring{0.12, 0.85};

    NamePill(QString name, double textSize, DockBackgroundConfiguration configuration, QWidget* parent = nullptr);

    // Shows `name` as a pill just built with these inputs does: at its own width at once, not
    // focused, subdued or limited, without media and at full opacity and scale.
    void restart(QString name, double textSize, DockBackgroundConfiguration configuration);
    const QString& name() const { return name_; }
    void setName(QString name);
    void setFocused(bool focused);
    void setSubdued(bool subdued);
    void setMediaInfo(std::optional<MediaTooltipInfo> mediaInfo);
    void setMaxContentWidth(std::optional<double> width);
    void setConfiguration(DockBackgroundConfiguration configuration);
    // 0 to 1; a scale about `anchor` in the pill's unit square.
    void setPresentation(double opacity, double scale, UnitPoint anchor = UnitPoint::center());
    double opacity() const { return opacity_; }
    double scale() const { return scale_; }
    bool isFocused() const { return focused_; }
    std::optional<double> maxContentWidth() const { return maxContentWidth_; }
    // The accent's share of the focus treatment, 0 to 1; it follows focus over 0.15 s.
    double focusProgress() const { return focusProgress_; }

    // The natural size of the text block, laid out without a width limit.
    QSizeF measuredTooltipTextSize() const { return measured_; }
    // None until the text measures wider than 0; else its whole width, lowered to the limit.
    std::optional<double> measuredWidth() const;
    bool overflows() const;
    // The shown text: the name's lines (wrapped on overflow) or the media lines.
    QStringList shownLines() const;
    // Opacity 0 until measured; else what setPresentation gave.
    double effectiveOpacity() const { return measuredWidth() ? opacity_ : 0; }
    QSize sizeHint() const override;

    // The rules above for a measured text size and a width limit.
    static std::optional<double> measuredWidthFor(QSizeF measured, std::optional<double> maxContentWidth);
    static bool overflowsFor(QSizeF measured, std::optional<double> maxContentWidth);
    // One line of the pill's text.
    static double lineHeight(double textSize);
    // A media pill's detail: duration and app name, those present, joined by " · ".
    static std::optional<QString> mediaDetail(const MediaTooltipInfo& info);

signals:
    // The pill's size after a change of its text or width limit.
    void sizeReported(QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString text;
        ExactSizeFont font;
        double size = 0;
        int maxLines = 1;
        enum class Style { primary, secondary, tertiary } style = Style::primary;
    };
    std::vector<Line> lines() const;
    // Each line's text as shown: wrapped or cut to the measured width, laid out once a measure
    // rather than on every frame the pill moves.
    const QList<QStringList>& shownText() const;
    // The shown text shaped for drawing, each line of it, kept with the shown text.
    const std::vector<std::vector<ExactSizeText>>& shapedText() const;
    QSizeF textBlockSize() const;
    // Draws the whole pill, as it stands at its own size, into the painter as it is set.
    void drawPill(QPainter& painter, ColorScheme scheme) const;
    // The drawing changes: the kept picture goes, and the pill is drawn again.
    void changed();
    void remeasure();

    QString name_;
    double textSize_ = 0;
    DockBackgroundConfiguration configuration_;
    bool focused_ = false;
    bool subdued_ = false;
    std::optional<MediaTooltipInfo> mediaInfo_;
    std::optional<double> maxContentWidth_;
    QSizeF measured_;
    mutable std::optional<QList<QStringList>> shownText_;
    mutable std::optional<std::vector<std::vector<ExactSizeText>>> shapedText_;
    // The pill drawn at rest, for the size, device and colours it was drawn for.
    struct Picture {
        QSize size;
        double devicePixelRatio = 1;
        ColorScheme scheme = ColorScheme::light;
        QRgb accent = 0;
        QImage image;
    };
    std::optional<Picture> picture_;
    bool hasMeasuredWidth_ = false;
    double shownWidth_ = 0;
    Animation widthAnimation_;
    double opacity_ = 1;
    double scale_ = 1;
    UnitPoint scaleAnchor_;
    double focusProgress_ = 0;
    Animation focusAnimation_;
};

}  // namespace varomint
