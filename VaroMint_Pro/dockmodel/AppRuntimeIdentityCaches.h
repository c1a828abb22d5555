#pragma once

#include "VaroMint_Pro/dockmodel/ProcessWideCache.h"

// The emptying of AppRuntimeIdentity's caches, one per implementation file.
namespace varomint::identity_detail {

void resetUrlCache();
void resetProcessCaches();
void resetRepresentationCaches();

}  // namespace varomint::identity_detail
