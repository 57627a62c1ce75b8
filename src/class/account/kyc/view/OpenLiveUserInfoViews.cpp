/*
 * Supplies the form's parts: a row with a text field and an optional tip, the header, and the
 * footer with the country notice, an info link and the photo tiles. heightFor settles a row's
 * height and resizeEvent places the tip by matching numbers, so the two must change together.
 * setModel fills a cell, and typing goes back through textChanged to the row's block. The footer
 * reads needAddress and needSelfie while it is set up, so these must be set before, whereas its
 * callbacks are looked up when needed.
 */
#include "OpenLiveUserInfoViews.h"

#include "OpenLiveUserInfoImageItemView.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/textfield/CocoaTextField.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>

#include <cmath>

namespace {
constexpr int kFieldHeight = 80;

} // namespace

OpenLiveUserInfoCell::OpenLiveUserInfoCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

int OpenLiveUserInfoCell::heightFor(const QString &tip)
{
    if (tip.isEmpty())
        return kFieldHeight;
    const QFont font = Fonts::system(12);
    const QFontMetricsF metrics(font);
    // The box is as wide as the tip label and in effect endless in height, so only the width
    // breaks lines.
    const QRectF box =
        metrics.boundingRect(QRectF(0, 0, KitScreen::width() - 30, 1e6), Qt::TextWordWrap | Qt::TextWrapAnywhere, tip);
    // Line spacing 3 between the lines of the tip.
    const int lines = std::max(1, int(std::round(box.height() / Fonts::lineHeight(font))));
    // The tip starts at 88, so the 9 leaves one unit to spare. With a line height of 15, one line
    // gives 80 + 9 + 15 = 104 and two lines give 80 + 9 + 30 + 3 = 122.
    return kFieldHeight + 9 + int(std::ceil(box.height() + 3 * (lines - 1)));
}

void OpenLiveUserInfoCell::setupUI()
{
    contentView()->setAttribute(Qt::WA_NoSystemBackground);
    m_field = CocoaTextField::makeStandardField(contentView());
    m_field->setFont(Fonts::system(16));
    m_field->setBorderColor(Palette::clear());
    m_field->setErrorColor(Palette::red());
    m_field->margin = 8;
    // Picked rows are not typed in, yet their value reads as a value, not as a hint.
    QPalette fieldPal = m_field->palette();
    fieldPal.setColor(QPalette::Disabled, QPalette::Text, Palette::text());
    m_field->setPalette(fieldPal);
    // textEdited fires for typing but not for setText(), so filling the field in setModel does not
    // come back as a change.
    connect(m_field, &QLineEdit::textEdited, this, &OpenLiveUserInfoCell::textChanged);
    m_line = new QWidget(contentView());
    m_line->setAutoFillBackground(true);
    QPalette pal = m_line->palette();
    pal.setColor(QPalette::Window, Palette::line());
    m_line->setPalette(pal);
    m_tipLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), contentView());
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
}

void OpenLiveUserInfoCell::resizeEvent(QResizeEvent *event)
{
    BaseTableViewCell::resizeEvent(event);
    // A resize can come before setupUI has made the field, the line and the tip.
    if (!m_field)
        return;
    m_field->setGeometry(0, 0, width(), kFieldHeight);
    // Under the field; a row without a tip shows it on its last line.
    m_line->setGeometry(15, std::min(kFieldHeight, height() - 1), width() - 30, 1);
    // Without a tip the row is 80 high and 80 - 88 is negative, so the height is held at 0.
    m_tipLabel->setGeometry(15, 88, width() - 30, std::max(0, height() - 88));
}

void OpenLiveUserInfoCell::setModel(const std::optional<OpenLiveUserInfoCellModel> &model)
{
    if (!model)
        return;
    setupIfNeeded();
    m_model = model;
    // setText() moves the cursor to the end and clears the undo history, so an unchanged text is
    // left alone.
    if (m_field->text() != model->text)
        m_field->setText(model->text);
    m_field->setPlaceholder(model->placeholder);
    m_tipLabel->setText(model->tip);
    m_tipLabel->setVisible(!model->tip.isEmpty());
    m_field->setEnabled(model->canEdit);
    // A row that is not typed in reacts to taps on the row, the field included.
    m_field->setAttribute(Qt::WA_TransparentForMouseEvents, !model->canEdit);
}

void OpenLiveUserInfoCell::textChanged(const QString &text)
{
    if (m_model && m_model->canEdit && m_model->valueChangedBlock) {
        // The cell's own model is updated first, so it agrees with the field when the block runs.
        m_model->text = text;
        m_model->valueChangedBlock(text);
    }
}

