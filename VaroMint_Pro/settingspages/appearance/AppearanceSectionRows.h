#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SliderRange.h"
#include "VaroMint_Pro/settings/CodableColor.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

class QColor;

namespace corvalle {
class SettingsAdvancedSection;
class SettingsCGFloatSlider;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

class IconColorWell;
template <StoredValue T>
class SettingBinding;

// The row kinds the later appearance sections share. Each row reads and writes its key through a
// binding owned by `owner`. [main]
namespace appearance_rows {

QString localized(const char* english, const char* comment);

// Shows or hides a row that exists only while its condition holds. A widget without a parent is
// never shown here: it would open as a window of its own.
void showWhile(QWidget& row, bool condition);

// The row as the searchable setting `id`, with its new-setting mark.
QWidget* marked(QWidget* row, const QString& id);

corvalle::SettingsToggle* toggle(QObject* owner, const QString& title, const QString& description,
                                 const SettingsKey<bool>& key);

struct SliderShape {
    corvalle::SliderRange range;
    double step = 1;  // 0: continuous
    const char* format = "%.0fpt";  // UTF-8
};
// The value shown, zero allowed, "Reset" restoring the key's default.
corvalle::SettingsCGFloatSlider* slider(QObject* owner, const QString& title, const QString& description,
                                        const SettingsKey<double>& key, SliderShape shape);

// A folded block of rows, header and content set in by 24 points.
corvalle::SettingsAdvancedSection* advancedBlock(const QString& title, const QString& description,
                                                 std::initializer_list<QWidget*> rows);

}  // namespace appearance_rows

// A colour setting with its well: it shows the stored colour opaque and stores a picked colour
// as its sRGB red, green and blue, never its opacity. No reset: the key always holds a colour.
// [main]
class AppearanceColorRow : public corvalle::SettingsRow {
    Q_OBJECT

public:
    AppearanceColorRow(const QString& title, const QString& description, const SettingsKey<CodableColor>& key,
                       QWidget* parent = nullptr);

    // What the well hands back once a colour is picked.
    void choose(const QColor& picked);
    IconColorWell* well() const { return well_; }

private:
    using Sink = std::shared_ptr<std::function<void(const QColor&)>>;
    AppearanceColorRow(const QString& title, const QString& description, const SettingsKey<CodableColor>& key,
                       Sink sink, QWidget* parent);
    void refresh();

    const SettingsKey<CodableColor>& key_;
    IconColorWell* well_;
};

}  // namespace varomint
