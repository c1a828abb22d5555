#pragma once

#include "Corvalle/controls/SettingsPresence.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"

#include <chrono>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace corvalle {

class SettingsGlyphButton;
class SettingsTintedLabel;
class SymbolCell;

// Finds and chooses one of the platform's symbols by name in a searchable grid; a chosen name is
// also copied to the pasteboard, confirmed by a short "Copied" note. [main]
class SettingsSymbolPicker : public SettingsStyledCard {
    Q_OBJECT

public:
    static constexpr auto kCopiedNoteDuration = std::chrono::milliseconds(1500);

    SettingsSymbolPicker(std::shared_ptr<ValueBinding<QString>> selectedSymbol,
                         std::function<void(const QString&)> onSelect = {}, QWidget* parent = nullptr);

    // Loads the names when none are loaded yet; a picker on screen loads them itself.
    void loadSymbols();
    const QStringList& allSymbols() const { return all_; }
    QStringList listedSymbols() const;
    void setSearchText(const QString& text);
    QString statusText() const;
    std::optional<QString> copiedSymbol() const { return copied_; }
    std::optional<QString> hoveredSymbol() const { return hovered_; }
    QList<SymbolCell*> cells() const { return cells_; }
    // How far the clear button and the "Copied" note are in, 0 to 1.
    double clearButtonPresence() const { return clearPresence_->amount(); }
    double copiedNotePresence() const { return copiedPresence_->amount(); }
    double statusPresence() const { return statusPresence_->amount(); }
    void choose(const QString& symbol);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildGrid();
    void layoutGrid();
    void refreshStatus();
    void paintGridFrame();
    void hover(const QString& symbol, bool inside);

    std::shared_ptr<ValueBinding<QString>> selected_;
    std::function<void(const QString&)> onSelect_;
    QStringList all_;
    std::optional<QString> hovered_;
    std::optional<QString> copied_;
    bool showsHoveredName_ = false;
    QWidget* searchRow_ = nullptr;
    QLineEdit* search_;
    SettingsGlyphButton* clear_;
    SettingsTintedLabel* status_;
    QWidget* copiedNote_;
    QScrollArea* scroll_;
    QWidget* grid_;
    QWidget* gridFades_ = nullptr;
    QList<SymbolCell*> cells_;
    std::unique_ptr<SettingsPresence> clearPresence_;
    std::unique_ptr<SettingsPresence> copiedPresence_;
    std::unique_ptr<SettingsPresence> statusPresence_;
};

}  // namespace corvalle
