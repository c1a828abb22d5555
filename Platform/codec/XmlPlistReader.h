#pragma once

#include "Platform/codec/ValueBudget.h"
#include "Platform/core/Error.h"
#include "Platform/core/Value.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace platform::plist {

// Reads an XML property list straight into Values. The document must be well-formed XML with
// one <plist> root holding one value; entity declarations are refused, so text never expands
// beyond the input.
class XmlPlistReader {
public:
    explicit XmlPlistReader(const QByteArray& data);

    [[nodiscard]] Result<Value> read();

private:
    [[nodiscard]] Result<Value> element(int depth);
    [[nodiscard]] Result<Value> leaf();
    [[nodiscard]] Result<QString> elementText();
    // Moves to the next start or end element; false at a parse error or stray text.
    bool nextElement();

    QXmlStreamReader reader_;
    codec::ValueBudget budget_;
};

}  // namespace platform::plist
