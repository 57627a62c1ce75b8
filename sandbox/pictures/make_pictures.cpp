// Draws the pictures the sandbox serves, at build time: the broker itself links no QtGui. Each name given on the
// command line is drawn by the kind its name starts with, at the size the table gives, and written into the
// output folder (PNG or JPEG by its extension).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &, const QSizeF &, const QColor &)>;

// Fills the picture's bounding box with an ellipse, which is a circle for the square icons. The
// pen it switches off stays off on the painter, and the glyph that main() draws next relies on
// that: only the brush is set there, so a pen left on would outline the white marks.
void drawDisc(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(QPointF(), s));
}

// Measures by the width alone, so the figure sits right only in a square picture, as all the
// avatars in the table are. At 160 the head has radius 32 and its centre at height 64.
void drawAvatar(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.fillRect(QRectF(QPointF(), s), c.lighter(160));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double w = s.width();
    p.drawEllipse(QPointF(w / 2, w * 0.4), w * 0.2, w * 0.2);
    // The shoulders are a circle centred below the bottom edge, which cuts it off: at 160 the
    // centre is at 168 and the radius 64, so it shows from 104 down, 8 below the head's lowest
    // point at 96.
    p.drawEllipse(QPointF(w / 2, w * 1.05), w * 0.4, w * 0.4);
}

void drawScene(QPainter &p, const QSizeF &s, const QColor &c)
{
    QLinearGradient g(0, 0, s.width(), s.height());
    g.setColorAt(0, c);
    g.setColorAt(1, c.darker(220));
    p.fillRect(QRectF(QPointF(), s), g);
    // A few candles over the gradient, so the picture has detail to decode and scale.
    p.setPen(Qt::NoPen);
    const int candles = 12;
    for (int i = 0; i < candles; ++i) {
        // The half puts each candle in the middle of its slot. At width 750 a slot is 62.5, so the
        // first candle is centred on 31.25 and fills half the slot.
        const double x = s.width() * (i + 0.5) / candles;
        // Sine and cosine of the index vary the candles while every build draws the same picture.
        // The top lies within 0.25 to 0.65 of the height and the body takes 0.1 to 0.3, so the
        // bottom never passes 0.95.
        const double top = s.height() * (0.25 + 0.4 * std::abs(std::sin(i * 1.7)));
        const double bottom = top + s.height() * (0.1 + 0.2 * std::abs(std::cos(i * 2.3)));
        p.setBrush(i % 3 == 0 ? QColor(0xDB, 0x3E, 0x5C) : QColor(0x2E, 0xBD, 0x85));
        p.drawRect(QRectF(x - s.width() / candles * 0.25, top, s.width() / candles * 0.5, bottom - top));
    }
    p.setBrush(QColor(255, 255, 255, 200));
    const double r = s.height() * 0.14;
    const QPointF m(s.width() / 2, s.height() / 2);
    p.drawPolygon(QPolygonF{m + QPointF(-r * 0.6, -r), m + QPointF(-r * 0.6, r), m + QPointF(r, 0)});
}

// White marks over an icon's disc, in units of its width.
using Glyph = void (*)(QPainter &, double w, const QColor &disc);

struct Picture
{
    // Compared as a whole with the name's base, so "avatar-10" would not find "avatar-1".
    const char *prefix;
    QSize size;
    QColor color;
    Draw draw;
    Glyph glyph = nullptr;
};

