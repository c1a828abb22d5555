#pragma once

#include "Platform/core/Value.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/settings/AnySettingsKey.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace catalogue_test {

struct KeyRow {
    const varomint::AnySettingsKey& key;
    const char* name;
    platform::Value registered;  // invalid: nothing is registered
};

// A settings store over a fresh domain, as on a first launch.
class KeysFixture : public ::testing::Test {
protected:
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};

    // Each key is named as listed, lives in the standard suite, holds nothing before its first
    // use and then registers its default's stored form; registering never writes a value.
    void expectEachKeyRegistersItsDefault(const std::vector<KeyRow>& rows) {
        for (const KeyRow& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.key.name(), QString::fromUtf8(row.name));
            EXPECT_TRUE(row.key.suite().isEmpty());
            EXPECT_FALSE(domain.object(row.key.name()).isValid());
            defaults.ensureRegistered(row.key);
            EXPECT_EQ(domain.registeredValue(row.key.name()), row.registered)
                << domain.registeredValue(row.key.name()).debugText().toStdString();
        }
        EXPECT_TRUE(domain.persistentDomain().isEmpty());
    }
};

}  // namespace catalogue_test
