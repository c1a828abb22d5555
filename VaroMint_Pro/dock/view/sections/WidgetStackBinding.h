#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QPointer>

namespace varomint {

class DockProfileManager;
class WidgetPagingStore;

// How a widget stack tile reads and changes its configuration: the library's copy (or the one
// it was built with, once the library no longer holds it) shown at the page the dock's paging
// store remembers. A page change stays in the paging store; any other change is saved to the
// library at once, keeping the page. [main]
class WidgetStackBinding {
public:
    WidgetStackBinding(WidgetStackConfig builtWith, DockProfileManager& library, WidgetPagingStore& paging);

    WidgetStackConfig get() const;
    void set(const WidgetStackConfig& changed);

private:
    WidgetStackConfig current() const;

    WidgetStackConfig builtWith_;
    DockProfileManager& library_;
    QPointer<WidgetPagingStore> paging_;
};

}  // namespace varomint
