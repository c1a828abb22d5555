#pragma once

#include <QHashFunctions>
#include <QUuid>

#include <functional>

namespace varomint {

// Why a dock's magnification is paused; a popover reason carries its token. Hashable.
struct MagnificationPauseReason {
    enum class Kind {
        popover,
        dragReorder,
        fileDrag,
        expansionGesture,
        expansionAnimation,
        fileTrayOpen,
        autoHideSlide,
        structuralSlide,
        scroll,
    };

    Kind kind = Kind::scroll;
    QUuid popoverToken;  // null unless `popover`

    static MagnificationPauseReason popover(const QUuid& token) { return {Kind::popover, token}; }
    static MagnificationPauseReason of(Kind kind) { return {kind, {}}; }

    bool operator==(const MagnificationPauseReason&) const = default;
};

inline size_t qHash(const MagnificationPauseReason& reason, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(reason.kind), reason.popoverToken);
}

}  // namespace varomint

template <>
struct std::hash<varomint::MagnificationPauseReason> {
    size_t operator()(const varomint::MagnificationPauseReason& reason) const noexcept {
        return varomint::qHash(reason);
    }
};
