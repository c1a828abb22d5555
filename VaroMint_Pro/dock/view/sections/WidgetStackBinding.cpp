#include "VaroMint_Pro/dock/view/sections/WidgetStackBinding.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/widgets/WidgetPagingStore.h"

namespace varomint {

WidgetStackBinding::WidgetStackBinding(WidgetStackConfig builtWith, DockProfileManager& library,
                                       WidgetPagingStore& paging)
    : builtWith_(std::move(builtWith)), library_(library), paging_(&paging) {}

WidgetStackConfig WidgetStackBinding::current() const {
    return library_.widgetStackConfig(builtWith_.id).value_or(builtWith_);
}

WidgetStackConfig WidgetStackBinding::get() const {
    WidgetStackConfig config = current();
    if (paging_)
        if (const std::optional<qint64> page = paging_->activeIndex(config.id)) config.activeIndex = *page;
    return config;
}

void WidgetStackBinding::set(const WidgetStackConfig& changed) {
    const WidgetStackConfig now = current();
    const bool onlyPaged = changed.slotSize == now.slotSize && changed.widgetInstances == now.widgetInstances &&
                           changed.primaryIndex == now.primaryIndex && changed.name == now.name;
    if (!onlyPaged) library_.stackEdits().addWidgetStack(changed);
    if (paging_) paging_->setActiveIndex(changed.activeIndex, changed.id);
}

}  // namespace varomint
