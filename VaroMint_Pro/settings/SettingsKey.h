#pragma once

#include "VaroMint_Pro/settings/AnySettingsKey.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <QString>

#include <utility>

namespace varomint {

// One setting: the entry's name, its suite and its default. The default is captured when the
// key is created (a computed default is computed once, by the caller, before that) and handed
// out unchanged on every read that needs it. Keys are immutable; reads and writes go through
// Defaults, which registers the default on the key's first use in its domain.
template <StoredValue T>
class SettingsKey final : public AnySettingsKey {
public:
    using ValueType = T;

    SettingsKey(QString name, T defaultValue, QString suite = {})
        : AnySettingsKey(std::move(name), std::move(suite)), default_(std::move(defaultValue)) {}

    const T& defaultValue() const { return default_; }

    platform::Value registrationValue() const override { return StoredForm<T>::encode(default_); }

private:
    const T default_;
};

template <StoredValue T>
using Key = SettingsKey<T>;

}  // namespace varomint
