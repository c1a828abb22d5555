#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"

namespace varomint {

QString TooltipData::placementKey() const {
    return (anchorId.isEmpty() ? name : anchorId) + u'|' + textualForm(animationStyle) + u'|' +
           (mediaInfo ? QLatin1StringView("true") : QLatin1StringView("false"));
}

}  // namespace varomint
