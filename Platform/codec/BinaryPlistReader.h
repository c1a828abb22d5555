#pragma once

#include "Platform/codec/ValueBudget.h"
#include "Platform/core/Error.h"
#include "Platform/core/Value.h"

#include <QByteArrayView>
#include <QHash>

namespace platform::plist {

// Reads a binary property list ("bplist00") straight into Values. An object that several
// containers refer to is decoded once and shared (Values, strings and data share their
// contents), yet each reference is charged to the budget with all it holds, so small input
// that expands to a huge tree is refused; a cycle is refused by the depth limit.
class BinaryPlistReader {
public:
    explicit BinaryPlistReader(QByteArrayView data);

    [[nodiscard]] Result<Value> read();

private:
    struct Span {
        quint64 start = 0;
        quint64 count = 0;
    };

    // A decoded object and what each reference to it charges.
    struct Built {
        Value value;
        qint64 values = 0;  // itself and every value it holds
        qint64 bytes = 0;   // the text and data among them
        int height = 0;     // the containers nested in it, itself included
    };

    [[nodiscard]] Result<Built> object(quint64 index, int depth);
    [[nodiscard]] Result<Built> decode(quint64 index, int depth);
    [[nodiscard]] Result<void> charge(qint64 values, qint64 bytes);
    [[nodiscard]] Result<Value> scalar(uchar marker, quint64 at);
    [[nodiscard]] Result<Span> countedSpan(uchar marker, quint64 at, quint64 unitBytes) const;
    [[nodiscard]] Result<Built> key(quint64 index, int depth);
    [[nodiscard]] Result<QString> text(uchar marker, quint64 at) const;
    [[nodiscard]] Result<quint64> offsetOf(quint64 index) const;
    quint64 reference(quint64 at) const { return readBigEndian(at, refSize_); }
    quint64 readBigEndian(quint64 pos, int bytes) const;

    QByteArrayView data_;
    codec::ValueBudget budget_;
    QHash<quint64, Built> built_;  // by object index, once decoded
    quint64 objectsEnd_ = 0;  // where the offset table begins; no object reaches past it
    int offsetSize_ = 0;
    int refSize_ = 0;
    quint64 objectCount_ = 0;
    quint64 top_ = 0;
    quint64 tableOffset_ = 0;
};

}  // namespace platform::plist
