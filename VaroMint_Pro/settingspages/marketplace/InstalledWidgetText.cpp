#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetText.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/widgets/marketplace/InstalledWidgetInfo.h"

#include <QLocale>
#include <QStringList>

namespace varomint {

QString fileSizeText(qint64 bytes) {
    constexpr qint64 kMegabyte = 1000 * 1000;
    return QLocale().formattedDataSize(bytes, bytes < kMegabyte ? 0 : 1, QLocale::DataSizeSIFormat);
}

QString installedWidgetDescription(const InstalledWidgetInfo& info) {
    const QString source = info.isMarketplace ? localizedText(u"Marketplace", u"Widget source — marketplace")
                                              : localizedText(u"Local", u"Widget source — local");
    const QString status = info.isLoaded ? localizedText(u"Loaded", u"Installed widget load status")
                                         : localizedText(u"Not Loaded", u"Installed widget load status");
    return QStringList{source, status, fileSizeText(info.bundleSize)}.join(QStringLiteral(" \u00b7 "));
}

}  // namespace varomint
