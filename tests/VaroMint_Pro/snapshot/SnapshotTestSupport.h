#pragma once

#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QSet>
#include <QString>

#include <functional>
#include <mutex>
#include <ostream>
#include <type_traits>

namespace snapshot_test {

// A defaults domain that remembers which entries were read.
class RecordingDomain final : public platform::InMemoryDefaultsDomain {
public:
    RecordingDomain() : InMemoryDefaultsDomain("com.varomintpro.VaroMintPro") {}

    platform::Value object(const QString& key) const override {
        {
            std::lock_guard lock(mutex_);
            read_.insert(key);
        }
        return InMemoryDefaultsDomain::object(key);
    }
    QSet<QString> readKeys() const {
        std::lock_guard lock(mutex_);
        return read_;
    }

private:
    mutable std::mutex mutex_;
    mutable QSet<QString> read_;
};

// A fresh, empty settings store.
struct Store {
    RecordingDomain domain;
    varomint::Defaults defaults{domain};
};

// One row of a field table: a record's field, the key it copies (by its literal name), the
// value it has when nothing is stored and a different value to store.
template <typename Record>
struct FieldCase {
    const char* key;
    std::function<bool(const Record&)> holdsDefault;
    std::function<void(const varomint::Defaults&)> storeOther;
    std::function<bool(const Record&)> holdsOther;
};

// The row of the field `read` gives.
template <typename Record, typename T>
FieldCase<Record> fieldRead(const char* key, std::function<T(const Record&)> read, T defaultValue, T other) {
    return {key, [read, defaultValue](const Record& r) { return read(r) == defaultValue; },
            [key, other](const varomint::Defaults& store) {
                // A key of the same name and type writes the entry the catalogue key reads.
                const varomint::Key<T> sameEntry{QString::fromLatin1(key), other};
                store.set(sameEntry, other);
            },
            [read, other](const Record& r) { return read(r) == other; }};
}

template <typename Record, typename T>
FieldCase<Record> field(const char* key, T Record::*member, std::type_identity_t<T> defaultValue,
                        std::type_identity_t<T> other) {
    return fieldRead<Record, T>(key, [member](const Record& r) { return r.*member; }, defaultValue, other);
}

// A field of one of the record's parts.
template <typename Record, typename Part, typename T>
FieldCase<Record> field(const char* key, Part Record::*part, T Part::*member, std::type_identity_t<T> defaultValue,
                        std::type_identity_t<T> other) {
    return fieldRead<Record, T>(key, [part, member](const Record& r) { return r.*part.*member; }, defaultValue, other);
}

template <typename Record>
void PrintTo(const FieldCase<Record>& row, std::ostream* os) {
    *os << row.key;
}

}  // namespace snapshot_test
