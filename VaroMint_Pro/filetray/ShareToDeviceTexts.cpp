#include "VaroMint_Pro/filetray/ShareToDeviceTexts.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

QString shareToDeviceName() { return localizedText(u"Send to Device", u"Sending files to a nearby device"); }

std::optional<QString> shareUnavailableText(platform::SharingUnavailability why) {
    switch (why) {
    case platform::SharingUnavailability::none: return std::nullopt;
    case platform::SharingUnavailability::noService:
        return localizedText(u"KDE Connect is not running", u"Why files cannot be sent to a nearby device");
    case platform::SharingUnavailability::noReachableDevice:
        return localizedText(u"No paired device in reach", u"Why files cannot be sent to a nearby device");
    }
    return std::nullopt;
}

}  // namespace varomint
