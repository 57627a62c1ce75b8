#pragma once

#include <QByteArray>

class SandboxServer;

// A web page for trying the in-app web page's bridge by hand: buttons that ask the app for an image preview, a
// share sheet, the share menu, script panels and the busy cover. Served at "/h5/bridge-demo.html" with its images
// under "/h5/demo/".
class BridgeDemoPage
{
public:
    explicit BridgeDemoPage(SandboxServer &server);

    static constexpr const char *Path = "/h5/bridge-demo.html";
    // An uncompressed 24-bit BMP of one colour (no image library needed on this side).
    static QByteArray solidBmp(int width, int height, quint32 rgb);
};
