/*
 * Opens a file dialog without blocking and, once files are chosen, loads them and passes the
 * images to the completion. Cancelling emits no selection, so the completion does not run then.
 */
#include "base/popup/PhotoPicker.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace PhotoPicker {
QFileDialog *showPhotoPicker(ViewController *presenter, int maximum, Completion completion)
{
    ViewController *from = presenter ? presenter : KeyWindow::topViewController();
    if (!from)
        return nullptr;
    auto *dialog =
        new QFileDialog(from->window(), QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        QStringLiteral("Images (*.png *.jpg *.jpeg *.heic *.webp)"));
    // The dialog deletes itself on closing, so the returned pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(maximum > 1 ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // The library is only read from.
    dialog->setOption(QFileDialog::ReadOnly, true);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [completion, maximum](const QStringList &files) {
        // The dialog does not limit how many files are chosen, so the surplus is cut here: with
        // maximum 3, five files become the first three. A maximum of 0 or less still takes one.
        handlePhotoPickerResults(files.mid(0, std::max(1, maximum)), completion);
    });
    dialog->open();
    return dialog;
}

void handlePhotoPickerResults(const QStringList &files, const Completion &completion)
{
    if (!completion)
        return;
    std::vector<QImage> images;
    for (const QString &f : files) {
        QImage img(f);
        if (!img.isNull())
            images.push_back(img);
    }
    // This runs even when no file could be read, so the receiver must accept an empty list.
    completion(images);
}
} // namespace PhotoPicker
