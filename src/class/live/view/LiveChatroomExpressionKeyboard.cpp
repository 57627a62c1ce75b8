/*
 * Builds the panel of emojis and custom images that a live room shows in place of a system
 * keyboard, and passes taps on to the room. The constructor sets up the grid, the two tabs and the
 * delete and send buttons, then selectType picks a page and reloadItems fills the grid with its
 * buttons. Results leave by two ways: inputResponder, the field that is edited, and messageBlock,
 * which takes finished messages. Since one instance is shared, both must point at the current room
 * before the panel is used.
 */
#include "LiveChatroomExpressionKeyboard.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/scroll/ScrollView.h"
#include "class/live/model/LiveExpressions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLineEdit>
#include <QPointer>

namespace {
constexpr double kItem = 26;
constexpr double kTabBar = 32;
} // namespace

LiveChatroomExpressionKeyboard *LiveChatroomExpressionKeyboard::shared()
{
    // The QPointer turns null if the keyboard is destroyed, for instance along with a parent
    // widget. The next call then makes a new one, whose inputResponder and messageBlock have to be
    // set again.
    static QPointer<LiveChatroomExpressionKeyboard> keyboard;
    if (!keyboard)
        keyboard = new LiveChatroomExpressionKeyboard;
    return keyboard;
}

