#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsLinkButton.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/AppIconLabel.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/about/AboutButton.h"
#include "VaroMint_Pro/settingspages/about/AppIconChoice.h"
#include "VaroMint_Pro/settingspages/about/BackupSection.h"
#include "VaroMint_Pro/settingspages/about/DiagnosticsSection.h"
#include "VaroMint_Pro/settingspages/about/PackageCredit.h"
#include "VaroMint_Pro/settingspages/about/SupportSection.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace varomint {

namespace {

namespace K = SettingsKeys;
using settingsrows::named;

constexpr int kIconSide = 80;
constexpr double kVersionOpacity = 0.76;
constexpr double kTesterSymbolOpacity = 0.68;
constexpr int kTesterSymbolWidth = 16;
// The second title style stands to the third as 17 to 15 points.
constexpr double kTitle2Scale = 17.0 / 15.0;

const QString kUnknown = QStringLiteral("Unknown");

QString infoText(const platform::Bundle& bundle, QLatin1StringView key) {
    return bundle.objectForInfoDictionaryKey(QString(key)).toString().value_or(kUnknown);
}

QLabel* plainLabel(const QString& text, const QFont& font, std::optional<double> opacity, QWidget* parent) {
    QLabel* label = corvalle::settingsLabel(text, font, opacity, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A symbol in the text colour at `opacity`, drawn again when the palette changes.
class SymbolGlyph : public QWidget {
public:
    SymbolGlyph(QString name, double opacity, QWidget* parent) : QWidget(parent), name_(std::move(name)), opacity_(opacity) {
        const int side = QFontMetrics(corvalle::settingsFont(corvalle::SettingsFont::caption, font())).height();
        setFixedSize(kTesterSymbolWidth, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QColor color = palette().color(QPalette::WindowText);
        color.setAlphaF(float(opacity_));
        const int side = qMin(width(), height());
        const QImage image = platform::Platform::current().symbols().image(
            name_, {.pointSize = double(side), .color = color, .scale = devicePixelRatioF()});
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), image);
    }

private:
    QString name_;
    double opacity_;
};

corvalle::SettingsNote* infoNote(const QString& text, const char* symbol) {
    return new corvalle::SettingsNote(text, QString::fromLatin1(symbol), corvalle::SettingsNote::NoteStyle::info);
}

}  // namespace

QString AboutSettingsPage::appVersion(const platform::Bundle& bundle) {
    return infoText(bundle, platform::kCFBundleShortVersionStringKey);
}

QString AboutSettingsPage::buildNumber(const platform::Bundle& bundle) {
    return infoText(bundle, platform::kCFBundleVersionKey);
}

QString AboutSettingsPage::versionLine(const platform::Bundle& bundle) {
    return safeLocalizedFormat(QStringLiteral("Version %@ (%@)"), {appVersion(bundle), buildNumber(bundle)});
}

const QStringList& AboutSettingsPage::alphaTesterNames() {
    static const QStringList names{
        QStringLiteral("Amelie Brandt"), QStringLiteral("Jonas Okafor"),  QStringLiteral("Priya Raman"),
        QStringLiteral("Tomasz Wilk"),   QStringLiteral("Hana Sato"),     QStringLiteral("Mateo Ruiz"),
        QStringLiteral("Ingrid Solberg"), QStringLiteral("Kwame Mensah"), QStringLiteral("Léa Marchand"),
        QStringLiteral("Oskar Lindqvist"),
    };
    return names;
}

AboutSettingsPage::AboutSettingsPage(Fields fields, DockProfileManager& profiles, const SettingsCatalogue& catalogue,
                                     QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent) {
    addRow(header());
    if (fields.appActions)
        if (std::unique_ptr<QWidget> updates = fields.appActions->makeUpdateSection()) {
            updates_ = settingsrows::marked(updates.release(), QStringLiteral("about.updates"));
            addRow(updates_);
        }
    support_ = settingsrows::marked(new SupportSection, QStringLiteral("about.support"));
    addRow(support_);
    backup_ = settingsrows::marked(new BackupSection(fields.appActions, profiles, catalogue), QStringLiteral("about.backup"));
    addRow(backup_);
    diagnostics_ = settingsrows::marked(new DiagnosticsSection(std::move(fields.markAllSettingsSeen)),
                                        QStringLiteral("about.diagnostics"));
    addRow(diagnostics_);
    addRow(testersSection());
    addRow(creditsSection());
}

QWidget* AboutSettingsPage::header() {
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(12);

    iconHolder_ = new QWidget(header);
    auto* iconLayout = new QHBoxLayout(iconHolder_);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(iconHolder_, 0, Qt::AlignHCenter);
    showIcon(settingsrows::stored(K::appIconSelection()));
    new SettingBinding<AppIconSelection>(header, K::appIconSelection(),
                                         [this](const AppIconSelection& selection) { showIcon(selection); });

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    QFont titleFont = corvalle::settingsFont(corvalle::SettingsFont::title3, header->font());
    titleFont.setPointSizeF(titleFont.pointSizeF() * kTitle2Scale);
    titleFont.setBold(true);
    QLabel* title = plainLabel(settingsrows::localized("VaroMint Pro", ""), titleFont, std::nullopt, header);
    names->addWidget(title, 0, Qt::AlignHCenter);
    version_ = plainLabel(versionLine(platform::Platform::current().bundles().mainBundle()),
                          corvalle::settingsFont(corvalle::SettingsFont::subheadline, header->font()), kVersionOpacity, header);
    names->addWidget(version_, 0, Qt::AlignHCenter);
    column->addLayout(names);

    // Only this edition is linked: the product's page and its legal page.
    auto* links = new QHBoxLayout;
    links->setSpacing(8);
    links->addStretch(1);
    links->addWidget(new corvalle::SettingsLinkButton(named("VaroMint Pro"), QStringLiteral("globe"),
                                                      QString(kProductAddress), header), 0, Qt::AlignVCenter);
    links->addWidget(settingsrows::marked(new corvalle::SettingsLinkButton(named("Legal"), QStringLiteral("doc.text"),
                                                                           QString(kLegalAddress), header),
                                          QStringLiteral("about.legal")),
                     0, Qt::AlignVCenter);
    links->addStretch(1);
    column->addLayout(links);
    return header;
}

void AboutSettingsPage::showIcon(AppIconSelection selection) {
    delete icon_;
    icon_ = nullptr;
    const QImage image = appIconImage(platform::Platform::current().application(), selection);
    iconHolder_->setVisible(!image.isNull());
    if (image.isNull()) return;
    icon_ = appIconLabel(image, kIconSide, iconHolder_);
    iconHolder_->layout()->addWidget(icon_);
}

QWidget* AboutSettingsPage::testersSection() {
    auto* section = new corvalle::SettingsSection(settingsrows::sectionTitle("Alpha Testers"));
    section->addRow(infoNote(
        named("Thank you to everyone who tested early builds and helped shape the app."), "heart.fill"));

    auto* card = new corvalle::SettingsStyledCard({.highlighted = false, .cornerRadius = 14, .horizontalPadding = 10,
                                                   .verticalPadding = 8});
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const QStringList& names = alphaTesterNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* cell = new QWidget(card);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new SymbolGlyph(QStringLiteral("person.fill"), kTesterSymbolOpacity, cell), 0, Qt::AlignVCenter);
        QLabel* name = plainLabel(names[i], corvalle::settingsFont(corvalle::SettingsFont::body, cell->font()),
                                  std::nullopt, cell);
        name->setObjectName(QStringLiteral("testerName"));
        row->addWidget(name, 1, Qt::AlignVCenter | Qt::AlignLeading);
        grid->addWidget(cell, int(i / 2), int(i % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 10);
    grid->setColumnMinimumWidth(1, 10);
    testers_ = card;
    section->addRow(card);
    return section;
}

QWidget* AboutSettingsPage::creditsSection() {
    auto* section = new corvalle::SettingsSection(settingsrows::sectionTitle("Third-Party Libraries"));
    section->addRow(infoNote(
        named("VaroMint Pro uses the following open-source packages, each subject to their own license terms."),
        "doc.text"));
    for (const PackageCredit& credit : packageCredits()) {
        auto* view = aboutButton("View", [url = credit.url] { openSettingsAddress(url); });
        auto* row = new corvalle::SettingsRow(credit.name, credit.description, view);
        row->setObjectName(QStringLiteral("packageCredit"));
        section->addRow(row);
    }
    return section;
}

}  // namespace varomint
