#pragma once

#include "VaroMint_Pro/previews/stats/InlineLabel.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include <QString>

#include <optional>

namespace varomint {

// "CPU 12%  RAM 500 MB": how busy an application is. Takes no space when disabled or without
// figures.
class ProcessStatsInlineText : public InlineLabel {
    Q_OBJECT

public:
    ProcessStatsInlineText(bool isEnabled, std::optional<ProcessStats> stats, QWidget* parent = nullptr);

    void setContent(bool isEnabled, std::optional<ProcessStats> stats);
    using InlineLabel::text;

    // The label's text; none when nothing is drawn.
    static std::optional<QString> text(bool isEnabled, const std::optional<ProcessStats>& stats);
    // "CPU 12%", capped at 999.
    static QString cpuPart(double cpuPercent);
    // "RAM 500 MB" below 1024 MiB, else "RAM 1.0 GB".
    static QString memoryPart(qint64 memoryBytes);
};

}  // namespace varomint
