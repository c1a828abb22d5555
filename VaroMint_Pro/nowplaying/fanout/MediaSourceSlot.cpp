#include "VaroMint_Pro/nowplaying/fanout/MediaSourceSlot.h"

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <algorithm>

namespace varomint {

namespace {

// A chosen application's name is stored with the source; a desktop entry may name itself at
// any length, so the stored text is kept to what a label can show.
constexpr qsizetype kMaxSourceNameLength = 256;

bool sameSource(const MediaSourceApplication& a, const MediaSourceApplication& b) {
    return a.bundleIdentifier == b.bundleIdentifier;
}

}  // namespace

QString MediaSourceSlot::id() const {
    if (const MediaSourceApplication* app = application()) return QStringLiteral("source-") + app->bundleIdentifier;
    return QStringLiteral("empty-") + QString::number(std::get<int>(value_));
}

std::optional<int> MediaSourceSlot::emptyIndex() const {
    if (const int* index = std::get_if<int>(&value_)) return *index;
    return std::nullopt;
}

namespace mediasources {

QList<MediaSourceApplication> installed(const QList<MediaSourceApplication>& stored, const ApplicationLocator& locate) {
    QList<MediaSourceApplication> found;
    for (const MediaSourceApplication& source : stored)
        if (locate && locate(source.bundleIdentifier)) found.push_back(source);
    return normalizedMediaSources(found);
}

std::vector<MediaSourceSlot> slotsFor(const QList<MediaSourceApplication>& installed) {
    std::vector<MediaSourceSlot> result;
    for (const MediaSourceApplication& source : installed) {
        if (int(result.size()) == kMediaSourceSlotCount) break;
        result.push_back(MediaSourceSlot::source(source));
    }
    for (int index = 0; int(result.size()) < kMediaSourceSlotCount; ++index) result.push_back(MediaSourceSlot::empty(index));
    return result;
}

std::optional<MediaSourceApplication> chosenSource(const std::optional<DockItem>& chosen) {
    if (!chosen) return std::nullopt;
    const DockItem::App* app = chosen->as<DockItem::App>();
    if (!app || app->bundleIdentifier.isEmpty()) return std::nullopt;
    return MediaSourceApplication{app->bundleIdentifier, app->name.left(kMaxSourceNameLength)};
}

QList<MediaSourceApplication> adding(const QList<MediaSourceApplication>& installed, const MediaSourceApplication& added) {
    QList<MediaSourceApplication> list = installed;
    list.push_back(added);
    return normalizedMediaSources(list);
}

QList<MediaSourceApplication> changing(const QList<MediaSourceApplication>& installed, const MediaSourceApplication& old,
                                       const MediaSourceApplication& replacement) {
    QList<MediaSourceApplication> list = installed;
    const auto found = std::find_if(list.cbegin(), list.cend(), [&](const auto& s) { return sameSource(s, old); });
    const qsizetype place = found - list.cbegin();
    list.removeIf([&](const MediaSourceApplication& s) { return sameSource(s, old) || sameSource(s, replacement); });
    list.insert(std::min(place, list.size()), replacement);
    return normalizedMediaSources(list);
}

QList<MediaSourceApplication> removing(const QList<MediaSourceApplication>& installed, const MediaSourceApplication& old) {
    QList<MediaSourceApplication> list = installed;
    list.removeIf([&](const MediaSourceApplication& s) { return sameSource(s, old); });
    return normalizedMediaSources(list);
}

}  // namespace mediasources

}  // namespace varomint
