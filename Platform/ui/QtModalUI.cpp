#include "Platform/ui/QtModalUI.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

// The normal window level; anything above it floats.
constexpr int kNormalWindowLevel = 0;

QMessageBox::Icon iconFor(Alert::Style style) {
    switch (style) {
    case Alert::Style::warning:
        return QMessageBox::Warning;
    case Alert::Style::informational:
        return QMessageBox::Information;
    case Alert::Style::critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A floating dialog opens where the user is looking: on the screen under the pointer, where they
// just chose what asks (the dock, its panels, the tray), centred in the part no panel covers, its
// title bar included. Left to itself the toolkit centres it on the whole screen, panels and all,
// by a guessed frame.
void placeFloating(QWidget& dialog) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const QSize size = dialog.size();
    const int x = area.left() + (area.width() - size.width()) / 2;
    const int y = area.top() + titleBar + (area.height() - titleBar - size.height()) / 2;
    dialog.move(std::max(x, area.left()), std::max(y, area.top() + titleBar));
}

// A message box takes its final size as it is shown, so it is placed then, before it maps.
class FloatingMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!parentWidget()) placeFloating(*this);
    }
};

// File dialogs have their size before they show.
class FloatingPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QWidget*>(watched); dialog && !dialog->parentWidget()) placeFloating(*dialog);
        return false;
    }
};

void placeWhenShownFloating(QDialog& dialog) {
    if (!dialog.parentWidget()) dialog.installEventFilter(new FloatingPlacement(&dialog));
}

void applyLevel(QWidget& dialog, QWidget* host, int level) {
    if (host) {
        dialog.setWindowModality(Qt::WindowModal);
        return;
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    if (level > kNormalWindowLevel) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// One configuration for every open panel, blocking or not.
void configure(QFileDialog& dialog, const OpenPanelOptions& options) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(options.canChooseDirectories && !options.canChooseFiles ? QFileDialog::Directory
                       : options.allowsMultipleSelection                      ? QFileDialog::ExistingFiles
                                                                              : QFileDialog::ExistingFile);
    const QStringList filters = QtModalUI::nameFilters(options.allowedContentTypes);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!options.message.isEmpty()) dialog.setWindowTitle(options.message);
    if (!options.prompt.isEmpty()) dialog.setLabelText(QFileDialog::Accept, options.prompt);
    if (!options.directory.isEmpty()) dialog.setDirectory(options.directory);
}

OpenPanelResult openPanelResult(int result, const QFileDialog& dialog) {
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {kModalResponseOK, dialog.selectedFiles()};
}

}  // namespace

int QtModalUI::runModal(const Alert& alert, int level) { return runAlert(alert, nullptr, level); }

int QtModalUI::runSheet(QWidget& host, const Alert& alert) { return runAlert(alert, &host, kNormalWindowLevel); }

SavePanelResult QtModalUI::runSavePanel(const SavePanelOptions& options, int level) {
    return runPanel(options, nullptr, level);
}

SavePanelResult QtModalUI::runSavePanelSheet(QWidget& host, const SavePanelOptions& options) {
    return runPanel(options, &host, kNormalWindowLevel);
}

OpenPanelResult QtModalUI::runOpenPanel(const OpenPanelOptions& options, int level) {
    return runPanel(options, nullptr, level);
}

OpenPanelResult QtModalUI::runOpenPanelSheet(QWidget& host, const OpenPanelOptions& options) {
    return runPanel(options, &host, kNormalWindowLevel);
}

int QtModalUI::runAlert(const Alert& alert, QWidget* host, int level) {
    FloatingMessageBox box(host);
    // The window manager shows a title bar: the program's name, not its executable's.
    if (Platform::isInstalled())
        if (const std::optional<QString> name = Platform::current().bundles().mainBundle().displayName())
            box.setWindowTitle(*name);
    box.setIcon(iconFor(alert.style));
    if (!alert.icon.isNull()) box.setIconPixmap(QPixmap::fromImage(alert.icon).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box.setText(alert.messageText);
    box.setInformativeText(alert.informativeText);
    applyLevel(box, host, level);

    const QStringList titles = alert.buttons.isEmpty() ? QStringList{QMessageBox::tr("OK")} : alert.buttons;
    QList<QAbstractButton*> buttons;
    for (const QString& title : titles) {
        auto* button = box.addButton(title, buttons.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        buttons.append(button);
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
    // Escape and the close button answer the cancel button; so does a box ended without any.
    const qsizetype cancel = alert.cancelButton();
    box.setEscapeButton(buttons[cancel]);
    box.exec();
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return kAlertFirstButtonReturn + int(pressed < 0 ? cancel : pressed);
}

QStringList QtModalUI::nameFilters(const QStringList& contentTypes) {
    QStringList filters;
    for (const QString& type : contentTypes) {
        if (type == kUTTypePlainText) filters.append(QStringLiteral("Plain text (*.txt *.text *.log)"));
        else if (type == kUTTypeImage) filters.append(QStringLiteral("Images (*.png *.jpg *.jpeg *.tif *.tiff *.icns *.gif *.bmp *.webp *.svg)"));
        // An application on a Linux desktop is its desktop entry file.
        else if (type == kUTTypeApplicationBundle) filters.append(QStringLiteral("Applications (*.desktop)"));
        else if (type == kUTTypeJSON) filters.append(QStringLiteral("JSON files (*.json)"));
        else if (type.startsWith(kFilenameExtensionTypePrefix)) {
            const QString extension = type.mid(kFilenameExtensionTypePrefix.size());
            // Only a plain extension: a pattern character would widen the filter.
            if (!extension.isEmpty() && std::ranges::all_of(extension, [](QChar c) { return c.isLetterOrNumber(); }))
                filters.append(QStringLiteral("%1 files (*.%1)").arg(extension));
        }
    }
    return filters;
}

SavePanelResult QtModalUI::runPanel(const SavePanelOptions& options, QWidget* host, int level) {
    QFileDialog dialog(host);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFilters(options.allowedContentTypes);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!options.nameFieldStringValue.isEmpty()) dialog.selectFile(options.nameFieldStringValue);
    applyLevel(dialog, host, level);
    placeWhenShownFloating(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {kModalResponseOK, dialog.selectedFiles().first()};
}

OpenPanelResult QtModalUI::runPanel(const OpenPanelOptions& options, QWidget* host, int level) {
    QFileDialog dialog(host);
    configure(dialog, options);
    applyLevel(dialog, host, level);
    placeWhenShownFloating(dialog);
    const int result = dialog.exec();
    return openPanelResult(result, dialog);
}

void QtModalUI::beginOpenPanel(const OpenPanelOptions& options, std::function<void(OpenPanelResult)> completion) {
    auto* dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    configure(*dialog, options);
    placeWhenShownFloating(*dialog);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, completion = std::move(completion)](int result) {
        completion(openPanelResult(result, *dialog));
    });
    dialog->open();
}

}  // namespace platform
