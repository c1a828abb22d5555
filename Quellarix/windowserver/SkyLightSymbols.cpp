#include "Quellarix/windowserver/SkyLightSymbols.h"

#include "Platform/core/Platform.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/SkyLight.h"
#include "Quellarix/system/PlatformBinding.h"

#include <mutex>

namespace quellarix {

namespace {

// The table is filled under the lock, so no reader sees half of it; a failed open leaves it
// empty and the next load tries again. It describes the platform it was loaded from.
struct Table {
    std::mutex lock;
    SkyLightSymbols symbols;
    PlatformBinding binding;

    void rebind() {
        if (binding.rebind()) symbols = {};
    }
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

SkyLightSymbols SkyLightSymbols::current() {
    Table& t = table();
    std::lock_guard guard(t.lock);
    t.rebind();
    return t.symbols;
}

void loadSkyLightSymbols() {
    Table& t = table();
    std::lock_guard guard(t.lock);
    t.rebind();
    if (t.symbols.handle) return;
    platform::SkyLight& skyLight = platform::Platform::current().skyLight();
    if (!skyLight.open(platform::kSkyLightFrameworkPath)) return;
    SkyLightSymbols& s = t.symbols;
    s.handle = true;
    s.SLPSSetFrontProcessWithOptions = skyLight.hasSymbol(platform::kSLPSSetFrontProcessWithOptions);
    s.SLPSPostEventRecordTo = skyLight.hasSymbol(platform::kSLPSPostEventRecordTo);
    s.SLSSpaceCreate = skyLight.hasSymbol(platform::kSLSSpaceCreate);
    s.SLSSpaceSetAbsoluteLevel = skyLight.hasSymbol(platform::kSLSSpaceSetAbsoluteLevel);
    s.SLSShowSpaces = skyLight.hasSymbol(platform::kSLSShowSpaces);
    s.SLSCopyWindowsWithOptionsAndTags = skyLight.hasSymbol(platform::kSLSCopyWindowsWithOptionsAndTags);
    s.SLSSpaceAddWindowsAndRemoveFromSpaces = skyLight.hasSymbol(platform::kSLSSpaceAddWindowsAndRemoveFromSpaces);
    s.SLSCopyManagedDisplaySpaces = skyLight.hasSymbol(platform::kSLSCopyManagedDisplaySpaces);
    s.SLSRegisterConnectionNotifyProc = skyLight.hasSymbol(platform::kSLSRegisterConnectionNotifyProc);
    s.SLSRemoveConnectionNotifyProc = skyLight.hasSymbol(platform::kSLSRemoveConnectionNotifyProc);
}

}  // namespace quellarix
