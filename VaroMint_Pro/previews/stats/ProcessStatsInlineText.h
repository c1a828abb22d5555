#pragma once

#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class OpacityTransition;

// "CPU 12%  RAM 500 MB" in the caption2 font and the tertiary style, one line, fading in and
// out as the figures come and go. Takes no space when disabled or without figures.
class ProcessStatsInlineText : public QWidget {
    Q_OBJECT

public:
    ProcessStatsInlineText(bool isEnabled, std::optional<ProcessStats> stats, QWidget* parent = nullptr);
    ~ProcessStatsInlineText() override;

    void setContent(bool isEnabled, std::optional<ProcessStats> stats);
    bool isShown() const { return text_.has_value(); }
    const std::optional<QString>& text() const { return text_; }

    // The label's text; none when nothing is drawn.
    static std::optional<QString> text(bool isEnabled, const std::optional<ProcessStats>& stats);
    // "CPU 12%", capped at 999.
    static QString cpuPart(double cpuPercent);
    // "RAM 500 MB" below 1024 MiB, else "RAM 1.0 GB".
    static QString memoryPart(qint64 memoryBytes);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> text_;
    // The text being faded out after the figures went away.
    QString drawnText_;
    OpacityTransition* transition_;
};

}  // namespace varomint
