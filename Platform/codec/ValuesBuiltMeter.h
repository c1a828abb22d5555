#pragma once

#include <QtGlobal>

namespace platform::codec {

// Counts the values the codecs build on this thread while the meter lives, refused input
// included: a caller's view of how much work a parse took, independent of time. Meters nest;
// an inner one passes its count on to the outer one when it ends.
class ValuesBuiltMeter {
public:
    ValuesBuiltMeter();
    ~ValuesBuiltMeter();
    ValuesBuiltMeter(const ValuesBuiltMeter&) = delete;
    ValuesBuiltMeter& operator=(const ValuesBuiltMeter&) = delete;

    qint64 count() const { return count_; }

    // Called by a codec when it has built `values` values; nothing happens without a meter.
    static void record(qint64 values);

private:
    ValuesBuiltMeter* outer_ = nullptr;
    qint64 count_ = 0;
};

}  // namespace platform::codec
