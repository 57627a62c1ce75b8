#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

class ViewController;
class QFileDialog;

// Choosing images: a file dialog over the screen stands in for the photo library.
namespace PhotoPicker {
using Completion = std::function<void(const std::vector<QImage> &)>;
// Shows the picker from presenter (the top screen when none); nothing when there is no screen. At most maximum
// files are taken, in the order chosen. Returns the dialog (tests answer it), or nullptr.
QFileDialog *showPhotoPicker(ViewController *presenter, int maximum, Completion completion);
// Loads the chosen files in order and hands the images over; unreadable files are left out.
void handlePhotoPickerResults(const QStringList &files, const Completion &completion);
} // namespace PhotoPicker
