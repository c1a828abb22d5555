#include "VaroMint_Pro/core/LocalizedText.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

QString localizedText(QStringView english, QStringView comment) {
    return platform::Platform::current().localizer().localized(english.toString(), comment.toString());
}

}  // namespace varomint
