#include "VaroMint_Pro/settingspages/dock/WebLinkEditor.h"

#include "Corvalle/controls/SettingsTextField.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::named;

constexpr int kRowSpacing = 8;
const QString kDefaultSymbol = QStringLiteral("globe");

QString placeholder(const char* english) { return settingsrows::localized(english, "Settings text field placeholder"); }

// The link as stored now, or the one the editor was built with while the selection is elsewhere.
DockItem::Url linkOf(const DockSettingsPage& page, const DockItem& item) {
    const DockItem current = PinnedItemInspector::currentItem(page, item);
    const DockItem::Url* url = current.as<DockItem::Url>();
    return url ? *url : DockItem::Url{};
}

}  // namespace

WebLinkEditor::WebLinkEditor(DockSettingsPage& page, DockItem item, QWidget* parent) : QWidget(parent) {
    auto name = computedValue<QString>([&page, item] { return linkOf(page, item).name; },
                                       [&page, item](const QString& typed) {
                                           DockItem::Url link = linkOf(page, item);
                                           link.name = typed;
                                           // A link is known by its address: the selection stays.
                                           PinnedItemInspector::replaceSelectedItem(page, link);
                                       });
    auto url = computedValue<QString>([&page, item] { return linkOf(page, item).urlString; },
                                      [this, &page, item](const QString& typed) {
                                          // The write may replace this editor: only locals after it.
                                          DockSettingsPage& target = page;
                                          const QPointer<QLineEdit> field = url_->field();
                                          const int caret = field->cursorPosition();
                                          DockItem::Url link = linkOf(target, item);
                                          link.urlString = normalizedUrlString(typed);
                                          PinnedItemInspector::replaceSelectedItemRenaming(target, link);
                                          // Typing goes on after the scheme put in front of it.
                                          if (field && field->text() == link.urlString)
                                              field->setCursorPosition(caret + int(link.urlString.size() - typed.size()));
                                      });
    auto symbol = computedValue<QString>([&page, item] { return linkOf(page, item).iconName.value_or(kDefaultSymbol); },
                                         [&page, item](const QString& chosen) {
                                             DockItem::Url link = linkOf(page, item);
                                             link.iconName = chosen;
                                             PinnedItemInspector::replaceSelectedItem(page, link);
                                         });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowSpacing);
    name_ = new corvalle::SettingsTextField(named("Display Name"), placeholder("Name"), name, this);
    url_ = new corvalle::SettingsTextField(named("URL"), placeholder("https://..."), url, this);
    symbol_ = new SettingsSymbolField(symbol, named("Icon"), this);
    // A long address shows from its scheme, not scrolled to its end.
    for (corvalle::SettingsTextField* text : {name_, url_}) text->field()->home(false);
    layout->addWidget(name_);
    layout->addWidget(url_);
    layout->addWidget(symbol_);
    PinnedItemInspector::followStore(page, this, [name, url, symbol] {
        name->refresh();
        url->refresh();
        symbol->refresh();
    });
}

QString WebLinkEditor::normalizedUrlString(const QString& typed) {
    // Case-sensitive on purpose: the stored text is exactly what the user sees.
    static const QString added = QStringLiteral("https://");
    if (!typed.startsWith(QStringLiteral("http"))) return added + typed;
    // The scheme added at the first keystroke is dropped again once the user has typed one of
    // their own after it.
    const QStringView rest = QStringView(typed).mid(added.size());
    if (typed.startsWith(added) && (rest.startsWith(u"http://") || rest.startsWith(u"https://")))
        return rest.toString();
    return typed;
}

}  // namespace varomint
