#pragma once

#include <QByteArray>

class SandboxServer;

// Pictures at stable addresses under "/sandbox/images/": the drawn channel icons, avatars, banners, the live cover
// and photos of a few sizes (see sandbox/CMakeLists.txt), plus addresses that misbehave for tests:
// "slow.png" (answers after "ms" milliseconds, 2000 by default), "broken.png" (not a picture), "huge.png" (30 MB),
// "pixel-bomb.png" (a few kilobytes that declare 30000 x 30000 pixels) and "redirect" (a 302 to the address in "to").
namespace PictureOperations {
void install(SandboxServer &server);

// A black one-bit PNG of that size. With every row it is a real picture (a 30000 x 30000 one is some 110 KB that
// unpack to 900 million pixels); with rows below height its data ends early, and only the header tells the truth.
QByteArray blackPng(int width, int height, int rows);

inline constexpr const char *Root = "/sandbox/images/";
inline constexpr int HugeBytes = 30 * 1024 * 1024;
} // namespace PictureOperations
