#include "VaroMint_Pro/menubar/MenuBarBrowserPanel.h"

#include "Platform/ax/AX.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/AsyncStream.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/menubar/BrowserMenuItemRow.h"
#include "VaroMint_Pro/menubar/CommonRowOptions.h"
#include "VaroMint_Pro/menubar/ExpandedMenuIds.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/menubar/MenuBrowserLoadingIndicator.h"
#include "VaroMint_Pro/panels/TurnedChevron.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/menubar/MenuCommandRunner.h"
#include "VaroMint_Pro/menubar/PinRevision.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/FloatingWindow.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/PlainTextLabel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace varomint {

namespace {

// The modifier bits that say which keys were held, whatever the device.
constexpr std::uint64_t kDeviceIndependentFlags = 0xFFFF0000;

QPixmap symbolPixmap(const QString& name, double pointSize, const QColor& color, double scale) {
    QImage image = platform::Platform::current().symbols().image(name, {.pointSize = pointSize, .color = color, .scale = scale});
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
}

QLabel* symbolLabel(const QString& name, double pointSize, const QColor& color, double scale) {
    auto* label = new QLabel;
    label->setPixmap(symbolPixmap(name, pointSize, color, scale));
    label->setFixedSize(int(std::ceil(pointSize)), int(std::ceil(pointSize)));
    return label;
}

QWidget* column(QWidget* owner) {
    auto* stack = new QVBoxLayout(owner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    return owner;
}

std::unique_ptr<PanelSection> section(std::optional<QString> header, std::unique_ptr<QWidget> content) {
    return std::make_unique<PanelSection>(std::move(header), false, false, std::nullopt,
                                          DrawerActionRow::currentSpacingMetrics(), std::move(content));
}

// The desktop's accessibility switch once it is known, on the main queue.
platform::Task<platform::AccessibilityBusState> knownAccessibilityBusState() {
    using platform::AccessibilityBusState;
    platform::AX& ax = platform::Platform::current().ax();
    auto made = platform::AsyncStream<AccessibilityBusState>::make();
    const platform::AsyncStream<AccessibilityBusState>& changes = made.first;
    const platform::Subscription subscription =
        ax.onAccessibilityBusStateChanged([producer = made.second](AccessibilityBusState state) { producer.push(state); });
    AccessibilityBusState state = ax.accessibilityBusState();
    while (state == AccessibilityBusState::unknown) {
        const std::optional<AccessibilityBusState> next = co_await changes.next();
        if (!next) break;
        state = *next;
    }
    co_await platform::on(platform::Platform::current().executor().main());
    co_return state;
}

}  // namespace

MenuBarBrowserPanel::MenuBarBrowserPanel(qint32 pid, platform::RunningApplicationRef runningApp,
                                         KeyboardInputRouter* keyboardInputRouter, PanelCoordinator& panels,
                                         int childPanelDepth,
                                         std::function<void()> onDismiss, CommandRowStyle rowStyle,
                                         MenuBarCommands& commands, QWidget* parent)
    : QWidget(parent), pid_(pid), runningApp_(std::move(runningApp)), keyboardInputRouter_(keyboardInputRouter),
      panels_(panels), childPanelDepth_(childPanelDepth), onDismiss_(std::move(onDismiss)), rowStyle_(rowStyle), commands_(commands),
      expandedMenuIds_(new ExpandedMenuIds(this)), pinRevision_(new PinRevision(this)) {
    connect(pinRevision_, &PinRevision::changed, this, &MenuBarBrowserPanel::refreshPins);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto layout = std::make_unique<PanelLayout>(kWidth, kMaxWidth, DrawerActionRow::currentSpacingMetrics());
    layout->addWidget(makeSearchSection());
    auto holder = std::make_unique<QWidget>();
    contentHolder_ = column(holder.get());
    layout->addWidget(std::move(holder));
    layout->addWidget(makeFooter());
    outer->addWidget(layout.release());
    // Drawn now as well: the panel takes its size from the content before it shows it.
    showContent();
}

MenuBarBrowserPanel::~MenuBarBrowserPanel() { teardown(); }

QString MenuBarBrowserPanel::bundleIdentifier() const {
    return runningApp_ ? runningApp_->bundleIdentifier().value_or(QString()) : QString();
}

QString MenuBarBrowserPanel::searchText() const { return searchField_->text(); }

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeSearchSection() {
    const ColorScheme scheme = panelColorScheme();
    const double scale = devicePixelRatioF();
    auto content = std::make_unique<QWidget>();
    auto* line = new QHBoxLayout(content.get());
    line->setContentsMargins(10, 8, 10, 8);
    line->setSpacing(8);
    const double symbolSize = systemFontSize(SystemTextStyle::body);
    line->addWidget(symbolLabel(QStringLiteral("magnifyingglass"), symbolSize, secondaryColor(scheme), scale), 0,
                    Qt::AlignVCenter);

    searchField_ = new QLineEdit;
    searchField_->setFrame(false);
    searchField_->setFont(systemFont(SystemTextStyle::body));
    searchField_->setPlaceholderText(
        localizedText(u"Search commands", u"Placeholder for menu command search field"));
    searchField_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = searchField_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, primaryColor(scheme));
    palette.setColor(QPalette::PlaceholderText, tertiaryColor(scheme));
    searchField_->setPalette(palette);
    searchField_->setFocusPolicy(Qt::ClickFocus);
    searchField_->installEventFilter(this);
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        clearButton_->setVisible(!text.isEmpty());
        showContent();
    });
    line->addWidget(searchField_, 1, Qt::AlignVCenter);

    clearButton_ = new QToolButton;
    clearButton_->setAutoRaise(true);
    clearButton_->setFocusPolicy(Qt::NoFocus);
    clearButton_->setIcon(QIcon(symbolPixmap(QStringLiteral("xmark.circle.fill"), symbolSize, secondaryColor(scheme), scale)));
    clearButton_->setIconSize(QSize(int(symbolSize), int(symbolSize)));
    clearButton_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    clearButton_->hide();
    connect(clearButton_, &QToolButton::clicked, this, &MenuBarBrowserPanel::clearSearch);
    line->addWidget(clearButton_, 0, Qt::AlignVCenter);
    return section(std::nullopt, std::move(content));
}

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeFooter() {
    const ColorScheme scheme = panelColorScheme();
    auto footer = std::make_unique<QWidget>();
    auto* line = new QHBoxLayout(footer.get());
    line->setContentsMargins(0, 6, 0, 6);
    line->setSpacing(4);
    line->addStretch(1);
    const QColor primary = primaryColor(scheme);
    // The key that focuses the search field, named as the keyboard's caps read ("Super+K").
    line->addWidget(plainTextLabel(platform::ShortcutStore::displayText(platform::kCarbonCmdKey, QStringLiteral("K")),
                                   systemFont(SystemTextStyle::caption2, QFont::Medium), primary),
                    0, Qt::AlignVCenter);
    line->addWidget(plainTextLabel(localizedText(u"Search", u"Keyboard shortcut label for search"),
                              systemFont(SystemTextStyle::caption1), secondaryColor(scheme)),
                    0, Qt::AlignVCenter);
    line->addStretch(1);
    return footer;
}

