#pragma once

#include "Platform/codec/ValuesBuiltMeter.h"

#include <QtGlobal>

#include <algorithm>

namespace platform::codec {

// What one parse may build: at most kMaxValues values, and at most kValuesPerInputByte for each
// byte of input, so the work of any input stays proportional to its size; and text and data of
// at most kBytesPerInputByte bytes (in memory) for each byte of input, or kMinBytes for a small
// one. A reader that shares an object among its references charges it for each of them: whoever
// walks, compares or writes the result meets every copy. Our writer shares only equal strings
// and data, and the settings it writes hold far fewer values than bytes, so they stay far below.
class ValueBudget {
public:
    static constexpr qint64 kMaxValues = 1'000'000;
    static constexpr qint64 kValuesPerInputByte = 64;
    static constexpr qint64 kMinBytes = 16 * 1024 * 1024;
    static constexpr qint64 kBytesPerInputByte = 8;

    explicit ValueBudget(qint64 inputBytes)
        : limit_(std::min(kMaxValues, std::max<qint64>(1, inputBytes) * kValuesPerInputByte)),
          byteLimit_(std::max(kMinBytes, inputBytes * kBytesPerInputByte)) {}
    ~ValueBudget() { ValuesBuiltMeter::record(built_); }
    ValueBudget(const ValueBudget&) = delete;
    ValueBudget& operator=(const ValueBudget&) = delete;

    // Accounts for `values` more values; false once the budget is spent.
    bool take(qint64 values = 1) { return spend(built_, values, limit_); }
    // Accounts for `bytes` more bytes of text or data; false once they pass the limit.
    bool takeBytes(qint64 bytes) { return spend(bytes_, bytes, byteLimit_); }
    qint64 limit() const { return limit_; }
    qint64 byteLimit() const { return byteLimit_; }

private:
    // Stops counting just past the limit, so a refused parse reports no more than it did.
    static bool spend(qint64& spent, qint64 amount, qint64 limit) {
        spent = std::min(spent + amount, limit + 1);
        return spent <= limit;
    }

    const qint64 limit_;
    const qint64 byteLimit_;
    qint64 built_ = 0;
    qint64 bytes_ = 0;
};

}  // namespace platform::codec