const QList<Picture> &pictures()
{
    static const QList<Picture> all{
        {"icon-card",
         {96, 96},
         QColor(0x3D, 0x6C, 0xF5),
         drawDisc,
         [](QPainter &q, double w, const QColor &disc) {
             q.drawRoundedRect(QRectF(w * 0.22, w * 0.32, w * 0.56, w * 0.36), w * 0.05, w * 0.05);
             // Painting in the disc's colour over the white makes the stripe look cut out of the
             // card.
             q.setBrush(disc);
             q.drawRect(QRectF(w * 0.22, w * 0.4, w * 0.56, w * 0.07));
         }},
        {"icon-bank",
         {96, 96},
         QColor(0x2E, 0xBD, 0x85),
         drawDisc,
         [](QPainter &q, double w, const QColor &) {
             q.drawPolygon(QPolygonF{{w * 0.2, w * 0.4}, {w * 0.5, w * 0.22}, {w * 0.8, w * 0.4}});
             for (int i = 0; i < 4; ++i)
                 q.drawRect(QRectF(w * (0.25 + i * 0.14), w * 0.44, w * 0.07, w * 0.22));
             q.drawRect(QRectF(w * 0.2, w * 0.7, w * 0.6, w * 0.07));
         }},
        {"icon-remit",
         {96, 96},
         QColor(0xFF, 0x91, 0x12),
         drawDisc,
         [](QPainter &q, double w, const QColor &) {
             // Two arrows, the upper pointing right and the lower left; each shaft runs 0.02 into
             // its head so that no seam shows.
             q.drawRect(QRectF(w * 0.22, w * 0.36, w * 0.4, w * 0.08));
             q.drawPolygon(QPolygonF{{w * 0.6, w * 0.28}, {w * 0.78, w * 0.4}, {w * 0.6, w * 0.52}});
             q.drawRect(QRectF(w * 0.38, w * 0.58, w * 0.4, w * 0.08));
             q.drawPolygon(QPolygonF{{w * 0.4, w * 0.5}, {w * 0.22, w * 0.62}, {w * 0.4, w * 0.74}});
         }},
        {"icon-usdt",
         {96, 96},
         QColor(0x26, 0xA1, 0x7B),
         drawDisc,
         [](QPainter &q, double w, const QColor &) {
             q.drawRect(QRectF(w * 0.26, w * 0.26, w * 0.48, w * 0.1));
             q.drawRect(QRectF(w * 0.45, w * 0.26, w * 0.1, w * 0.5));
             q.drawEllipse(QPointF(w * 0.5, w * 0.5), w * 0.26, w * 0.06);
         }},
        {"icon-wallet",
         {96, 96},
         QColor(0x8E, 0x5C, 0xF7),
         drawDisc,
         [](QPainter &q, double w, const QColor &disc) {
             q.drawRoundedRect(QRectF(w * 0.22, w * 0.3, w * 0.56, w * 0.42), w * 0.06, w * 0.06);
             q.setBrush(disc);
             q.drawEllipse(QPointF(w * 0.66, w * 0.51), w * 0.05, w * 0.05);
         }},
        {"avatar-1", {160, 160}, QColor(0x3D, 0x6C, 0xF5), drawAvatar},
        {"avatar-2", {160, 160}, QColor(0xDB, 0x3E, 0x5C), drawAvatar},
        {"avatar-3", {160, 160}, QColor(0x2E, 0xBD, 0x85), drawAvatar},
        {"avatar-4", {160, 160}, QColor(0xFF, 0x91, 0x12), drawAvatar},
        {"banner-1", {750, 300}, QColor(0x3D, 0x6C, 0xF5), drawScene},
        {"banner-2", {750, 300}, QColor(0x8E, 0x5C, 0xF7), drawScene},
        {"live-cover", {360, 248}, QColor(0xFF, 0x91, 0x12), drawScene},
        {"photo-64", {64, 64}, QColor(0x26, 0xA1, 0x7B), drawScene},
        {"photo-480", {480, 320}, QColor(0x2E, 0xBD, 0x85), drawScene},
        {"photo-1920", {1920, 1080}, QColor(0x3D, 0x6C, 0xF5), drawScene},
    };
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The first argument is the program itself, so three means a folder and at least one name.
    // Exit code 2 marks wrong usage, 1 a picture that failed.
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: make_pictures OUTPUT_DIR NAME..." << Qt::endl;
        return 2;
    }
    const QDir out(args.at(1));
    out.mkpath(QStringLiteral("."));
    for (const QString &name : args.mid(2)) {
        const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
        const auto picture = std::find_if(pictures().begin(), pictures().end(),
                                          [&](const Picture &p) { return base == QLatin1String(p.prefix); });
        if (picture == pictures().end()) {
            QTextStream(stderr) << "make_pictures: no picture named " << name << Qt::endl;
            return 1;
        }
        const bool jpeg = name.endsWith(QLatin1String(".jpg"));
        // JPEG stores no transparency, so its image has no alpha; the premultiplied format lets a
        // PNG icon keep clear corners around its disc.
        QImage image(picture->size, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and a disc does not cover the corners.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture->draw(painter, QSizeF(picture->size), picture->color);
        if (picture->glyph) {
            painter.setBrush(Qt::white);
            picture->glyph(painter, picture->size.width(), picture->color);
        }
        painter.end();
        if (!image.save(out.filePath(name), jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1)) {
            QTextStream(stderr) << "make_pictures: cannot write " << out.filePath(name) << Qt::endl;
            return 1;
        }
    }
    return 0;
}
