#include "download_target_dialog.h"

#include "update_page.h"

#include <QFileDialog>
#include <QFileInfo>

namespace common {

QString chooseDownloadTarget(QWidget* owner, const QString& proposedName)
{
    const QStringList filters{QStringLiteral("Application (*.EXE)"), QStringLiteral("Zipped File (*.ZIP)"),
                              QStringLiteral("All Files (*.*)")};
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    dialog.selectFile(proposedName);
    // The extension that the chosen filter adds is added before the dialog
    // asks whether an existing file may be replaced, so the question is
    // asked about the file that will be written.
    const auto suffixFor = [&filters](const QString& filter) {
        return QFileInfo(withFilterExtension(QStringLiteral("name"), filters.indexOf(filter))).suffix();
    };
    dialog.setDefaultSuffix(suffixFor(filters.first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return withFilterExtension(dialog.selectedFiles().first(), filters.indexOf(dialog.selectedNameFilter()));
}

} // namespace common
