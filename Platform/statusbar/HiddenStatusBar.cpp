#include "Platform/statusbar/HiddenStatusBar.h"

#include "Platform/statusbar/StatusItem.h"

namespace platform {

namespace {

class HiddenStatusItem : public StatusItem {
public:
    void setImage(const QString&) override {}
    void setAccessibilityDescription(const QString&) override {}
    void setMenu(QMenu*) override {}
    void performClick() override {}
    Subscription onClick(Cb<>) override { return {}; }
};

}  // namespace

std::shared_ptr<StatusItem> HiddenStatusBar::createItem(double) { return std::make_shared<HiddenStatusItem>(); }

}  // namespace platform
