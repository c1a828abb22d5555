#include "VaroMint_Pro/filetray/footer/FooterZoneSectionTitles.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kComment{"Footer zone section label"};

QString sectionTitle(const char* english) {
    return platform::Platform::current().localizer().localized(QString::fromLatin1(english), kComment);
}
}  // namespace

QString openAppsSectionTitle() { return sectionTitle("Open Apps"); }
QString fileTraySectionTitle() { return sectionTitle("File Tray"); }
QString airDropSectionTitle() { return sectionTitle("Send to Device"); }

}  // namespace varomint
