#pragma once

#include "Platform/codec/ValueBudget.h"
#include "Platform/core/Error.h"
#include "Platform/core/Value.h"

#include <QByteArrayView>

namespace platform::plist {

// Reads a binary property list ("bplist00") straight into Values. Objects that several
// containers share are built once per reference, within the budget, so small input that
// expands to a huge tree is refused after bounded work; a cycle is refused by the depth limit.
class BinaryPlistReader {
public:
    explicit BinaryPlistReader(QByteArrayView data);

    Result<Value> read();

private:
    struct Span {
        quint64 start = 0;
        quint64 count = 0;
    };

    Result<Value> object(quint64 index, int depth);
    Result<Value> scalar(uchar marker, quint64 at);
    Result<Span> countedSpan(uchar marker, quint64 at, quint64 unitBytes) const;
    Result<QString> key(quint64 index);
    Result<QString> text(uchar marker, quint64 at) const;
    Result<quint64> offsetOf(quint64 index) const;
    quint64 reference(quint64 at) const { return readBigEndian(at, refSize_); }
    quint64 readBigEndian(quint64 pos, int bytes) const;

    QByteArrayView data_;
    codec::ValueBudget budget_;
    quint64 objectsEnd_ = 0;  // where the offset table begins; no object reaches past it
    int offsetSize_ = 0;
    int refSize_ = 0;
    quint64 objectCount_ = 0;
    quint64 top_ = 0;
    quint64 tableOffset_ = 0;
};

}  // namespace platform::plist
