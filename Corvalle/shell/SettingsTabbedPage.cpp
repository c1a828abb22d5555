#include "Corvalle/shell/SettingsTabbedPage.h"

#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsPageTransition.h"
#include "Corvalle/shell/SettingsTabBar.h"
#include "Corvalle/shell/SettingsTabbedPageTarget.h"

#include <QVBoxLayout>

namespace corvalle {

SettingsTabbedPage::SettingsTabbedPage(QList<SettingsTabBarItem> items, int selection,
                                       QHash<QString, int> searchTargetMapping, Content content, QWidget* parent)
    : QWidget(parent),
      items_(items),
      selection_(selection),
      mapping_(std::move(searchTargetMapping)),
      build_(std::move(content)),
      bar_(new SettingsTabBar(std::move(items), [this] { return selection_; }, [this](int id) { setSelection(id); }, this)),
      column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 4, 0, 0);
    column_->setSpacing(8);
    column_->addWidget(bar_, 0, Qt::AlignHCenter);
    setSelection(selection);
}

void SettingsTabbedPage::setSelection(int selection) {
    const bool changed = selection != selection_ || !content_;
    selection_ = selection;
    bar_->selectionChanged();
    if (!changed || !build_) return;
    SettingsPageSwitch pageSwitch(content_);
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = build_(selection_);
    if (content_) {
        column_->addWidget(content_, 1);
        content_->show();
        pageSwitch.bringIn(content_);
    }
    emit selectionChanged();
}

void SettingsTabbedPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SettingsEnvironment* environment = SettingsEnvironment::of(this);
    if (environment != environment_) {
        disconnect(watch_);
        environment_ = environment;
        if (environment_) watch_ = connect(environment_, &SettingsEnvironment::scrollTargetChanged, this, &SettingsTabbedPage::follow);
    }
    follow();
}

void SettingsTabbedPage::follow() {
    if (!environment_) return;
    if (const auto subTab = settingsSubTabForTarget(mapping_, environment_->scrollTarget(), selection_))
        setSelection(*subTab);
}

}  // namespace corvalle
