#pragma once

#include <QtGlobal>

#include <optional>

namespace varomint {

// What a chosen preview stands for: a window id, or the negated process id of an application
// without windows. An id that is neither (zero, a window id beyond 32 bits, a negative id whose
// negation is no process id) is refused, never narrowed into something else.
struct PreviewSelectionTarget {
    std::optional<quint32> windowID;
    std::optional<qint32> pid;

    static std::optional<PreviewSelectionTarget> fromPreviewId(qint64 id);

    bool operator==(const PreviewSelectionTarget&) const = default;
};

}  // namespace varomint
