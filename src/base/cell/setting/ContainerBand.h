#pragma once

class QWidget;

// The white band the setting rows sit on: inset 15 points from both sides of a light background.
namespace ContainerBand {

// Paints the row's content light, puts the white band behind everything else and lines the title up 30 points in,
// centred on the row. Returns the band.
QWidget *install(QWidget *content, QWidget *title);

} // namespace ContainerBand
