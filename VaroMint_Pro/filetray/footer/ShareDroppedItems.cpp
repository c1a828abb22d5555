#include "VaroMint_Pro/filetray/footer/ShareDroppedItems.h"

namespace varomint {

bool shareDroppedItems(platform::Platform&, const QMimeData*) { return true; }

}  // namespace varomint
