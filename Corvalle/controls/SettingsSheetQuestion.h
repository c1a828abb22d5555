#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace corvalle {

// Asks in a warning alert sheet on `host`'s window and returns the response (1000 for the
// first button). Button titles are shown as given.
int askInSheet(QWidget& host, const QString& title, const QString& message, const QStringList& buttons);

// The library's own fixed button titles, looked up in the string tables.
QString localizedButtonTitle(const QString& english);

}  // namespace corvalle
