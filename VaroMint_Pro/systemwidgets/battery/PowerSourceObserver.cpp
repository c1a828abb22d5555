#include "VaroMint_Pro/systemwidgets/battery/PowerSourceObserver.h"

#include "Platform/power/PowerSources.h"

namespace varomint {

PowerSourceObserver::PowerSourceObserver(platform::PowerSources& sources, std::function<void()> callback)
    : subscription_(sources.subscribe(std::move(callback))) {}

}  // namespace varomint
