#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QString>

#include <gtest/gtest.h>

#include <expected>
#include <string>

namespace scriptstatus_test {

using Kind = varomint::AutomationCommandError::Kind;

// A text a script sends and the failure it must get back.
struct RefusedText {
    QString text;
    Kind kind;
    QString message;
};

template <typename T>
void expectFailure(const std::expected<T, varomint::AutomationCommandError>& result, Kind kind, const QString& message,
                   const std::string& label) {
    ASSERT_FALSE(result.has_value()) << label << " was accepted";
    EXPECT_EQ(result.error().kind, kind) << label;
    EXPECT_EQ(result.error().message, message) << label;
}

}  // namespace scriptstatus_test
