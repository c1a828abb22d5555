#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/CachedDrawing.h"
#include "VaroMint_Pro/previews/cards/FadedDrawingKey.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace varomint {

class MarqueeText;
struct PreviewCardHooks;
struct PreviewConfiguration;

// The window switcher's application header on a card: the application's icon, its name with
// the inline process statistics and last-focused time, and the window title on a second line.
// [main]
class SwitcherAppHeader : public QWidget {
    Q_OBJECT

public:
    static constexpr double kIconSpacing = 8;
    static constexpr double kLineSpacing = 1;
    static constexpr double kNameSpacing = 6;

    struct Options {
        // Without a value the header is its text alone.
        std::optional<double> iconSize;
        bool hasTitleLine = false;
        bool titleLineVisible = false;
        double maxWidth = 0;
        // The statistics the name line shows when they are enabled.
        std::optional<ProcessStats> stats;
    };

    SwitcherAppHeader(const PreviewConfiguration& configuration, const WindowPreview& preview,
                      const std::optional<QString>& title, Options options, const PreviewCardHooks& hooks,
                      QWidget* parent = nullptr);
    ~SwitcherAppHeader() override;

    // The application's name, or "Application" when it has none.
    static QString displayName(const WindowPreview& preview);
    QString name() const { return name_; }
    bool hasTitleLine() const { return titleLine_ != nullptr; }
    double iconSize() const { return options_.iconSize.value_or(0); }
    // Only when the hook supplied the widgets.
    QWidget* statsText() const { return stats_; }
    QWidget* lastFocusedText() const { return lastFocused_; }
    void setTitleLineVisible(bool visible);
    // The whole header fades; its inline labels show only while it is not transparent.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct NameLine {
        QRectF name;
        // Of the statistics and the last-focused label, empty for one that is missing.
        QList<QRect> extras;
    };
    NameLine nameLine() const;
    double textColumnX() const;
    double textHeight() const;

    WindowPreview preview_;
    Options options_;
    QString name_;
    QPointer<QWidget> stats_;
    QPointer<QWidget> lastFocused_;
    MarqueeText* titleLine_ = nullptr;
    double opacity_ = 1;
    CachedDrawing<FadedDrawingKey> drawing_;
};

}  // namespace varomint
