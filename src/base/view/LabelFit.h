#pragma once

class QLabel;

namespace LabelFit {

// Shrinks the label's font a pixel at a time, down to minPixelSize, until its one-line text fits width; from the
// label's own font size (in pixels) up. True when the text fits.
bool shrinkToFit(QLabel *label, double width, int fromPixelSize, int minPixelSize);

} // namespace LabelFit
