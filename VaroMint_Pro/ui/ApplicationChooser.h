#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace varomint {

// The system's open panel for applications, starting where they are installed, several allowed:
// `chosen` receives the bundle identifiers of the chosen applications in their order, those
// without one left out; none when the panel is cancelled. The call waits for the answer, on a
// sheet of the settings window when one is open. [main]
void chooseApplicationBundleIdentifiers(const QString& message, const QString& prompt,
                                        std::function<void(const QList<QString>& bundleIdentifiers)> chosen);

}  // namespace varomint
