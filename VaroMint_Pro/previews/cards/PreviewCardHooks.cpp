#include "VaroMint_Pro/previews/cards/PreviewCardHooks.h"

namespace varomint {

PreviewCardHooks PreviewCardHooks::standard() { return {}; }

}  // namespace varomint