MenuBarBrowserPanel::Content MenuBarBrowserPanel::content() const {
    if (!snapshot_) return accessibilityOff_ ? Content::accessibilityOff : Content::loading;
    if (!searchText().isEmpty()) return Content::search;
    if (!selectedCategory_) return Content::home;
    return Content::category;
}

void MenuBarBrowserPanel::showContent(bool animated) {
    if (contentView_) {
        // The old rows may be running the click that asked for this: they go once it returned.
        contentHolder_->layout()->removeWidget(contentView_);
        contentView_->hide();
        contentView_->deleteLater();
    }
    commandRows_.clear();
    std::unique_ptr<QWidget> view;
    switch (content()) {
        case Content::loading: view = makeLoading(); break;
        case Content::accessibilityOff: view = makeAccessibilityOff(); break;
        case Content::search: view = makeSearch(); break;
        case Content::home: view = makeHome(); break;
        case Content::category: view = makeCategory(); break;
    }
    contentView_ = view.release();
    contentView_->setParent(contentHolder_);
    contentHolder_->layout()->addWidget(contentView_);
    contentView_->show();
    if (animated) {
        auto* fade = new QGraphicsOpacityEffect(contentView_);
        contentView_->setGraphicsEffect(fade);
        contentFade_ = 0;
        fade->setOpacity(0);
        springTo(
            navigation_, SpringCurve(kSpringResponse, kSpringDamping), contentFade_, 1,
            [this, fade = QPointer<QGraphicsOpacityEffect>(fade)] {
                if (fade) fade->setOpacity(std::clamp(contentFade_, 0.0, 1.0));
            },
            [view = QPointer<QWidget>(contentView_)] {
                if (view) view->setGraphicsEffect(nullptr);
            });
    } else {
        navigation_.stop();
    }
    updateGeometry();  // the panel measures its content again
}

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeLoading() {
    auto view = std::make_unique<QWidget>();
    view->setFixedHeight(kLoadingHeight);
    auto* line = new QHBoxLayout(view.get());
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    line->addWidget(new MenuBrowserLoadingIndicator, 0, Qt::AlignCenter);
    line->addStretch(1);
    return view;
}

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeAccessibilityOff() {
    const ColorScheme scheme = panelColorScheme();
    const bool missing = accessibilityOff_ == platform::AccessibilityBusState::unavailable;
    auto* title = plainTextLabel(
        missing ? localizedText(u"No accessibility bus", u"Menu command browser: the desktop has no AT-SPI bus")
                : localizedText(u"Accessibility is off", u"Menu command browser: the desktop's AT-SPI bus is off"),
        systemFont(SystemTextStyle::headline), primaryColor(scheme));
    auto* how = plainTextLabel(
        missing ? localizedText(u"This desktop has no accessibility bus, so this application's menus cannot be read. "
                                u"Installing at-spi2-core adds one.",
                                u"Menu command browser: how to get an AT-SPI bus")
                : localizedText(u"This application's menus are read through the desktop's accessibility bus. Turn it "
                                u"on under Setup in VaroMint Pro's settings, or in your desktop's accessibility "
                                u"settings, then restart the application.",
                                u"Menu command browser: how to turn the AT-SPI bus on"),
        systemFont(SystemTextStyle::callout), secondaryColor(scheme));
    for (QLabel* label : {title, how}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    auto holder = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(holder.get());
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    column->addWidget(title);
    column->addWidget(how);
    auto view = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(view.get());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(section(std::nullopt, std::move(holder)).release());
    return view;
}

MenuCommandRow* MenuBarBrowserPanel::makeCommandRow(const ResolvedMenuCommand& command) {
    const QPointer<MenuBarBrowserPanel> self(this);
    auto* row = new MenuCommandRow(
        command, rowStyle_, commands_.isCommandPinned(command.item.title, command.menuTitle, bundleIdentifier()),
        [self, command] {
            if (self) self->togglePin(command);
        },
        [self, command] {
            if (self) self->runCommand(command);
        });
    commandRows_.append(row);
    return row;
}

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeSearch() {
    const QList<SearchResult> results = searchResults(*snapshot_, searchText());
    auto view = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(view.get());
    stack->setContentsMargins(0, 0, 0, 0);
    if (results.isEmpty()) {
        const ColorScheme scheme = panelColorScheme();
        auto* empty = plainTextLabel(localizedText(u"No results", u"Empty state when no menu commands match search"),
                                systemFont(SystemTextStyle::body), secondaryColor(scheme));
        empty->setAlignment(Qt::AlignCenter);
        empty->setMinimumHeight(kNoResultsMinHeight);
        auto holder = std::make_unique<QWidget>();
        auto* line = new QVBoxLayout(holder.get());
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(empty);
        stack->addWidget(section(std::nullopt, std::move(holder)).release());
        addCutShortNote(*stack);
        return view;
    }
    auto list = std::make_unique<QWidget>();
    column(list.get());
    for (const SearchResult& result : results)
        list->layout()->addWidget(makeCommandRow({QUuid::createUuid(), result.item, result.menuTitle}));
    stack->addWidget(
        section(localizedText(u"Results", u"Section header for search results"), std::move(list)).release());
    addCutShortNote(*stack);
    return view;
}

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeHome() {
    auto view = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(view.get());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(int(DrawerActionRow::currentSpacingMetrics().spacing));
    if (!displayedCommands_.isEmpty()) {
        auto list = std::make_unique<QWidget>();
        column(list.get());
        for (const ResolvedMenuCommand& command : displayedCommands_) list->layout()->addWidget(makeCommandRow(command));
        const QString header =
            displayedCommandsArePinned_
                ? localizedText(u"Pinned Commands", u"Section header for pinned menu commands")
                : localizedText(u"Recent Commands", u"Section header for recently used menu commands");
        stack->addWidget(section(header, std::move(list)).release());
    }
    auto menus = std::make_unique<QWidget>();
    column(menus.get());
    const QPointer<MenuBarBrowserPanel> self(this);
    for (const MenuBarItem& menu : snapshot_->topLevelMenus)
        menus->layout()->addWidget(new DrawerActionRow(commonRowOptions(menu.title, IconContent::none(),
                                                                  [self, menu] {
                                                                      if (self) self->selectCategory(menu);
                                                                  }),
                                                       std::make_unique<TurnedChevron>()));
    stack->addWidget(
        section(localizedText(u"Browse", u"Section header for browsing menu bar categories"), std::move(menus)).release());
    addCutShortNote(*stack);
    return view;
}

std::unique_ptr<QWidget> MenuBarBrowserPanel::makeCategory() {
    const MenuBarItem& menu = *selectedCategory_;
    auto view = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(view.get());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(int(DrawerActionRow::currentSpacingMetrics().spacing));
    const QPointer<MenuBarBrowserPanel> self(this);
    auto back = std::make_unique<QWidget>();
    column(back.get());
    back->layout()->addWidget(
        new DrawerActionRow(commonRowOptions(menu.title, IconContent::sfSymbol(QStringLiteral("chevron.left")), [self] {
            if (self) self->goBack();
        })));
    stack->addWidget(section(std::nullopt, std::move(back)).release());

    auto items = std::make_unique<QWidget>();
    column(items.get());
    for (const MenuBarItem& item : menu.children)
        items->layout()->addWidget(new BrowserMenuItemRow({.item = item,
                                                           .depth = 0,
                                                           .menuTitle = menu.title,
                                                           .bundleId = bundleIdentifier(),
                                                           .runningApp = runningApp_,
                                                           .style = rowStyle_,
                                                           .commands = &commands_,
                                                           .expandedMenuIds = expandedMenuIds_,
                                                           .pinRevision = pinRevision_,
                                                           .onDismiss = onDismiss_}));
    stack->addWidget(section(std::nullopt, std::move(items)).release());
    addCutShortNote(*stack);
    return view;
}

void MenuBarBrowserPanel::addCutShortNote(QVBoxLayout& stack) const {
    if (!snapshot_ || !snapshot_->isCutShort) return;
    auto* note = plainTextLabel(localizedText(u"Not all of this application's menus could be read: they are too large "
                                              u"or it answered too slowly.",
                                              u"Menu command browser: the menus shown are only part of the application's"),
                                systemFont(SystemTextStyle::caption1), secondaryColor(panelColorScheme()));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    auto holder = std::make_unique<QWidget>();
    auto* line = new QVBoxLayout(holder.get());
    line->setContentsMargins(14, 4, 14, 6);
    line->addWidget(note);
    stack.addWidget(holder.release());
}

QList<MenuBarBrowserPanel::SearchResult> MenuBarBrowserPanel::searchResults(const MenuBarSnapshot& snapshot,
                                                                            const QString& searchText) {
    const QString query = searchText.toLower();
    QList<SearchResult> results;
    for (const MenuBarItem& menu : snapshot.topLevelMenus) collectMatches(menu.children, menu.title, query, results);
    return results;
}

void MenuBarBrowserPanel::collectMatches(const QList<MenuBarItem>& items, const QString& menuTitle, const QString& query,
                                         QList<SearchResult>& results) {
    for (const MenuBarItem& item : items) {
        if (item.title.toLower().contains(query)) results.append({QUuid::createUuid(), item, menuTitle});
        collectMatches(item.children, menuTitle, query, results);
    }
}

void MenuBarBrowserPanel::selectCategory(const MenuBarItem& menu) {
    selectedCategory_ = menu;
    expandedMenuIds_->clear();
    showContent(true);
}

void MenuBarBrowserPanel::goBack() {
    selectedCategory_.reset();
    expandedMenuIds_->clear();
    showContent(true);
}

void MenuBarBrowserPanel::clearSearch() { searchField_->clear(); }

void MenuBarBrowserPanel::togglePin(const ResolvedMenuCommand& command) {
    commands_.togglePinnedCommand(command.item.title, command.menuTitle, bundleIdentifier());
    pinRevision_->increment();
}

void MenuBarBrowserPanel::refreshPins() {
    for (const QPointer<MenuCommandRow>& row : std::as_const(commandRows_))
        if (row)
            row->setPinned(commands_.isCommandPinned(row->command().item.title, row->command().menuTitle,
                                                     bundleIdentifier()));
}

void MenuBarBrowserPanel::runCommand(const ResolvedMenuCommand& command) {
    runMenuCommand(commands_, command.item, command.menuTitle, bundleIdentifier(), runningApp_);
    if (onDismiss_) onDismiss_();
}

void MenuBarBrowserPanel::loadSnapshot() {
    snapshotTask_.cancel();
    snapshotTask_ = {};
    if (std::optional<MenuBarSnapshot> cached = commands_.cachedSnapshot(pid_)) {
        applySnapshot(std::move(cached));
        return;
    }
    snapshotTask_ = platform::spawn(
        platform::Platform::current().executor().main(),
        [](QPointer<MenuBarBrowserPanel> self, MenuBarCommands* commands, qint32 pid) -> platform::Task<void> {
            std::optional<MenuBarSnapshot> snapshot = co_await commands->loadSnapshot(pid);
            if (co_await platform::isCancelled() || !self) co_return;
            std::optional<platform::AccessibilityBusState> busState;
            if (!snapshot) {
                // A desktop whose accessibility is off gives no menus at all: say so instead of
                // waiting. Until the desktop has told its switch, the panel goes on loading.
                busState = co_await knownAccessibilityBusState();
                if (co_await platform::isCancelled() || !self) co_return;
            }
            self->applySnapshot(std::move(snapshot), busState);
        }(this, &commands_, pid_));
}

void MenuBarBrowserPanel::applySnapshot(std::optional<MenuBarSnapshot> snapshot,
                                        std::optional<platform::AccessibilityBusState> busState) {
    snapshot_ = std::move(snapshot);
    using platform::AccessibilityBusState;
    accessibilityOff_.reset();
    if (!snapshot_ && (busState == AccessibilityBusState::off || busState == AccessibilityBusState::unavailable))
        accessibilityOff_ = busState;
    if (snapshot_) fillCommands();
    showContent();
}

void MenuBarBrowserPanel::fillCommands() {
    const QString id = bundleIdentifier();
    QList<ResolvedMenuCommand> pinned = commands_.pinnedCommands(id, *snapshot_);
    displayedCommandsArePinned_ = !pinned.isEmpty();
    displayedCommands_ = displayedCommandsArePinned_ ? std::move(pinned)
                                                     : commands_.recentCommands(id, *snapshot_, kRecentCommandLimit);
}

void MenuBarBrowserPanel::registerKeyHandler() {
    keyRegistration_.cancel();
    if (!keyboardInputRouter_) return;
    keyRegistration_ = keyboardInputRouter_->registerHandler(
        KeyboardInputRouter::Priority::panel, true,
        [self = QPointer<MenuBarBrowserPanel>(this)](const platform::KeyEvent& event) {
            return self && self->handleKeyEvent(event);
        });
}

bool MenuBarBrowserPanel::handleKeyEvent(const platform::KeyEvent& event) {
    if (!event.isKeyDown()) return false;
    if ((event.modifierFlags & kDeviceIndependentFlags) == platform::kCGEventFlagMaskCommand &&
        platform::ShortcutStore::keyName(event.keyCode).toLower() == u"k") {
        focusSearch();
        return true;
    }
    if (event.keyCode != kEscapeKeyCode) {
        // While the field takes the typing, plain keys are search text, not shortcuts for the
        // panel below: they go no further through the router and still reach the field.
        return searchField_->hasFocus() &&
               !event.has(platform::kCGEventFlagMaskCommand | platform::kCGEventFlagMaskControl);
    }
    if (selectedCategory_)
        goBack();
    else if (!searchText().isEmpty())
        searchField_->clear();
    else
        panels_.dismissChildPanels(true, childPanelDepth_);
    return true;
}

void MenuBarBrowserPanel::focusSearch() {
    // The panel takes key focus only when asked, so the typing goes to the field.
    if (auto* floating = qobject_cast<FloatingWindow*>(window())) floating->makeKey();
    searchField_->setFocus(Qt::ShortcutFocusReason);
}

bool MenuBarBrowserPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchField_) {
        if (event->type() == QEvent::MouseButtonPress) focusSearch();
        // Return and Enter in the field do nothing.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuBarBrowserPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(appeared_, true)) return;
    loadSnapshot();
    registerKeyHandler();
}

void MenuBarBrowserPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!std::exchange(appeared_, false)) return;
    teardown();
}

void MenuBarBrowserPanel::teardown() {
    snapshotTask_.cancel();
    snapshotTask_ = {};
    keyRegistration_.cancel();
}

}  // namespace varomint
