#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class OpacityTransition;

// How long ago a window was last used ("now", "5m", "2h", "1d") in the caption2 font and
// the tertiary style. Takes no space when disabled or without a time.
class LastFocusedInlineText : public QWidget {
    Q_OBJECT

public:
    LastFocusedInlineText(bool isEnabled, std::optional<QDateTime> lastInteractionTime, QWidget* parent = nullptr);
    ~LastFocusedInlineText() override;

    void setContent(bool isEnabled, std::optional<QDateTime> lastInteractionTime);
    const std::optional<QString>& text() const { return text_; }

    // The label's text at `now`; none when nothing is drawn. Under a minute (or in the future)
    // is "now"; else the largest of days, hours and minutes, abbreviated, one unit only.
    static std::optional<QString> text(bool isEnabled, const std::optional<QDateTime>& lastInteractionTime,
                                       const QDateTime& now);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> text_;
    QString drawnText_;
    OpacityTransition* transition_;
};

}  // namespace varomint
