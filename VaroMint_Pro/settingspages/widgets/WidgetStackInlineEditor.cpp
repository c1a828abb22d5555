#include "VaroMint_Pro/settingspages/widgets/WidgetStackInlineEditor.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsDivider.h"
#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"
#include "VaroMint_Pro/settingspages/widgets/AddWidgetList.h"
#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetContentScaleSlider.h"
#include "VaroMint_Pro/settingspages/widgets/SlotSizeSelector.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionsViews.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackEdits.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackWidgetRow.h"
#include "VaroMint_Pro/widgets/catalogue/DisplayableWidgets.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/settings/keys/DockContentRules.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/EdgeMoveTransition.h"
#include "VaroMint_Pro/ui/SettingsSpringAtSpeed.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace E = widgetstackedits;

namespace {

constexpr SpringCurve kMoveSpring{0.225, 0.85};
constexpr SpringCurve kPrimarySpring{0.15, 0.85};
constexpr SpringCurve kRemoveSpring{0.15, 0.85};
constexpr SpringCurve kExpandSpring{0.25, 0.85};
// Changes of the widgets that come from elsewhere (a pick from the add-widget list, another
// window) move the rows on this spring whatever the animation speed.
constexpr corvalle::SettingsSpring kWidgetsChangeSpring{0.225, 0.85};
// The add-widget list and the size warning come and go on these, whatever the animation speed.
constexpr SpringCurve kAddingSpring{0.2, 0.85};
constexpr SpringCurve kSlotSizeSpring{0.35, 0.8};

WidgetStackInlineEditor::Catalogue marketplaceCatalogue(WidgetMarketplace& marketplace) {
    return {
        .span = [&marketplace](const QString& typeId) { return maxSlotSpan(typeId, marketplace); },
        .definitions = [&marketplace] { return allWidgetDefinitions(marketplace); },
        .isPlugin = [&marketplace](const QString& typeId) { return isPluginWidget(typeId, marketplace); },
    };
}

// The rows' keys in stack order: each widget's instance id, a repeat of one (a stack edited by
// hand) numbered, so that every widget has a row of its own.
QStringList rowKeys(const WidgetStackConfig& stack) {
    QStringList keys;
    QHash<QString, int> seen;
    for (const WidgetInstance& instance : stack.widgetInstances) {
        const int repeat = seen[instance.id]++;
        keys.append(repeat == 0 ? instance.id : instance.id + QLatin1Char('\n') + QString::number(repeat));
    }
    return keys;
}

// "A, B and C" in the user's language.
QString conjunctionList(const QStringList& names) {
    const QStringList languages = platform::Platform::current().localizer().preferredLanguages();
    return QLocale(languages.value(0, QStringLiteral("en"))).createSeparatedList(names);
}

// The red "Delete Stack" button, centred across the width.
class DeleteStackButton final : public QAbstractButton {
public:
    explicit DeleteStackButton(QWidget* parent) : QAbstractButton(parent) {
        setText(settingsrows::localized("Delete Stack", "Settings control title"));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {120, int(std::ceil(QFontMetricsF(labelFont()).height())) + 16}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor red(255, 59, 48, isDown() ? 150 : 255);
        const QFont font = labelFont();
        const QFontMetricsF metrics(font);
        const double glyph = metrics.height();
        const double textWidth = metrics.horizontalAdvance(text());
        const double left = (width() - glyph - 4 - textWidth) / 2;
        const QImage image = platform::Platform::current().symbols().image(
            QStringLiteral("trash"), {.pointSize = glyph * 0.8, .color = red, .scale = devicePixelRatioF()});
        painter.drawImage(QRectF(left, (height() - glyph) / 2, glyph, glyph), image);
        painter.setFont(font);
        painter.setPen(red);
        painter.drawText(QRectF(left + glyph + 4, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    QFont labelFont() const {
        QFont font = corvalle::settingsFont(corvalle::SettingsFont::callout, this->font());
        font.setWeight(QFont::Medium);
        return font;
    }
};

}  // namespace

WidgetStackInlineEditor::WidgetStackInlineEditor(WidgetStackConfig config,
                                                 std::function<void(const WidgetStackConfig&)> onUpdate,
                                                 WidgetMarketplace& marketplace, std::function<void()> onDelete,
                                                 std::optional<Catalogue> catalogue, WeatherClient* weather,
                                                 QWidget* parent)
    : QWidget(parent),
      config_(std::move(config)),
      onUpdate_(std::move(onUpdate)),
      onDelete_(std::move(onDelete)),
      marketplace_(marketplace),
      catalogue_(catalogue ? std::move(*catalogue) : marketplaceCatalogue(marketplace)),
      weather_(weather) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    name_ = new corvalle::SettingsTextField(
        settingsrows::localized("Stack Name", "Widget stack name field label"), config_.automaticName(),
        computedValue<QString>([this] { return config_.name.value_or(QString()); },
                               [this](const QString& text) { setName(text); }),
        this);
    layout->addWidget(name_);

    auto* size = new QWidget(this);
    sizeSection_ = new QVBoxLayout(size);
    sizeSection_->setContentsMargins(0, 0, 0, 0);
    sizeSection_->setSpacing(8);
    slotSize_ = new SlotSizeSelector({[this] { return config_.slotSize; },
                                      [this](const WidgetStackSlotSize& value) { setSlotSize(value); }},
                                     kSlotSizeSpring, size);
    sizeSection_->addWidget(slotSize_);
    layout->addWidget(size);

    empty_ = new corvalle::SettingsEmptyState(
        QStringLiteral("square.grid.2x2"), settingsrows::localized("No widgets yet", "Settings control title"),
        settingsrows::localized("Add a widget to show it in this stack on the dock.",
                                "Widget stack editor empty state description"));
    rowIds_ = corvalle::localValue(rowKeys(config_));
    list_ = new corvalle::SettingsReorderableList(rowIds_, false, false, empty_,
                                                  [this](const QString& id) { return makeRow(id); }, nullptr, this);
    layout->addWidget(list_);

    addWidget_ = new SettingsListAddButton(settingsrows::localized("Add Widget", "Settings control title"), this);
    connect(addWidget_, &QAbstractButton::clicked, this, [this] { toggleAddWidget(); });
    auto* addRow = new QVBoxLayout;
    addRow->setContentsMargins(0, 4, 0, 4);
    addRow->addWidget(addWidget_);
    layout->addLayout(addRow);
    addListSlot_ = new QVBoxLayout;
    addListSlot_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(addListSlot_);

    if (onDelete_) {
        layout->addWidget(new corvalle::SettingsDivider(this));
        delete_ = new DeleteStackButton(this);
        connect(delete_, &QAbstractButton::clicked, this, [this] { onDelete_(); });
        layout->addWidget(delete_);
    }
    rebuild();
}

WidgetStackInlineEditor::~WidgetStackInlineEditor() = default;

void WidgetStackInlineEditor::showConfig(const WidgetStackConfig& config) {
    if (config == config_) return;
    // A change of the widgets made elsewhere moves the rows too, unless an animated change of
    // the editor's own is showing.
    if (!ownChange_ && rowKeys(config) != rowKeys(config_)) list_->springNextChange(kWidgetsChangeSpring);
    // What depends on the size follows a new one on the size's spring.
    if (config.slotSize != config_.slotSize) sizeTransition_ = kSlotSizeSpring;
    config_ = config;
    // The stored name is the trimmed text: rewriting the field with it would eat the blank the
    // user just typed between two words.
    const QString shown = config_.name.value_or(QString());
    if (name_->field()->text().trimmed() != shown) corvalle::showBoundText(*name_->field(), shown);
    name_->field()->setPlaceholderText(config_.automaticName());
    rebuild();
    sizeTransition_.reset();
}

void WidgetStackInlineEditor::update(const WidgetStackConfig& config) {
    if (onUpdate_) onUpdate_(config);
}

void WidgetStackInlineEditor::setName(const QString& text) { update(E::withName(config_, text)); }
void WidgetStackInlineEditor::setSlotSize(WidgetStackSlotSize size) { update(E::withSlotSize(config_, size)); }

void WidgetStackInlineEditor::onSpring(SpringCurve spring, const std::function<void()>& change) {
    const bool outer = !std::exchange(ownChange_, true);
    springListChange(list_, spring, change);
    if (outer) ownChange_ = false;
}

void WidgetStackInlineEditor::moveWidget(qsizetype from, qsizetype to) {
    const std::optional<WidgetStackConfig> moved = E::movedWidget(config_, from, to);
    if (!moved) return;
    onSpring(kMoveSpring, [this, &moved] { update(*moved); });
}

void WidgetStackInlineEditor::togglePrimaryWidget(qsizetype position, bool isMain) {
    onSpring(kPrimarySpring, [this, position, isMain] { update(E::toggledPrimary(config_, position, isMain)); });
}

void WidgetStackInlineEditor::removeWidget(qsizetype position, const WidgetInstance& instance) {
    const QString id = instance.id;
    onSpring(kRemoveSpring, [this, position, &id] {
        update(E::removedWidget(config_, position));
        expandedWidgetIds_.remove(id);
        rebuild();
    });
}

void WidgetStackInlineEditor::updateWidget(const WidgetInstance& instance) { update(E::updatedWidget(config_, instance)); }

void WidgetStackInlineEditor::addWidget(const WidgetDefinition& definition) {
    WidgetStackConfig stack = config_;
    stack.widgetInstances.append(WidgetInstance::make(definition.id, systemApplicationLocator()));
    update(stack);
}

void WidgetStackInlineEditor::toggleExpanded(const WidgetInstance& instance, bool isExpanded) {
    const QString id = instance.id;
    onSpring(kExpandSpring, [this, &id, isExpanded] {
        if (isExpanded)
            expandedWidgetIds_.remove(id);
        else
            expandedWidgetIds_.insert(id);
        // The options come and go on the same spring as the rows.
        optionsTransition_ = scaledSpring(kExpandSpring, currentAnimationSpeed());
        rebuild();
        optionsTransition_.reset();
    });
}

void WidgetStackInlineEditor::toggleAddWidget() {
    // Plug-ins installed meanwhile are offered too.
    if (!isAddingWidget_) marketplace_.loadAll();
    isAddingWidget_ = !isAddingWidget_;
    rebuild();
}

bool WidgetStackInlineEditor::isHidden(const WidgetInstance& instance) const {
    return !widgetFitsStack(catalogue_.span(instance.typeId), config_.slotSize);
}

std::optional<WidgetDefinition> WidgetStackInlineEditor::definition(const QString& typeId) const {
    const QList<WidgetDefinition> all = catalogue_.definitions();
    const auto found = std::ranges::find(all, typeId, &WidgetDefinition::id);
    if (found == all.end()) return std::nullopt;
    return *found;
}

QString WidgetStackInlineEditor::displayName(const WidgetInstance& instance) const {
    const std::optional<WidgetDefinition> found = definition(instance.typeId);
    return found ? found->name : instance.typeId;
}

QStringList WidgetStackInlineEditor::hiddenNames() const {
    QStringList names;
    for (const WidgetInstance& instance : config_.widgetInstances)
        if (isHidden(instance)) names.append(displayName(instance));
    return names;
}

bool WidgetStackInlineEditor::allHidden() const {
    return !config_.widgetInstances.isEmpty() &&
           std::ranges::all_of(config_.widgetInstances, [this](const WidgetInstance& each) { return isHidden(each); });
}

QWidget* WidgetStackInlineEditor::optionsFor(const WidgetInstance& instance) {
    const QString id = instance.id;
    const Binding<WidgetInstance> binding{
        [this, id, instance] {
            const auto found = std::ranges::find(config_.widgetInstances, id, &WidgetInstance::id);
            return found != config_.widgetInstances.end() ? *found : instance;
        },
        [this](const WidgetInstance& changed) { updateWidget(changed); },
    };
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    if (QWidget* view = widgetOptionsView(instance.typeId, binding, marketplace_, weather_, options))
        layout->addWidget(view);
    layout->addWidget(new WidgetContentScaleSlider(binding, std::nullopt, options));
    return options;
}

WidgetStackWidgetRow::Fields WidgetStackInlineEditor::rowFields(qsizetype position) const {
    const WidgetInstance& instance = config_.widgetInstances.at(position);
    const std::optional<WidgetDefinition> found = definition(instance.typeId);
    return {
        .instance = instance,
        .position = position,
        .count = config_.widgetInstances.size(),
        .symbol = found ? found->iconSymbol : QStringLiteral("questionmark"),
        .name = found ? found->name : instance.typeId,
        .isMain = E::mainPosition(config_) == position,
        .isHidden = isHidden(instance),
        .isExpanded = expandedWidgetIds_.contains(instance.id),
    };
}

WidgetStackWidgetRow* WidgetStackInlineEditor::makeRow(const QString& key) {
    const qsizetype position = rowKeys(config_).indexOf(key);
    if (position < 0) return nullptr;
    WidgetStackWidgetRow::Fields fields = rowFields(position);
    QWidget* options = fields.isExpanded ? optionsFor(fields.instance) : nullptr;
    WidgetStackWidgetRow::Actions actions{
        .toggleExpanded = [this](const WidgetStackWidgetRow::Fields& row) { toggleExpanded(row.instance, row.isExpanded); },
        .move = [this](qsizetype from, qsizetype to) { moveWidget(from, to); },
        .togglePrimary = [this](const WidgetStackWidgetRow::Fields& row) { togglePrimaryWidget(row.position, row.isMain); },
        .remove = [this](const WidgetStackWidgetRow::Fields& row) { removeWidget(row.position, row.instance); },
    };
    return new WidgetStackWidgetRow(std::move(fields), std::move(actions), options);
}

void WidgetStackInlineEditor::refreshRows() {
    // Rows that stay show their new state first, so the list places them at their new heights.
    const QStringList keys = rowKeys(config_);
    for (qsizetype position = 0; position < keys.size(); ++position) {
        auto* row = qobject_cast<WidgetStackWidgetRow*>(list_->rowFor(keys.at(position)));
        if (!row) continue;
        WidgetStackWidgetRow::Fields fields = rowFields(position);
        QWidget* options = fields.isExpanded && !row->options() ? optionsFor(fields.instance) : nullptr;
        row->setFields(std::move(fields), options, optionsTransition_, sizeTransition_);
    }
    rowIds_->setValue(keys);
}

QList<WidgetStackWidgetRow*> WidgetStackInlineEditor::rows() const {
    QList<WidgetStackWidgetRow*> out;
    for (const QString& id : rowIds_->value())
        if (auto* row = qobject_cast<WidgetStackWidgetRow*>(list_->rowFor(id))) out.append(row);
    return out;
}

QWidget* WidgetStackInlineEditor::emptyState() const { return empty_->isHidden() ? nullptr : empty_; }

void WidgetStackInlineEditor::rebuild() {
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const QString sizeName = slotSizeDisplayName(config_.slotSize);

    // Size warning: a changed text takes the old one's place at once; a warning that comes or
    // goes does so on the size's spring. Old views go later: a rebuild can run inside one of
    // their own click handlers.
    const QStringList hidden = hiddenNames();
    const bool warned = warningBox_;
    if (warningBox_) {
        if (hidden.isEmpty()) EdgeMoveTransition::leave(warningBox_, kSlotSizeSpring);
        else retireWidget(warningBox_);
    }
    warningBox_ = nullptr;
    warning_ = nullptr;
    if (!hidden.isEmpty()) {
        const bool all = allHidden();
        warningBox_ = new QWidget;
        warningBox_->setObjectName(QStringLiteral("sizeWarning"));
        const QColor fill = all ? QColor(255, 204, 0, int(0.12 * 255)) : colors.primaryAt(0.06);
        warningBox_->setStyleSheet(QStringLiteral("QWidget#sizeWarning { background: %1; border-radius: 8px; }")
                                       .arg(fill.name(QColor::HexArgb)));
        auto* row = new QHBoxLayout(warningBox_);
        row->setContentsMargins(10, 8, 10, 8);
        row->setSpacing(8);
        auto* icon = new QLabel(warningBox_);
        const QColor tint = all ? QColor(255, 204, 0) : colors.primaryAt(0.68);
        const QImage image = platform::Platform::current().symbols().image(
            all ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("info.circle.fill"),
            {.pointSize = 13, .color = tint, .scale = devicePixelRatioF()});
        icon->setPixmap(QPixmap::fromImage(image));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
        const QString text =
            all ? safeLocalizedFormat(
                      settingsrows::localized(
                          "No widget in this stack supports the %@ size — the stack will not appear on the dock.",
                          "Settings control description"),
                      {sizeName})
                : safeLocalizedFormat(settingsrows::localized("%@ won't be shown at the %@ size.", "Settings control description"),
                                      {conjunctionList(hidden), sizeName});
        warning_ = new QLabel(text, warningBox_);
        warning_->setTextFormat(Qt::PlainText);
        warning_->setWordWrap(true);
        warning_->setFont(corvalle::settingsFont(corvalle::SettingsFont::subheadline, font()));
        QPalette palette = warning_->palette();
        palette.setColor(QPalette::WindowText, colors.primaryAt(0.76));
        warning_->setPalette(palette);
        row->addWidget(warning_, 1);
        EdgeMoveTransition::endLeaving(slotSize_->parentWidget());
        sizeSection_->addWidget(warningBox_);
        if (warned) warningBox_->show();
        else EdgeMoveTransition::enter(warningBox_, kSlotSizeSpring);
    }
    slotSize_->showSelection();

    refreshRows();

    // Add-widget list.
    if (!isAddingWidget_ && addList_) EdgeMoveTransition::leave(std::exchange(addList_, nullptr), kAddingSpring);
    if (isAddingWidget_ && !addList_) {
        addList_ = new AddWidgetList({[this] { return config_; }, [this](const WidgetStackConfig& changed) { update(changed); }},
                                     marketplace_, [this] {
                                         if (isAddingWidget_) toggleAddWidget();
                                     });
        EdgeMoveTransition::endLeaving(this);
        addListSlot_->addWidget(addList_);
        EdgeMoveTransition::enter(addList_, kAddingSpring);
    } else if (auto* list = qobject_cast<AddWidgetList*>(addList_)) {
        list->refresh();
    }
}

}  // namespace varomint
