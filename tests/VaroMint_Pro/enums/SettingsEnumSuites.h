#pragma once

// The checks every settings enumeration passes, instantiated per group of enumerations in
// the *SettingsEnumTest.cpp files (split so the groups compile in parallel).
#include "EnumTables.h"
#include "EnumTestSupport.h"

#include "VaroMint_Pro/settings/SettingsEnumJson.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QList>

#include <gtest/gtest.h>

using platform::Value;

namespace enums_test {

template <typename E>
QString rawOf(const EnumRow<E>& row) {
    return QString::fromUtf8(row.raw);
}

// What a key of the enumeration stores for a case: the raw value, or its JSON text.
template <typename E>
Value storedFormOf(const EnumRow<E>& row) {
    return EnumTable<E>::form == EnumForm::json ? Value(quoted(rawOf(row))) : Value(rawOf(row));
}

// The same raw value in the form the enumeration does not use.
template <typename E>
Value otherFormOf(const EnumRow<E>& row) {
    return EnumTable<E>::form == EnumForm::json ? Value(rawOf(row)) : Value(quoted(rawOf(row)));
}

template <typename E>
class SettingsEnumTest : public ::testing::Test, protected SettingsFixture {
protected:
    using Table = EnumTable<E>;
    const varomint::Key<E> key{QString::fromUtf8(Table::key), Table::defaultCase};
};
TYPED_TEST_SUITE_P(SettingsEnumTest);

TYPED_TEST_P(SettingsEnumTest, CasesAreTheRawValuesInDeclarationOrder) {
    using Cases = EnumTable<TypeParam>;
    QList<QString> raws;
    QList<TypeParam> values;
    for (const auto& c : varomint::allCases<TypeParam>()) {
        raws.push_back(QString(c.raw));
        values.push_back(c.value);
    }
    QList<QString> expectedRaws;
    QList<TypeParam> expectedValues;
    for (const auto& row : Cases::rows) {
        expectedRaws.push_back(rawOf(row));
        expectedValues.push_back(row.value);
    }
    EXPECT_EQ(raws, expectedRaws);
    EXPECT_EQ(values, expectedValues);
    for (const auto& row : Cases::rows) EXPECT_EQ(QString(varomint::toRaw(row.value)), rawOf(row));
}

TYPED_TEST_P(SettingsEnumTest, FromRawMatchesExactlyAndCaseSensitively) {
    for (const auto& row : EnumTable<TypeParam>::rows) {
        const QString raw = rawOf(row);
        SCOPED_TRACE(raw.toStdString());
        EXPECT_EQ(varomint::fromRaw<TypeParam>(raw), row.value);

        QString capitalised = raw;
        capitalised[0] = capitalised[0].toUpper();
        for (const QString& other : {capitalised, raw.toUpper(), raw + u' ', u' ' + raw, quoted(raw), raw.chopped(1)})
            EXPECT_EQ(varomint::fromRaw<TypeParam>(other), std::nullopt) << other.toStdString();
    }
    EXPECT_EQ(varomint::fromRaw<TypeParam>(u""), std::nullopt);
}

TYPED_TEST_P(SettingsEnumTest, KeyStoresEachCaseInItsFormAndReadsItBack) {
    for (const auto& row : EnumTable<TypeParam>::rows) {
        SCOPED_TRACE(row.raw);
        this->defaults.set(this->key, row.value);
        EXPECT_EQ(this->domain.persistentDomain().value(this->key.name()), storedFormOf(row));
        EXPECT_EQ(this->defaults.get(this->key), row.value);
    }
}

TYPED_TEST_P(SettingsEnumTest, UnreadableEntryReadsAsTheDefaultAndStaysInPlace) {
    using Cases = EnumTable<TypeParam>;
    QList<Value> unreadable{Value(1), Value(true), Value(QStringLiteral("unknownCase")), Value(QStringLiteral("\"unknownCase\""))};
    for (const auto& row : Cases::rows) {
        if (row.value == Cases::defaultCase) continue;
        unreadable.push_back(otherFormOf(row));
        QString capitalised = rawOf(row);
        capitalised[0] = capitalised[0].toUpper();
        unreadable.push_back(Cases::form == EnumForm::json ? Value(quoted(capitalised)) : Value(capitalised));
    }
    for (const Value& entry : unreadable) {
        SCOPED_TRACE(entry.debugText().toStdString());
        this->domain.set(this->key.name(), entry);
        EXPECT_EQ(this->defaults.get(this->key), Cases::defaultCase);
        EXPECT_EQ(this->domain.persistentDomain().value(this->key.name()), entry);
    }
}

template <typename E>
class TitledSettingsEnumTest : public ::testing::Test, protected SettingsFixture {};
TYPED_TEST_SUITE_P(TitledSettingsEnumTest);

TYPED_TEST_P(TitledSettingsEnumTest, DisplayNameIsTheEnglishTitleWithoutATranslation) {
    for (const auto& row : EnumTable<TypeParam>::rows)
        EXPECT_EQ(displayName(row.value), QString::fromUtf8(row.title)) << row.raw;
}

TYPED_TEST_P(TitledSettingsEnumTest, DisplayNameLooksUpTheTitleWithItsCommentEachTime) {
    const QString comment = QString::fromUtf8(EnumTable<TypeParam>::titleComment);
    for (const auto& row : EnumTable<TypeParam>::rows) {
        SCOPED_TRACE(row.raw);
        const QString english = QString::fromUtf8(row.title);
        this->sim.localizer().setTranslation(english, QStringLiteral("«") + english + QStringLiteral("»"), QStringLiteral("Some other comment"));
        EXPECT_EQ(displayName(row.value), english);

        this->sim.localizer().setTranslation(english, QStringLiteral("[") + english + QStringLiteral("]"), comment);
        EXPECT_EQ(displayName(row.value), QStringLiteral("[") + english + QStringLiteral("]"));
        this->sim.localizer().setTranslation(english, QStringLiteral("{") + english + QStringLiteral("}"), comment);
        EXPECT_EQ(displayName(row.value), QStringLiteral("{") + english + QStringLiteral("}"));
        this->sim.localizer().clear();
    }
}

template <typename E>
class SelfCodingSettingsEnumTest : public ::testing::Test {};
TYPED_TEST_SUITE_P(SelfCodingSettingsEnumTest);

TYPED_TEST_P(SelfCodingSettingsEnumTest, CodesItselfAsOneStringHoldingItsRawValue) {
    for (const auto& row : EnumTable<TypeParam>::rows) {
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(varomint::toJsonValue(row.value), Value(rawOf(row)));
        EXPECT_EQ(varomint::fromJsonValue<TypeParam>(Value(rawOf(row))), row.value);
        EXPECT_EQ(varomint::fromJsonValue<TypeParam>(Value(quoted(rawOf(row)))), std::nullopt);
    }
    for (const Value& other : {Value(QStringLiteral("unknownCase")), Value(0), Value(), Value(platform::ValueList{})})
        EXPECT_EQ(varomint::fromJsonValue<TypeParam>(other), std::nullopt) << other.debugText().toStdString();
}

REGISTER_TYPED_TEST_SUITE_P(SettingsEnumTest, CasesAreTheRawValuesInDeclarationOrder, FromRawMatchesExactlyAndCaseSensitively, KeyStoresEachCaseInItsFormAndReadsItBack, UnreadableEntryReadsAsTheDefaultAndStaysInPlace);
REGISTER_TYPED_TEST_SUITE_P(TitledSettingsEnumTest, DisplayNameIsTheEnglishTitleWithoutATranslation, DisplayNameLooksUpTheTitleWithItsCommentEachTime);
REGISTER_TYPED_TEST_SUITE_P(SelfCodingSettingsEnumTest, CodesItselfAsOneStringHoldingItsRawValue);

}  // namespace enums_test
