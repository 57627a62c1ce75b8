#pragma once

class QWidget;

// The white band the banded setting rows sit on: inset 15 points from both sides of a light background.
namespace ContainerBand {

// Paints the row's content light and puts the white band, full row height, behind everything else. Returns the band.
QWidget *install(QWidget *content);

} // namespace ContainerBand
