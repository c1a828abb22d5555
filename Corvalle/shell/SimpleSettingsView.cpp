#include "Corvalle/shell/SimpleSettingsView.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsScrollView.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsPageTransition.h"
#include "Corvalle/shell/SettingsScrollArea.h"
#include "Corvalle/shell/SettingsSearchField.h"
#include "Corvalle/shell/SettingsSearchResults.h"
#include "Corvalle/shell/SettingsSidebar.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace corvalle {

namespace {

// The hairline between the two columns.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), SettingsColors::of(*this).primaryAt(0.12)); }
};

}  // namespace

SimpleSettingsView::SimpleSettingsView(QList<SettingsTab> tabs, int currentPage, PageBuilder content,
                                       SettingsNewBadgeSlot& badgeSlot, double contentPadding, int sidebarWidth,
                                       QWidget* parent)
    : SimpleSettingsView(std::move(tabs), currentPage, std::move(content), badgeSlot, SettingsRootModel::Registry::own,
                         nullptr, contentPadding, sidebarWidth, parent) {}

SimpleSettingsView::SimpleSettingsView(QList<SettingsTab> tabs, int currentPage, PageBuilder content,
                                       SettingsNewBadgeSlot& badgeSlot, SettingsRootModel::Registry registry,
                                       QWidget* header, double contentPadding, int sidebarWidth, QWidget* parent)
    : QWidget(parent),
      model_(tabs, currentPage, badgeSlot, platform::Platform::current().executor().main(), registry),
      content_(std::move(content)),
      environment_(new SettingsEnvironment(&badgeSlot, this)),
      sidebarColumn_(new QVBoxLayout),
      sidebar_(new SettingsSidebar([this] { return model_.currentPage(); }, [this](int tab) { model_.selectTab(tab); }, this)),
      title_(new QLabel(this)),
      header_(header),
      pageColumn_(new QVBoxLayout) {
    // It fills all of itself with the window's ground (see paintEvent).
    setAttribute(Qt::WA_OpaquePaintEvent);
    environment_->install(*this);
    environment_->setNavigate([this](int tab, const std::optional<QString>& target) { model_.navigate(tab, target); });
    sidebar_->setTabs(tabs);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto* sidebarBox = new QWidget(this);
    sidebarBox->setFixedWidth(sidebarWidth);
    sidebarBox->setLayout(sidebarColumn_);
    sidebarColumn_->setContentsMargins(0, kTitlebarHeight, 0, 0);
    sidebarColumn_->setSpacing(0);
    // A short window scrolls the sidebar rather than cutting its last tabs off; its rows fade
    // out over the top and bottom 10 pt.
    auto* sidebarScroll = new SettingsScrollView({.fadeLength = 10, .spacing = 0, .padding = 0}, this);
    sidebarScroll->contentLayout()->setContentsMargins(0, 0, 0, 0);
    sidebarScroll->addWidget(sidebar_);
    applySettingsScrollBarStyle(*sidebarScroll->scrollArea());
    sidebarColumn_->addWidget(sidebarScroll, 1);
    columns->addWidget(sidebarBox);
    columns->addWidget(new Divider(this));

    pageColumn_->setContentsMargins(0, 0, 0, 0);
    pageColumn_->setSpacing(0);
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(13);
    titleFont.setWeight(QFont::DemiBold);
    title_->setFont(titleFont);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(int(contentPadding), 10, int(contentPadding), 8);
    titleRow->setSpacing(8);
    titleRow->addWidget(title_);
    titleRow->addStretch(1);
    if (header_) {
        header_->setParent(this);
        titleRow->addWidget(header_);
    }
    pageColumn_->addLayout(titleRow);
    columns->addLayout(pageColumn_, 1);

    connect(&model_, &SettingsRootModel::currentPageChanged, this, [this] {
        sidebar_->update();
        showPage();
    });
    connect(&model_, &SettingsRootModel::scrollTargetChanged, this,
            [this] { environment_->setScrollTarget(model_.scrollTarget()); });
    connect(&model_, &SettingsRootModel::catalogueChanged, this, &SimpleSettingsView::followCatalogue);
    showPage();
}

SimpleSettingsView::~SimpleSettingsView() = default;

SettingsSearchField* SimpleSettingsView::searchField() const { return searchField_; }

SettingsSearchDropdown* SimpleSettingsView::dropdown() const { return dropdown_; }

void SimpleSettingsView::setCatalogue(const QList<SettingsSearchItem>& items, SettingsSearchEngine::Filter filter,
                                      std::shared_ptr<SettingsNewBadgeRegistry> registry) {
    model_.setCatalogue(items, std::move(filter), std::move(registry));
}

void SimpleSettingsView::followCatalogue() {
    sidebar_->setNewBadgeRegistry(model_.newBadgeRegistry());  // none for a root without its own
    SettingsSearchEngine* engine = model_.searchEngine();
    if (!engine || searchField_) return;
    searchField_ = new SettingsSearchField(*engine, this);
    auto* padded = new QWidget(this);
    auto* box = new QVBoxLayout(padded);
    box->setContentsMargins(12, 8, 12, 4);
    box->addWidget(searchField_);
    sidebarColumn_->insertWidget(0, padded);
    connect(engine, &SettingsSearchEngine::queryChanged, this, &SimpleSettingsView::followQuery);
}

void SimpleSettingsView::followQuery() {
    SettingsSearchEngine* engine = model_.searchEngine();
    const bool shown = engine && engine->hasQuery();
    if (shown && !dropdown_) {
        dropdown_ = new SettingsSearchDropdown(*engine, model_.tabs(),
                                               [this](const SettingsSearchResult& result) { model_.selectSearchResult(result); },
                                               this);
        dropdown_->move(12 - SettingsSearchDropdown::kShadow, kTitlebarHeight + 40 - SettingsSearchDropdown::kShadow / 2);
        dropdown_->show();
        dropdown_->raise();
        dropdown_->appear();
    } else if (!shown && dropdown_) {
        std::exchange(dropdown_, nullptr)->disappear();
    }
}

void SimpleSettingsView::showPage() {
    // The title and the page cross-fade with the ones they replace.
    SettingsPageSwitch pageSwitch(page_);
    fadeOutSettingsPage(*title_);
    title_->setText(model_.currentTitle().value_or(QString()));
    if (page_) {
        page_->hide();
        page_->deleteLater();
    }
    page_ = content_ ? content_(model_.currentPage()) : nullptr;
    if (page_) {
        pageColumn_->addWidget(page_, 1);
        page_->show();
        pageSwitch.bringIn(page_);
    }
    if (dropdown_) dropdown_->raise();
}

void SimpleSettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) model_.appear();
}

void SimpleSettingsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised window has not gone; only one that closes takes its dots with it.
    if (!event->spontaneous()) model_.disappear();
}

void SimpleSettingsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (dropdown_) dropdown_->raise();
}

void SimpleSettingsView::paintEvent(QPaintEvent*) {
    // The window's thick material: the window colour, a touch lifted.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}

}  // namespace corvalle
