#pragma once

class QWidget;

// Qt composes a window through OpenGL (here the software rasteriser and its threads) from the moment a web view, a
// widget that draws into a texture, joins it, and goes on doing so for every repaint after the last one has left.
// These put a window whose web views are all gone back on plain raster flushing.
namespace WindowComposition {

// Whether the window's repaints go through OpenGL composition, or would where the platform has OpenGL (it holds, or
// held, a texture widget).
bool composesTextures(const QWidget *window);
// Raster flushing again for window (its top level) when no widget that draws into a texture is left in it.
void releaseWhenIdle(QWidget *window);

} // namespace WindowComposition
