#include "Platform/codec/ValuesBuiltMeter.h"

namespace platform::codec {

namespace {
thread_local ValuesBuiltMeter* current = nullptr;
}  // namespace

ValuesBuiltMeter::ValuesBuiltMeter() : outer_(current) { current = this; }

ValuesBuiltMeter::~ValuesBuiltMeter() {
    current = outer_;
    if (outer_) outer_->count_ += count_;
}

void ValuesBuiltMeter::record(qint64 values) {
    if (current) current->count_ += values;
}

}  // namespace platform::codec
