#pragma once

#include "Platform/codec/ValuesBuiltMeter.h"

#include <QtGlobal>

#include <algorithm>

namespace platform::codec {

// The values one parse may build: at most kMaxValues, and at most kValuesPerInputByte for each
// byte of input, so the work of any input stays proportional to its size. Files we write hold
// far fewer values than bytes, so they never reach it.
class ValueBudget {
public:
    static constexpr qint64 kMaxValues = 1'000'000;
    static constexpr qint64 kValuesPerInputByte = 64;

    explicit ValueBudget(qint64 inputBytes)
        : limit_(std::min(kMaxValues, std::max<qint64>(1, inputBytes) * kValuesPerInputByte)) {}
    ~ValueBudget() { ValuesBuiltMeter::record(built_); }
    ValueBudget(const ValueBudget&) = delete;
    ValueBudget& operator=(const ValueBudget&) = delete;

    // Accounts for one more value; false once the budget is spent.
    bool take() { return ++built_ <= limit_; }
    qint64 limit() const { return limit_; }

private:
    const qint64 limit_;
    qint64 built_ = 0;
};

}  // namespace platform::codec
