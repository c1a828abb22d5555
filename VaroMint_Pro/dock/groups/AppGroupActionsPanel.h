#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class Defaults;
class DockProfileManager;

// What a right click on an app group offers: show its contents, open its members, put its
// members back into the dock one by one, and remove it. Every action that completes closes the
// panel; a declined confirmation leaves it open. [main]
class AppGroupActionsPanel {
public:
    using Action = std::function<void()>;

    struct Fields {
        DockItem item;                 // the group
        QList<DockItem> groupItems;    // its members as the tile showed them
        QString profileId;
        Action onRemove;               // none: no "Remove from Dock"
        Action onDismiss;
        Action onShowContents;
    };

    struct Entry {
        QString title;
        QString symbol;
        bool destructive = false;
        Action perform;
    };

    AppGroupActionsPanel(Fields fields, DockProfileManager& profiles, const Defaults& defaults);

    // Two sections: showing and opening, then the destructive ones.
    QList<QList<Entry>> sections() const;
    // The members a URL resolves for, in stored order.
    QList<DockItem> openableItems() const;

    void showContents() const;
    void openAll() const;
    void confirmUngroup() const;
    void confirmRemove() const;

private:
    // The group as its profile holds it now; none once it is gone.
    std::optional<DockItem> currentGroup() const;
    bool confirm(const QString& message, const QString& informative, const QString& confirmTitle,
                 const QString& cancelTitle) const;

    Fields fields_;
    DockProfileManager& profiles_;
    const Defaults& defaults_;
    std::shared_ptr<platform::WorkItem> showContentsWork_ = std::make_shared<platform::WorkItem>();
};

}  // namespace varomint
