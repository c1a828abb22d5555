#include "VaroMint_Pro/widgets/plugins/PluginWidgetProvider.h"

#include "VaroMint_Pro/widgets/plugins/PluginInstance.h"
#include "VaroMint_Pro/widgets/plugins/PluginView.h"

#include <cmath>

namespace varomint {

namespace {

// Lists and texts from a plug-in are bounded, so a faulty one cannot make the host allocate
// without end.
constexpr std::size_t kMaxItems = 256;

QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

QStringList texts(const char* const* items, std::size_t count) {
    QStringList list;
    if (!items) return list;
    for (std::size_t i = 0; i < std::min(count, kMaxItems); ++i) list.append(text(items[i]));
    return list;
}

double number(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

WidgetTableColumn column(const VmpTableColumn& c) {
    WidgetTableColumn out{.key = text(c.key), .title = text(c.title), .isFlexible = c.is_flexible != 0};
    if (c.kind == VMP_COLUMN_PICKER)
        out.kind = WidgetTableColumn::Picker{texts(c.options, c.option_count)};
    else
        out.kind = WidgetTableColumn::Text{text(c.placeholder)};
    return out;
}

WidgetTableRow row(const VmpTableRow& r) {
    WidgetTableRow out;
    if (!r.keys || !r.values) return out;
    for (std::size_t i = 0; i < std::min(r.count, kMaxItems); ++i) out.insert(text(r.keys[i]), text(r.values[i]));
    return out;
}

std::optional<WidgetSetting> setting(const VmpSetting& s) {
    const QString key = text(s.key);
    const QString label = text(s.label);
    switch (s.tag) {
    case VMP_SETTING_TOGGLE:
        return WidgetSetting{WidgetSetting::Toggle{key, label, s.default_flag != 0}};
    case VMP_SETTING_PICKER:
        return WidgetSetting{WidgetSetting::Picker{key, label, texts(s.options, s.option_count), text(s.default_string)}};
    case VMP_SETTING_SLIDER: {
        const double minimum = number(s.minimum, 0);
        const double maximum = std::max(minimum, number(s.maximum, minimum));
        return WidgetSetting{WidgetSetting::Slider{key, label, minimum, maximum, std::max(0.0, number(s.step, 0)),
                                                   std::clamp(number(s.default_number, minimum), minimum, maximum)}};
    }
    case VMP_SETTING_TEXT_FIELD:
        return WidgetSetting{WidgetSetting::TextField{key, label, text(s.placeholder), text(s.default_string)}};
    case VMP_SETTING_TABLE: {
        WidgetSetting::Table table{key, label, text(s.description), {}, {}};
        if (s.columns)
            for (std::size_t i = 0; i < std::min(s.column_count, kMaxItems); ++i) table.columns.append(column(s.columns[i]));
        if (s.default_rows)
            for (std::size_t i = 0; i < std::min(s.default_row_count, kMaxItems); ++i)
                table.defaultRows.append(row(s.default_rows[i]));
        return WidgetSetting{std::move(table)};
    }
    default:
        return std::nullopt;  // a tag of a later SDK
    }
}

}  // namespace

PluginWidgetProvider::PluginWidgetProvider(std::shared_ptr<PluginInstance> instance) : instance_(std::move(instance)) {
    const VmpProvider& provider = instance_->provider();
    if (provider.query_interface)
        scrolls_ = static_cast<const VmpScrollHandling*>(
            provider.query_interface(provider.self, VMP_SCROLL_HANDLING_INTERFACE));
    if (scrolls_ && (!scrolls_->handle_scroll || !scrolls_->end_scroll_handling)) scrolls_ = nullptr;
}

QString PluginWidgetProvider::widgetId() const { return text(instance_->functions().widget_id(instance_->self())); }

QString PluginWidgetProvider::name() const { return text(instance_->functions().name(instance_->self())); }

QString PluginWidgetProvider::iconSymbol() const {
    return text(instance_->functions().icon_symbol(instance_->self()));
}

QList<WidgetOrientation> PluginWidgetProvider::supportedOrientations() const {
    std::size_t count = 0;
    const std::int32_t* codes = instance_->functions().supported_orientations(instance_->self(), &count);
    QList<WidgetOrientation> orientations;
    if (!codes) return orientations;
    for (std::size_t i = 0; i < std::min(count, kMaxItems); ++i) {
        if (codes[i] == VMP_ORIENTATION_HORIZONTAL) orientations.append(WidgetOrientation::horizontal);
        else if (codes[i] == VMP_ORIENTATION_VERTICAL) orientations.append(WidgetOrientation::vertical);
    }
    return orientations;
}

QWidget* PluginWidgetProvider::makeContentView(bool isVertical, QSizeF slotSize, QWidget* parent) {
    auto* view = new PluginView(instance_, nullptr, parent);
    // The stack takes clicks, presses and scrolls over the tile; the content only draws.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->adopt(instance_->functions().make_content_view(instance_->self(), isVertical ? 1 : 0, slotSize.width(),
                                                         slotSize.height(), view->viewHost()));
    return view;
}

QList<WidgetSetting> PluginWidgetProvider::settings() const {
    std::size_t count = 0;
    const VmpSetting* records = instance_->functions().settings(instance_->self(), &count);
    QList<WidgetSetting> list;
    if (!records) return list;
    for (std::size_t i = 0; i < std::min(count, kMaxItems); ++i)
        if (std::optional<WidgetSetting> s = setting(records[i])) list.append(std::move(*s));
    return list;
}

void PluginWidgetProvider::performClick() { instance_->functions().perform_click(instance_->self()); }

QWidget* PluginWidgetProvider::makePanelView(std::function<void()> hidePanel, QWidget* parent) {
    auto view = std::make_unique<PluginView>(instance_, nullptr, parent);
    void* hideContext = view->setHidePanel(std::move(hidePanel));
    VmpView* made = instance_->functions().make_panel_view(instance_->self(), &PluginView::hidePanelCallback,
                                                           hideContext, view->viewHost());
    if (!made) return nullptr;  // no panel; the empty host view goes with `view`
    view->adopt(made);
    return view.release();  // owned by `parent` from here
}

WidgetScrollHandling* PluginWidgetProvider::scrollHandling() { return scrolls_ ? this : nullptr; }

bool PluginWidgetProvider::handleScroll(bool fluidGesture, double delta) {
    return scrolls_->handle_scroll(instance_->self(), fluidGesture ? 1 : 0, delta) != 0;
}

void PluginWidgetProvider::endScrollHandling() { scrolls_->end_scroll_handling(instance_->self()); }

}  // namespace varomint
