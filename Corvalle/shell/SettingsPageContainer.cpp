#include "Corvalle/shell/SettingsPageContainer.h"

#include "Corvalle/shell/SettingsPageTransition.h"

#include <QVBoxLayout>

namespace corvalle {

SettingsPageContainer::SettingsPageContainer(int currentPage, Content content, QWidget* parent)
    : QWidget(parent), currentPage_(currentPage), content_(std::move(content)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    show();
}

void SettingsPageContainer::setCurrentPage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    show();
}

void SettingsPageContainer::show() {
    SettingsPageSwitch pageSwitch(page_);
    if (page_) {
        page_->hide();
        page_->deleteLater();
    }
    page_ = content_ ? content_(currentPage_) : nullptr;
    if (!page_) return;
    layout_->addWidget(page_, 1);
    page_->show();
    pageSwitch.bringIn(page_);
}

}  // namespace corvalle
