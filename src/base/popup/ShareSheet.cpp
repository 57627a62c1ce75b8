/*
 * Builds the sheet once, in the constructor, with fixed frames stacked from top to bottom: a
 * preview of what is shared, the rows that fit it, a gap and the cancel row. setupUI() carries the
 * running offset y from block to block, and its last value becomes the sheet's height, which
 * popupHeight() reports. Each row goes through addAction(), where a tap stores the row's action as
 * the dismiss block and then hides the sheet.
 */
#include "base/popup/ShareSheet.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int RowHeight = 54;
constexpr int Inset = 15;
constexpr int Thumb = 56;
} // namespace

ShareSheet::ShareSheet(const QString &title, const QUrl &link, const QImage &image, QWidget *parent)
    : BasePopupView(parent)
    , m_title(title)
    , m_link(link)
    , m_image(image)
{
    type = 1;
    // The width must be set before setupUI(), which reads width() for its frames and computes them
    // only once.
    applyWidthRatio();
    setupUI();
}

KitButton *ShareSheet::addAction(const QString &objectName, const QString &title, std::function<void()> action, int top)
{
    auto *button = new KitButton(this);
    button->setObjectName(objectName);
    button->setTitle(title);
    button->setTitleFont(Fonts::system(16));
    button->setTitleColor(Palette::text());
    button->setGeometry(0, top, width(), RowHeight);
    button->addTapAction([this, action = std::move(action)](KitButton *) {
        // The action runs once the sheet has gone, so whatever it shows is not under the sheet.
        setDismissBlock(action);
        // The block is set first so that it is in place when the dismissal starts; cancel passes
        // an empty one, so nothing runs.
        hide();
    });
    // Made after the button, so the line is stacked above it and stays visible along the row's top
    // edge.
    auto *line = new KitView(this);
    line->setBackgroundColor(Palette::line());
    line->setGeometry(0, top, width(), 1);
    return button;
}

void ShareSheet::setupUI()
{
    const int W = width();
    int y = 20;
    const bool hasPreview = !m_title.isEmpty() || m_link.isValid() || !m_image.isNull();
    if (hasPreview) {
        int textLeft = Inset;
        if (!m_image.isNull()) {
            auto *thumb = new QLabel(this);
            thumb->setObjectName(QStringLiteral("shareImage"));
            thumb->setAlignment(Qt::AlignCenter);
            thumb->setPixmap(QPixmap::fromImage(m_image.scaled(Thumb * devicePixelRatioF(), Thumb * devicePixelRatioF(),
                                                               Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            thumb->setGeometry(Inset, y, Thumb, Thumb);
            textLeft += Thumb + 12;
        }
        int textY = y;
        if (!m_title.isEmpty()) {
            auto *titleL = makeLabel(m_title, Fonts::system(16, QFont::Medium), Palette::text(), this);
            titleL->setObjectName(QStringLiteral("shareTitle"));
            titleL->setWordWrap(true);
            // Two lines at most, as tall as the language's font stacks them.
            const int h = std::min(titleL->heightForWidth(W - textLeft - Inset), Fonts::linesHeight(titleL->font(), 2));
            titleL->setGeometry(textLeft, textY, W - textLeft - Inset, h);
            textY += h + 4;
        }
        if (m_link.isValid()) {
            auto *linkL = makeLabel(QString(), Fonts::system(12), Palette::subText(), this);
            linkL->setObjectName(QStringLiteral("shareLink"));
            linkL->setWordWrap(false);
            const QString address = m_link.toString();
            // Only the shown text is shortened; the copy row takes the full address from m_link.
            linkL->setText(linkL->fontMetrics().elidedText(address, Qt::ElideMiddle, W - textLeft - Inset));
            linkL->setGeometry(textLeft, textY, W - textLeft - Inset, 18);
            textY += 18;
        }
        // The preview ends at the lower of text and thumbnail: with an image and a link only, the
        // text ends at 38 and the thumbnail at 76, so the rows start at 92.
        y = std::max(textY, m_image.isNull() ? textY : y + Thumb) + 16;
    }
    if (m_link.isValid()) {
        const QUrl link = m_link;
        addAction(
            QStringLiteral("shareCopyLink"), localized(QStringLiteral("Share_CopyLink")),
            [link] {
                QGuiApplication::clipboard()->setText(link.toString());
                Toast::show(localized(QStringLiteral("Msg_CopySuccess")), nullptr, 2000, Toast::Position::center);
            },
            y);
        y += RowHeight;
    }
    if (!m_image.isNull()) {
        addAction(
            QStringLiteral("shareSaveImage"), localized(QStringLiteral("Share_SaveImage")),
            [this] {
                // Looked up when the action runs, not when the row is built, so the caller can set
                // saveImage after construction; while it is unset the row only closes the sheet.
                if (saveImage)
                    saveImage(m_image);
            },
            y);
        y += RowHeight;
    }
    auto *gap = new KitView(this);
    gap->setBackgroundColor(Palette::lightBackground());
    gap->setGeometry(0, y, W, 8);
    y += 8;
    KitButton *cancel = addAction(QStringLiteral("shareCancel"), localized(QStringLiteral("Btn_Cancel")), {}, y);
    cancel->setTitleColor(Palette::subText());
    y += RowHeight + 34; // the home-indicator band under the last row
    // For a link alone: preview down to 54, copy row to 108, gap to 116, cancel row and band to
    // 204.
    resize(W, y);
}

void ShareSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // This view is never shown; it only lends its outline, here with just the top corners rounded.
    KitView shape;
    shape.resize(size());
    shape.setCornerRadius(16, KitView::TopLeft | KitView::TopRight);
    p.fillPath(shape.shapePath(), Palette::background());
}
