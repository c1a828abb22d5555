#include "VaroMint_Pro/previews/AXAttributeReaders.h"

#include "Platform/ax/AX.h"
#include "Platform/core/Platform.h"

namespace varomint {

std::optional<platform::AXValue> copyAXValue(const platform::AXElement& element, const QString& attribute) {
    auto value = platform::Platform::current().ax().copyAttributeValue(element, attribute);
    if (!value) return std::nullopt;
    return std::move(*value);
}

std::optional<QList<platform::AXElement>> copyAXElementsAttribute(const platform::AXElement& element,
                                                                  const QString& attribute) {
    const auto value = copyAXValue(element, attribute);
    return value ? value->toElements() : std::nullopt;
}

std::optional<QString> copyAXStringAttribute(const platform::AXElement& element, const QString& attribute) {
    const auto value = copyAXValue(element, attribute);
    return value ? value->toString() : std::nullopt;
}

std::optional<quint64> copyAXNumberAttribute(const platform::AXElement& element, const QString& attribute) {
    const auto value = copyAXValue(element, attribute);
    if (!value) return std::nullopt;
    const auto number = value->toInteger();
    if (!number || *number < 0) return std::nullopt;
    return quint64(*number);
}

std::optional<bool> copyAXBoolAttribute(const platform::AXElement& element, const QString& attribute) {
    const auto value = copyAXValue(element, attribute);
    return value ? value->toBool() : std::nullopt;
}

std::optional<QStringList> copyAXStringsAttribute(const platform::AXElement& element, const QString& attribute) {
    const auto text = copyAXStringAttribute(element, attribute);
    if (!text) return std::nullopt;
    return text->split(u' ', Qt::SkipEmptyParts);
}

}  // namespace varomint
