// Reading typed settings keys: the cost every settings reader pays per read.
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <benchmark/benchmark.h>

namespace {

enum class DockStyle { floating, taskbar };
VAROMINT_SETTINGS_ENUM(DockStyle, rawValue, floating, taskbar);

enum class DockPosition { left, bottom, right };
VAROMINT_SETTINGS_ENUM(DockPosition, json, left, bottom, right);

struct Store {
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    const varomint::Key<bool> autoHide{"dockAutoHide", false};
    const varomint::Key<double> iconSize{"dockIconSize", 64.0};
    const varomint::Key<DockStyle> style{"dockStyle", DockStyle::floating};
    const varomint::Key<DockPosition> position{"dockPosition", DockPosition::bottom};
    const varomint::Key<double> unwritten{"globalAnimationSpeed", 1.0};

    Store() {
        // A domain of realistic size, so lookups are not in a near-empty map.
        for (int i = 0; i < 300; ++i) domain.set(QStringLiteral("setting%1").arg(i), i);
        defaults.set(autoHide, true);
        defaults.set(iconSize, 48.0);
        defaults.set(style, DockStyle::taskbar);
        defaults.set(position, DockPosition::left);
    }
};

Store& store() {
    static Store s;
    return s;
}

void BM_ReadBool(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) benchmark::DoNotOptimize(s.defaults.get(s.autoHide));
}
BENCHMARK(BM_ReadBool);

void BM_ReadDouble(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) benchmark::DoNotOptimize(s.defaults.get(s.iconSize));
}
BENCHMARK(BM_ReadDouble);

void BM_ReadDefaultOnly(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) benchmark::DoNotOptimize(s.defaults.get(s.unwritten));
}
BENCHMARK(BM_ReadDefaultOnly);

void BM_ReadRawValueEnum(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) benchmark::DoNotOptimize(s.defaults.get(s.style));
}
BENCHMARK(BM_ReadRawValueEnum);

void BM_ReadJsonFormEnum(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) benchmark::DoNotOptimize(s.defaults.get(s.position));
}
BENCHMARK(BM_ReadJsonFormEnum);

// Several threads reading at once, as main-thread and background readers do.
void BM_ReadDoubleContended(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) benchmark::DoNotOptimize(s.defaults.get(s.iconSize));
}
BENCHMARK(BM_ReadDoubleContended)->Threads(4);

}  // namespace

BENCHMARK_MAIN();
