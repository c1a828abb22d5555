#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/AXValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One read of one attribute of an accessibility element: no value when the call reports any
// error or the value is of another kind. They never throw or log.
namespace varomint {

std::optional<platform::AXValue> copyAXValue(const platform::AXElement& element, const QString& attribute);
std::optional<QList<platform::AXElement>> copyAXElementsAttribute(const platform::AXElement& element,
                                                                  const QString& attribute);
std::optional<QString> copyAXStringAttribute(const platform::AXElement& element, const QString& attribute);
std::optional<quint64> copyAXNumberAttribute(const platform::AXElement& element, const QString& attribute);
std::optional<bool> copyAXBoolAttribute(const platform::AXElement& element, const QString& attribute);
// A list of strings; a single string value counts as its blank-separated words.
std::optional<QStringList> copyAXStringsAttribute(const platform::AXElement& element, const QString& attribute);

}  // namespace varomint
