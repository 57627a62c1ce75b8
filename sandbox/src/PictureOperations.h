#pragma once

class SandboxServer;

// Pictures at stable addresses under "/sandbox/images/": the drawn channel icons, avatars, banners, the live cover
// and photos of a few sizes (see sandbox/CMakeLists.txt), plus addresses that misbehave for tests:
// "slow.png" (answers after "ms" milliseconds, 2000 by default), "broken.png" (not a picture), "huge.png" (30 MB)
// and "redirect" (a 302 to the address in "to").
namespace PictureOperations {
void install(SandboxServer &server);

inline constexpr const char *Root = "/sandbox/images/";
inline constexpr int HugeBytes = 30 * 1024 * 1024;
} // namespace PictureOperations
