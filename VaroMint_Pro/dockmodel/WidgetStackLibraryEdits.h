#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

class DockProfileManager;

// Edits the store's widget stack library (new, added, reordered, deleted stacks, widgets taken
// out) and places stacks in profiles; a stack that goes leaves every profile. The trash stack is
// never deleted and stays first when stacks move. Owned by the store. [main]
class WidgetStackLibraryEdits {
public:
    explicit WidgetStackLibraryEdits(DockProfileManager& store);
    WidgetStackLibraryEdits(const WidgetStackLibraryEdits&) = delete;
    WidgetStackLibraryEdits& operator=(const WidgetStackLibraryEdits&) = delete;

    WidgetStackConfig createWidgetStack();
    void addWidgetStack(WidgetStackConfig stack);
    static QString uniqueWidgetStackName(const QString& base, QSet<QString>& namesInUse);
    void moveWidgetStacks(const QSet<qsizetype>& offsets, qsizetype destination);
    void deleteWidgetStack(const QString& stackId);
    std::optional<WidgetStackConfig> addWidgetStackToProfile(const QString& stackId, const QString& profileId,
                                                            std::optional<qsizetype> index = {});
    void addWidgetStackItem(const QString& profileId, const WidgetStackConfig& stack, std::optional<qsizetype> index = {});
    void removeWidgetsFromStacks(const QString& widgetTypeId);

private:
    DockProfileManager& store_;
};

}  // namespace varomint
