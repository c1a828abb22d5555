#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace varomint {

// One installed plug-in widget, as the installed-widgets list shows it.
struct InstalledWidgetInfo {
    QString id;          // the bundle's "CFBundleIdentifier", else its folder name without extension
    QString name;        // the provider's name, else "CFBundleName", else id
    QString iconSymbol;  // the provider's symbol, else "puzzlepiece.extension"
    QUrl bundleURL;
    qint64 bundleSize = 0;  // bytes of every file inside the bundle folder
    bool isMarketplace = false;
    bool isLoaded = false;

    bool operator==(const InstalledWidgetInfo&) const = default;
};

}  // namespace varomint
