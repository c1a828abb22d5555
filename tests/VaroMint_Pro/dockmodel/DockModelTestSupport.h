#pragma once

#include "Platform/codec/Json.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace dockmodel_test {

// The JSON value of a hand-written text; a text that does not parse fails the test.
inline platform::Value json(const char* text) {
    platform::Result<platform::Value> value = platform::json::parse(text);
    EXPECT_TRUE(value.has_value()) << "fixture does not parse: " << text;
    return value ? *value : platform::Value();
}

// Sorted-key JSON text, as settings store it.
inline QString text(const platform::Value& value) {
    platform::Result<QByteArray> written = platform::json::write(value);
    EXPECT_TRUE(written.has_value());
    return written ? QString::fromUtf8(*written) : QString();
}

inline varomint::DockItem app(const char* bundleIdentifier, const char* name = "App") {
    return varomint::DockItem::App{bundleIdentifier, name, std::nullopt, std::nullopt};
}
inline varomint::DockItem leadingBoundary() { return varomint::DockItem::ZoneBoundary{varomint::DockZoneEdge::leading}; }
inline varomint::DockItem trailingBoundary() { return varomint::DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing}; }

}  // namespace dockmodel_test

namespace varomint {
inline void PrintTo(const DockItem& item, std::ostream* os) { *os << dockmodel_test::text(item.toJson()).toStdString(); }
inline void PrintTo(const DockConfiguration& c, std::ostream* os) { *os << dockmodel_test::text(c.toJson()).toStdString(); }
inline void PrintTo(const CodableColor& c, std::ostream* os) {
    *os << "CodableColor{" << c.red << ", " << c.green << ", " << c.blue << "}";
}
inline void PrintTo(const DockProfile& p, std::ostream* os) {
    const platform::Result<QByteArray> written = platform::json::write(p.toJson());
    *os << (written ? written->toStdString() : std::string("<unwritable profile>"));
}
}  // namespace varomint

namespace platform {
inline void PrintTo(const Value& value, std::ostream* os) { *os << value.debugText().toStdString(); }
}  // namespace platform
