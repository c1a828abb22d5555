#include "VaroMint_Pro/settingsvalues/CodableColor.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <QColor>

namespace varomint {

namespace {

constexpr QLatin1StringView kRedKey{"red"};
constexpr QLatin1StringView kGreenKey{"green"};
constexpr QLatin1StringView kBlueKey{"blue"};

JsonDecoded<double> component(const platform::Value& json, QLatin1StringView key) {
    JsonDecoded<platform::Value> value = jsonFields::member(json, key);
    if (!value) return std::unexpected(value.error());
    JsonDecoded<double> number = jsonFields::number(*value);
    if (!number) return std::unexpected(std::move(number.error()).under(QString(key)));
    return number;
}

}  // namespace

CodableColor CodableColor::fromColor(const QColor& color) {
    // Extended sRGB keeps components outside 0...1, which a plain conversion would clamp.
    const QColor srgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    const QColor& source = srgb.isValid() ? srgb : color;
    return {source.redF(), source.greenF(), source.blueF()};
}

QColor CodableColor::color() const { return QColor::fromRgbF(float(red), float(green), float(blue), 1.0f); }

platform::Value CodableColor::toJson() const {
    return platform::ValueMap{{QString(kRedKey), red}, {QString(kGreenKey), green}, {QString(kBlueKey), blue}};
}

JsonDecoded<CodableColor> CodableColor::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<double> red = component(json, kRedKey);
    if (!red) return std::unexpected(red.error());
    JsonDecoded<double> green = component(json, kGreenKey);
    if (!green) return std::unexpected(green.error());
    JsonDecoded<double> blue = component(json, kBlueKey);
    if (!blue) return std::unexpected(blue.error());
    return CodableColor{*red, *green, *blue};
}

std::optional<CodableColor> CodableColor::fromJson(const platform::Value& json) {
    JsonDecoded<CodableColor> color = decode(json);
    if (!color) return std::nullopt;
    return *color;
}

}  // namespace varomint

std::size_t std::hash<varomint::CodableColor>::operator()(const varomint::CodableColor& color) const noexcept {
    // Adding +0 turns -0 into +0, so that equal colours hash alike.
    const std::hash<double> hashDouble;
    std::size_t seed = hashDouble(color.red + 0.0);
    for (const double c : {color.green, color.blue})
        seed ^= hashDouble(c + 0.0) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}