OpenLiveUserInfoHeaderView::OpenLiveUserInfoHeaderView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
    QLabel *title = makeLabel(localized(QStringLiteral("Open_Real_Title")), Fonts::system(16, QFont::DemiBold),
                              Palette::text(), this);
    QLabel *subtitle =
        makeLabel(localized(QStringLiteral("Open_Real_SubTitle")), Fonts::system(14), Palette::subText(), this);
    const int w = int(KitScreen::width()) - 30;
    title->setGeometry(15, 15, w, title->heightForWidth(w));
    // QRect::bottom() is top + height - 1: a title 20 high at 15 has its bottom at 34, and the
    // subtitle starts at 39.
    subtitle->setGeometry(15, title->geometry().bottom() + 5, w, subtitle->heightForWidth(w));
    resize(int(KitScreen::width()), subtitle->geometry().bottom() + 15);
}

OpenLiveUserInfoFooterView::OpenLiveUserInfoFooterView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("OpenLiveUserInfoFooterView"));
}

QString OpenLiveUserInfoFooterView::linkText(const QString &localizedText)
{
    // "Read more >>" becomes "Read more"; a marker elsewhere in the text, or one without the
    // space, stays.
    return localizedText.endsWith(QLatin1String(" >>")) ? localizedText.chopped(3) : localizedText;
}

void OpenLiveUserInfoFooterView::setupUI()
{
    const int screen = int(KitScreen::width());
    const int w = screen - 30;
    m_countryTipLabel = new EdgeLabel(this);
    m_countryTipLabel->setEdge(QMarginsF(15, 10, 15, 10));
    m_countryTipLabel->setBackgroundColor(Palette::lightRed());
    m_countryTipLabel->setTextColor(Palette::red());
    m_countryTipLabel->setFont(Fonts::system(12));
    m_countryTipLabel->setWordWrap(true);
    m_countryTipLabel->setCornerRadius(10);
    m_countryTipLabel->setText(localized(QStringLiteral("Open_Real_Country_Tip")));
    // The text's own lines inside the 15-point sides, plus the 10-point top and bottom.
    const int tipText = QFontMetrics(Fonts::system(12))
                            .boundingRect(QRect(0, 0, w - 30, 100000), Qt::TextWordWrap, m_countryTipLabel->text())
                            .height();
    // On a screen 400 wide the label is 370 and its text 340; a text 30 high makes the label 50.
    m_countryTipLabel->setGeometry(15, 0, w, tipText + 20);

    m_titleView = new ImageTextView(KitImage::named(QStringLiteral("icon_account_info")),
                                    linkText(localized(QStringLiteral("Open_Real_Interpretation_Tip"))),
                                    ImageTextPosition::imageLeft, Palette::text(), Fonts::system(16, QFont::DemiBold),
                                    1, 13, 13, 5, w, this);
    m_titleView->setObjectName(QStringLiteral("titleView"));
    m_titleView->setCursor(Qt::PointingHandCursor);
    addTapAction(m_titleView, [this](QWidget *) {
        if (infoAction)
            infoAction();
    });
    // The + 1 makes up for bottom() being the last row inside: a label 50 high puts the link at
    // 85, exactly 35 below.
    m_titleView->move(15, m_countryTipLabel->geometry().bottom() + 1 + 35);

    int y = m_titleView->geometry().bottom() + 1 + 15;
    // Half the width of the frame, which a tile insets by 15 on both sides: a screen of 400 gives
    // 185 for a frame 370 wide.
    const int tileHeight = (screen - 30) / 2;
    for (const OpenLiveUserInfoImageItemType kind :
         {OpenLiveUserInfoImageItemType::front, OpenLiveUserInfoImageItemType::back,
          OpenLiveUserInfoImageItemType::address, OpenLiveUserInfoImageItemType::selfie}) {
        const bool shown = (kind != OpenLiveUserInfoImageItemType::address || needAddress) &&
                           (kind != OpenLiveUserInfoImageItemType::selfie || needSelfie);
        auto *tile = new OpenLiveUserInfoImageItemView(this);
        // Size and type have to be in place before setupUI(), which takes the frame from the size
        // and the title from the type.
        tile->resize(screen, tileHeight);
        tile->type = kind;
        // The handler keeps its own copy of kind, as the loop variable is gone by the time it
        // runs; a missing address is passed on as an empty text.
        tile->imageUploadCompletion = [this, kind](const std::optional<QString> &address) {
            if (imageUploadCompletion)
                imageUploadCompletion(kind, address.value_or(QString()));
        };
        tile->setupUI();
        // A tile not asked for is made but stays hidden, out of m_items and without moving y, so
        // it leaves no gap.
        if (!shown) {
            tile->hide();
            continue;
        }
        tile->move(0, y);
        y += tileHeight + 15;
        m_items.append(tile);
    }

    m_imageTipLabel =
        makeLabel(localized(QStringLiteral("Open_Real_PngTip")), Fonts::system(12), Palette::subText(), this);
    m_imageTipLabel->setAlignment(Qt::AlignHCenter);
    m_imageTipLabel->setGeometry(15, y, w, m_imageTipLabel->heightForWidth(w));
    // The footer's own height comes last, since it depends on how many tiles were placed and how
    // high the tip below them is.
    resize(screen, m_imageTipLabel->geometry().bottom() + 1 + 35);
}
