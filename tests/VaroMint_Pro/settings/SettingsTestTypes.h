#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>

// Small stand-ins for the catalogue's enumerations and records.
namespace settings_test {

enum class Side { left, bottom, right };  // stored in raw-value form
VAROMINT_SETTINGS_ENUM(Side, rawValue, left, bottom, right);

enum class Edge { left, bottom, right };  // stored in JSON form
VAROMINT_SETTINGS_ENUM(Edge, json, left, bottom, right);

// A JSON-form enumeration with a lenient decoding of its own.
enum class PageKind { fileTray, runningApps };
VAROMINT_SETTINGS_ENUM(PageKind, json, fileTray, runningApps);
inline std::optional<PageKind> decodeSettingsJson(std::type_identity<PageKind>, QStringView raw) {
    if (raw == u"runningApps" || raw == u"dockSet") return PageKind::runningApps;
    return PageKind::fileTray;
}

// A raw value that is not the case name ("auto" cannot name a case here).
enum class Scheme { light, dark, automatic };
struct SchemeSettingsTraits {
    static constexpr varomint::EnumForm form = varomint::EnumForm::rawValue;
    static constexpr std::array<varomint::EnumCase<Scheme>, 3> cases{{
        {Scheme::light, QLatin1StringView("light")},
        {Scheme::dark, QLatin1StringView("dark")},
        {Scheme::automatic, QLatin1StringView("app")},
    }};
};
constexpr SchemeSettingsTraits settingsEnumTraits(Scheme) { return {}; }

struct Swatch {
    QString name;
    double opacity = 1;
    qint64 order = 0;

    bool operator==(const Swatch&) const = default;

    platform::Value toJson() const {
        return platform::ValueMap{{"order", order}, {"name", name}, {"opacity", opacity}};
    }
    static std::optional<Swatch> fromJson(const platform::Value& json) {
        const std::optional<QString> name = json["name"].toString();
        const std::optional<double> opacity = json["opacity"].toDouble();
        const std::optional<qint64> order = json["order"].toInteger();
        if (!name || !opacity || !order) return std::nullopt;
        return Swatch{*name, *opacity, *order};
    }
};

template <typename E>
std::string_view rawText(E value) {
    const QLatin1StringView raw = varomint::toRaw(value);
    return {raw.data(), std::size_t(raw.size())};
}

inline std::ostream& operator<<(std::ostream& os, const Swatch& s) {
    return os << "Swatch{" << s.name.toStdString() << ", " << s.opacity << ", " << s.order << "}";
}
inline std::ostream& operator<<(std::ostream& os, Side v) { return os << rawText(v); }
inline std::ostream& operator<<(std::ostream& os, Edge v) { return os << rawText(v); }
inline std::ostream& operator<<(std::ostream& os, PageKind v) { return os << rawText(v); }
inline std::ostream& operator<<(std::ostream& os, Scheme v) { return os << rawText(v); }

}  // namespace settings_test

namespace platform {
inline void PrintTo(const Value& value, std::ostream* os) { *os << value.debugText().toStdString(); }
}  // namespace platform

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
