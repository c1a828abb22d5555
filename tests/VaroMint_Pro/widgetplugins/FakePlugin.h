#pragma once

#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

#include <cstdint>

namespace varomint::test {

// An in-process plug-in provider with the id `Id`, for libraries the simulated loader scripts.
template <const char* Id>
struct FakePlugin {
    static const char* widgetId(void*) { return Id; }
    static const char* name(void*) { return "Fake"; }
    static const char* icon(void*) { return "star"; }
    static const std::int32_t* orientations(void*, std::size_t* count) {
        static const std::int32_t codes[] = {0};
        *count = 1;
        return codes;
    }
    static VmpView* content(void*, int, double, double, const VmpViewHost*) { return nullptr; }
    static const VmpSetting* settings(void*, std::size_t* count) {
        *count = 0;
        return nullptr;
    }
    static void click(void*) {}
    static VmpView* panel(void*, void (*)(void*), void*, const VmpViewHost*) { return nullptr; }

    static inline const VmpProviderFunctions functions{widgetId, name, icon, nullptr, orientations,
                                                       content, settings, click, panel};
    static VmpProvider* principal(const VmpHostApi*) {
        static VmpProvider provider{VMP_PROVIDER_REQUIREMENT_COUNT, nullptr, &functions, nullptr, nullptr};
        return &provider;
    }
    // A provider of an SDK revision that knew fewer functions.
    static VmpProvider* shortPrincipal(const VmpHostApi*) {
        static VmpProvider provider{VMP_PROVIDER_REQUIREMENT_COUNT - 2, nullptr, &functions, nullptr, nullptr};
        return &provider;
    }
};

}  // namespace varomint::test
