#pragma once

#include <QtGlobal>

#include <initializer_list>

namespace quellarix {

// The flag word handed unchanged to the window server's hardware capture.
struct CaptureOptions {
    quint32 rawValue = 0;

    constexpr CaptureOptions() = default;
    constexpr explicit CaptureOptions(quint32 raw) : rawValue(raw) {}
    constexpr CaptureOptions(std::initializer_list<CaptureOptions> members) {
        for (const CaptureOptions m : members) rawValue |= m.rawValue;
    }

    static const CaptureOptions windowServerFlag11;
    static const CaptureOptions nominalQuality;
    static const CaptureOptions bestQuality;
    static const CaptureOptions windowServerFlag19;

    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr bool contains(CaptureOptions m) const { return (rawValue & m.rawValue) == m.rawValue; }
    constexpr CaptureOptions unionWith(CaptureOptions o) const { return CaptureOptions(rawValue | o.rawValue); }
    constexpr CaptureOptions intersection(CaptureOptions o) const { return CaptureOptions(rawValue & o.rawValue); }
    constexpr CaptureOptions symmetricDifference(CaptureOptions o) const { return CaptureOptions(rawValue ^ o.rawValue); }
    constexpr CaptureOptions subtracting(CaptureOptions o) const { return CaptureOptions(rawValue & ~o.rawValue); }
    constexpr bool isSubset(CaptureOptions o) const { return (rawValue & ~o.rawValue) == 0; }
    constexpr bool isSuperset(CaptureOptions o) const { return o.isSubset(*this); }
    constexpr void insert(CaptureOptions m) { rawValue |= m.rawValue; }
    constexpr void remove(CaptureOptions m) { rawValue &= ~m.rawValue; }
    constexpr void formUnion(CaptureOptions o) { rawValue |= o.rawValue; }
    constexpr void formIntersection(CaptureOptions o) { rawValue &= o.rawValue; }
    constexpr void formSymmetricDifference(CaptureOptions o) { rawValue ^= o.rawValue; }

    constexpr CaptureOptions operator|(CaptureOptions o) const { return unionWith(o); }
    constexpr CaptureOptions operator&(CaptureOptions o) const { return intersection(o); }
    constexpr CaptureOptions operator^(CaptureOptions o) const { return symmetricDifference(o); }
    constexpr bool operator==(const CaptureOptions&) const = default;
};

inline constexpr CaptureOptions CaptureOptions::windowServerFlag11(0x800u);
inline constexpr CaptureOptions CaptureOptions::nominalQuality(0x200u);
inline constexpr CaptureOptions CaptureOptions::bestQuality(0x100u);
inline constexpr CaptureOptions CaptureOptions::windowServerFlag19(0x80000u);

}  // namespace quellarix
