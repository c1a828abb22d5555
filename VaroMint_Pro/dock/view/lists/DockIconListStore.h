#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dock/view/lists/DockIconLists.h"
#include "VaroMint_Pro/dock/view/lists/DockIconRefreshOptions.h"
#include "VaroMint_Pro/dock/view/lists/DockIconResolutionInputs.h"

#include <QObject>

#include <functional>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

class DockSlotRegistry;

// A dock's four icon lists and what their last refresh was given. A refresh resolves the lists
// anew, skips when asked and nothing changed, begins the structural slide when tiles came, went
// or moved, retires and revives their magnification slots, and stores the lists, animated or
// not. [main]
class DockIconListStore : public QObject {
    Q_OBJECT

public:
    using Resolve = std::function<DockIconLists(const DockConfiguration&, const DockIconResolutionInputs&)>;
    static constexpr double kStructuralSlideSeconds = 0.45;
    static constexpr double kSpringResponseSeconds = 0.3;

    // `animationSpeed` is read at each animated store.
    DockIconListStore(Resolve resolve, DockSlotRegistry& slotRegistry, platform::Queue& main,
                      std::function<double()> animationSpeed, QObject* parent = nullptr);

    const DockIconLists& lists() const { return lists_; }
    const std::optional<DockIconResolutionInputs>& lastRefreshedInputs() const { return lastInputs_; }
    const std::optional<DockConfiguration>& lastRefreshedConfig() const { return lastConfig_; }

    // The completion runs exactly once: at once unless the lists are stored animated, else
    // when the spring has settled.
    void refresh(const DockConfiguration& config, const DockIconResolutionInputs& inputs, DockIconRefreshOptions options,
                 std::function<void()> completion = {});

signals:
    // The lists were replaced; `animated` asks the views to move to them with the spring.
    void listsChanged(bool animated);

private:
    void pruneSlots(const DockIconLists& next);

    Resolve resolve_;
    DockSlotRegistry& slots_;
    platform::Queue& main_;
    std::function<double()> animationSpeed_;
    DockIconLists lists_;
    std::optional<DockIconResolutionInputs> lastInputs_;
    std::optional<DockConfiguration> lastConfig_;
};

}  // namespace varomint
