#pragma once

#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace varomint {

class DockItem;

// One place of the media source fan: an installed source, or a free place numbered from 0
// among the free places. A value.
class MediaSourceSlot {
public:
    static MediaSourceSlot source(MediaSourceApplication application) { return MediaSourceSlot(std::move(application)); }
    static MediaSourceSlot empty(int index) { return MediaSourceSlot(index); }

    // "source-" and the bundle identifier, or "empty-" and the index.
    QString id() const;
    const MediaSourceApplication* application() const { return std::get_if<MediaSourceApplication>(&value_); }
    std::optional<int> emptyIndex() const;

    bool operator==(const MediaSourceSlot&) const = default;

private:
    explicit MediaSourceSlot(std::variant<MediaSourceApplication, int> value) : value_(std::move(value)) {}

    std::variant<MediaSourceApplication, int> value_;
};

// The fan always has this many places.
inline constexpr int kMediaSourceSlotCount = 3;

// The edits of a widget's media source list. Each starts from the installed sources, so an edit
// also drops the stored entries whose application is gone, and each result is normalized.
namespace mediasources {

// The stored entries whose application `locate` finds, normalized.
QList<MediaSourceApplication> installed(const QList<MediaSourceApplication>& stored, const ApplicationLocator& locate);
// One source slot per installed source, then free places up to kMediaSourceSlotCount.
std::vector<MediaSourceSlot> slotsFor(const QList<MediaSourceApplication>& installed);
// The application a picker's answer stands for: an application item with a bundle identifier.
std::optional<MediaSourceApplication> chosenSource(const std::optional<DockItem>& chosen);

QList<MediaSourceApplication> adding(const QList<MediaSourceApplication>& installed, const MediaSourceApplication& added);
// `replacement` takes the place of `old` (the end when `old` is not listed); either's other
// entries go.
QList<MediaSourceApplication> changing(const QList<MediaSourceApplication>& installed,
                                       const MediaSourceApplication& old, const MediaSourceApplication& replacement);
QList<MediaSourceApplication> removing(const QList<MediaSourceApplication>& installed, const MediaSourceApplication& old);

}  // namespace mediasources

}  // namespace varomint
