#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace varomint {

// Finds the installed application with a bundle identifier, answering its bundle URL, as the
// shared workspace does.
using ApplicationLocator = std::function<std::optional<QUrl>(const QString& bundleIdentifier)>;

// The locator the program itself uses.
const ApplicationLocator& systemApplicationLocator();

}  // namespace varomint
