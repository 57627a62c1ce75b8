#pragma once

// Where the image of an image-text view sits relative to its text.
enum class ImageTextPosition { imageLeft = 0, imageRight = 1, imageTop = 2, imageBottom = 3 };
