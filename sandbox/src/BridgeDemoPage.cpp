/*
 * Serves a self-contained HTML page and three single-colour images for it, all built from
 * constants in the program. The constructor registers one handler for the page and one per image.
 * The handlers hold what they need themselves, so the BridgeDemoPage object need not outlive its
 * construction.
 */
#include "BridgeDemoPage.h"

#include "SandboxServer.h"

#include <QtEndian>

namespace {

// The buttons post to the app's message handlers by name, so those names and the body fields must
// match what the app listens for. Image addresses are built from the page's own origin and must
// match the routes registered below. The script panels block, so their outcome is written to the
// "answer" paragraph after they close.
const char *const page = R"html(<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Bridge demo</title>
<style>
body { font-family: sans-serif; margin: 16px; }
button { display: block; width: 100%; margin: 10px 0; padding: 12px; font-size: 16px; }
</style>
<script>
function post(name, body) { window.webkit.messageHandlers[name].postMessage(body || {}); }
function image(n) { return location.origin + '/h5/demo/' + n + '.bmp'; }
function showImages() { post('showImages', {index: '1', imgList: [1, 2, 3].map(function (n) { return {url: image(n)}; })}); }
function share() { post('showShareDialog', {title: 'Veltra Trading', link: location.href, imgUrl: image(2)}); }
function shareMenu() { post('showShareMenu', {isShow: true, title: 'Veltra Trading', link: location.href}); }
function busy() { post('orv_showLoading', {isShow: true}); setTimeout(function () { post('orv_showLoading', {isShow: false}); }, 1500); }
function answered(text) { document.getElementById('answer').textContent = text; }
</script></head><body>
<h3>Bridge demo</h3>
<button id="images" onclick="showImages()">Show images</button>
<button id="share" onclick="share()">Share</button>
<button id="shareMenu" onclick="shareMenu()">Share button in the bar</button>
<button id="alert" onclick="alert('This is an alert.'); answered('alert closed')">Alert</button>
<button id="confirm" onclick="answered('confirm: ' + confirm('Are you sure?'))">Confirm</button>
<button id="prompt" onclick="answered('prompt: ' + prompt('Your name', 'Ann'))">Prompt</button>
<button id="busy" onclick="busy()">Busy for 1.5 s</button>
<p id="answer"></p>
</body></html>)html";

// Red, green and blue as 0xRRGGBB, in image order; the loop in the constructor needs one entry per
// image.
const quint32 demoColours[] = {0xD9534F, 0x5CB85C, 0x428BCA};

} // namespace

// Width and height must be positive and small enough for the byte count to fit an int. Header
// fields not written here stay zero, which for the compression field means uncompressed.
QByteArray BridgeDemoPage::solidBmp(int width, int height, quint32 rgb)
{
    // A BMP row is padded to a multiple of four bytes: a width of 5 needs 15 and takes 16, a width
    // of 360 needs 1080 and takes just that.
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes * height);
    QByteArray bmp(54, '\0');
    auto put16 = [&bmp](int at, quint16 v) { qToLittleEndian(v, bmp.data() + at); };
    auto put32 = [&bmp](int at, quint32 v) { qToLittleEndian(v, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + pixelBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, pixelBytes);
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < width; ++x) {
        // BMP stores blue first, so 0xD9534F is written as 4F, 53, D9.
        row[x * 3] = char(rgb & 0xFF);
        row[x * 3 + 1] = char((rgb >> 8) & 0xFF);
        row[x * 3 + 2] = char((rgb >> 16) & 0xFF);
    }
    // The rows are identical, so the format's bottom-up order makes no difference.
    for (int y = 0; y < height; ++y)
        bmp.append(row);
    return bmp;
}

BridgeDemoPage::BridgeDemoPage(SandboxServer &server)
{
    server.setHandler(QStringLiteral("GET"), QLatin1String(Path), [](const SandboxRequest &) {
        SandboxReply reply;
        reply.raw = QByteArray(page);
        reply.contentType = "text/html; charset=utf-8";
        return reply;
    });
    for (int n = 1; n <= 3; ++n) {
        // Built once at startup; the handler's copy shares the bytes.
        const QByteArray bmp = solidBmp(360, 240, demoColours[n - 1]);
        server.setHandler(QStringLiteral("GET"), QStringLiteral("/h5/demo/%1.bmp").arg(n),
                          [bmp](const SandboxRequest &) {
                              SandboxReply reply;
                              reply.raw = bmp;
                              reply.contentType = "image/bmp";
                              return reply;
                          });
    }
}