LiveChatroomExpressionKeyboard::LiveChatroomExpressionKeyboard(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("expressionKeyboard"));
    const double width = KitScreen::width();
    // The tab bar sits above the home indicator: every bottom distance counts the bottom inset in.
    const double inset = QDLDeviceInfo::safeAreaBottomAdapter(0);
    // The size has to be set before the tabs are made, because their position is worked out from
    // height().
    resize(int(width), int(QDLDeviceInfo::safeAreaBottomAdapter(225)));
    setBackgroundColor(Palette::background());

    m_grid = new ScrollView(this);
    m_grid->setObjectName(QStringLiteral("expressionGrid"));
    auto *rule = new KitView(this);
    rule->setBackgroundColor(Palette::line());
    makeTopHairline(rule, {});
    // The grid ends 52 above the inset: the tab bar's 32 and 20 more. With no inset it is 225 - 20
    // - 52 = 153 high.
    AnchorLayout::make(m_grid)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(topOf(this), 20)
        .bottom(bottomOf(this), -QDLDeviceInfo::safeAreaBottomAdapter(52));
    auto *tabRule = new KitView(this);
    tabRule->setObjectName(QStringLiteral("expressionTabRule"));
    tabRule->setBackgroundColor(Palette::separator());
    AnchorLayout::make(tabRule)
        .left(leftOf(this))
        .right(rightOf(this))
        .bottom(bottomOf(this), -QDLDeviceInfo::safeAreaBottomAdapter(kTabBar))
        .height(Metrics::kOnePixel());

    m_buttonContainer = new QWidget(this);
    // The tap handlers hold this guarded pointer, so one that runs after the keyboard is gone does
    // nothing.
    QPointer<LiveChatroomExpressionKeyboard> self(this);
    m_deleteButton = new KitButton(m_buttonContainer);
    m_deleteButton->setObjectName(QStringLiteral("expressionDelete"));
    m_deleteButton->setImage(KitImage::named(QStringLiteral("icon_living_delete")));
    m_deleteButton->addTapAction([self](KitButton *) {
        if (self)
            self->deleteBackward();
    });
    m_sendButton = themeButton(
        localized(QStringLiteral("Btn_Send")), Fonts::system(15, QFont::DemiBold), Palette::theme(), Palette::theme(),
        [self](KitButton *) {
            if (self)
                self->send();
        },
        12.5, m_buttonContainer);
    m_sendButton->setObjectName(QStringLiteral("expressionSend"));
    m_deleteButton->setGeometry(0, 0, 44, 25);
    m_sendButton->setGeometry(52, 0, 44, 25);
    // The width of 96 is two buttons of 44 and the gap of 8 between them. The container lies over
    // the grid's lower right corner and stays above it because it was made later.
    AnchorLayout::make(m_buttonContainer).right(rightOf(this), -15).bottom(bottomOf(m_grid)).size(96, 25);

    // The order follows CommonExpressionType: the index is cast to the type below, and tab() and
    // selectType look tabs up by it.
    const QStringList tabImages{QStringLiteral("icon_living_emoji_bottom"), QStringLiteral("icon_expression_custom_0")};
    for (int i = 0; i < 2; ++i) {
        auto *tab = new KitButton(this);
        tab->setObjectName(i == 0 ? QStringLiteral("tabEmoji") : QStringLiteral("tabCustom"));
        tab->setImage(KitImage::named(tabImages.at(i)).scaled(15, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        tab->setCornerRadius(10);
        // Fixed geometry, not anchors: the tabs start at x 15 and 60, and with no inset at y 225 -
        // 32 + 6 = 199.
        tab->setGeometry(int(15 + i * 45), int(height() - inset - kTabBar + 6), 30, 20);
        const auto type = CommonExpressionType(i);
        tab->addTapAction([self, type](KitButton *) {
            if (self)
                self->selectType(type);
        });
        m_tabs.append(tab);
    }
    // Comes last, as it uses the button container, the tabs and the grid.
    selectType(CommonExpressionType::emoji);
}

void LiveChatroomExpressionKeyboard::selectType(CommonExpressionType type)
{
    m_current = type;
    // Delete and send act on the field's text, which the custom page does not touch.
    m_buttonContainer->setVisible(type == CommonExpressionType::emoji);
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->setBackgroundColor(i == int(type) ? Palette::lightBackground() : Palette::background());
    reloadItems();
}

void LiveChatroomExpressionKeyboard::reloadItems()
{
    // The old buttons are deleted at once, so this must not be called from an item's own tap; the
    // tabs that lead here are not among the items.
    qDeleteAll(m_items);
    m_items.clear();
    const double width = KitScreen::width();
    // Seven items a row.
    const double spacing = (width - 182 - 15) / 6 - 1;
    QPointer<LiveChatroomExpressionKeyboard> self(this);
    // Places an item by its index, row by row. On a screen 375 wide the spacing is 178 / 6 - 1,
    // about 28.7, so index 6 starts at x 343 and ends at 369, and index 8 is the second item of
    // the second row, at y 41.
    const auto place = [&](KitButton *item, int index) {
        item->setGeometry(int(15 + (index % 7) * (kItem + spacing)), int((index / 7) * (kItem + 15)), int(kItem),
                          int(kItem));
        // A child added to a parent already on screen stays hidden until it is shown.
        item->show();
        m_items.append(item);
    };
    if (m_current == CommonExpressionType::emoji) {
        const QStringList &emojis = LiveExpressions::emojis();
        // The colour emoji family first, so that no emoji takes a plain text font's outline.
        QFont font = Fonts::system(15);
        font.setFamilies(QStringList{QStringLiteral("Noto Color Emoji")} + font.families());
        for (int i = 0; i < emojis.size(); ++i) {
            auto *item = new KitButton(m_grid->contentView());
            item->setTitle(emojis.at(i));
            item->setTitleFont(font);
            // Filled as the keyboard is, so the button keeps its drawn look: the chat moving under the keyboard
            // paints it again with every frame, and a colour emoji is costly to draw anew.
            item->setBackgroundColor(Palette::background());
            // The handler keeps its own copy, as it runs long after this loop.
            const QString emoji = emojis.at(i);
            item->addTapAction([self, emoji](KitButton *) {
                if (self)
                    self->chooseEmoji(emoji);
            });
            place(item, i);
        }
    } else {
        // The check passed in tells whether an image of that name exists.
        const QList<int> numbers =
            LiveExpressions::customNumbers([](const QString &name) { return KitImage::exists(name); });
        for (int i = 0; i < numbers.size(); ++i) {
            auto *item = new KitButton(m_grid->contentView());
            item->setObjectName(QStringLiteral("custom_%1").arg(numbers.at(i)));
            item->setImage(KitImage::named(LiveExpressions::customImageName(numbers.at(i)))
                               .scaled(int(kItem), int(kItem), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            const int number = numbers.at(i);
            item->addTapAction([self, number](KitButton *) {
                if (self)
                    self->chooseCustom(number);
            });
            place(item, i);
        }
    }
    // Rounds up: 14 items make 2 rows, 15 make 3 and none make 0.
    const int rows = (int(m_items.size()) + 6) / 7;
    // With the row gap of 15, the extra 30 leaves 45 below the last row, so it can scroll clear of
    // the delete and send buttons, which cover the grid's lowest 25.
    m_grid->setContentSize(QSizeF(width, rows * (kItem + 15) + 30));
}

// Inserts at the cursor, replacing a selection. The field reports this as any other text change,
// so LiveChatroomInputView checks it and may take it back.
void LiveChatroomExpressionKeyboard::chooseEmoji(const QString &emoji)
{
    if (inputResponder)
        inputResponder->insert(emoji);
}

void LiveChatroomExpressionKeyboard::chooseCustom(int number)
{
    // Goes out directly, past the field: a half-typed message stays there, and the field's check
    // does not see the code.
    if (messageBlock)
        messageBlock(LiveExpressions::encodeCode(LiveExpressions::customCode(number)));
}

void LiveChatroomExpressionKeyboard::deleteBackward()
{
    // Removes the selection if there is one, otherwise the character before the cursor.
    if (inputResponder)
        inputResponder->backspace();
}

void LiveChatroomExpressionKeyboard::send()
{
    // The text goes out as it stands, empty if there is no field, and the field is not cleared
    // here; both are left to the receiver.
    if (messageBlock)
        messageBlock(inputResponder ? inputResponder->text() : QString());
}
