#pragma once

#include "base/controller/BaseViewController.h"
#include "class/user/model/IntroductionText.h"

#include <optional>

class ScrollView;

// The "Introduction" page of a per-language rule text: headings, paragraphs and, when asked, the rule's tables.
class IntroductionViewController : public BaseViewController
{
    Q_OBJECT
public:
    IntroductionViewController(const QList<IntroductionText::Block> &blocks, bool showTables,
                               QWidget *parent = nullptr);

    // Parses the text for the app language and pushes the page on the top screen; nothing for a missing or
    // mis-shaped text, or without a navigation stack.
    static void pushIntroductionPage(const std::optional<QString> &text, bool showTables);

    QWidget *content() const;

protected:
    void viewDidLoad() override;

private:
    QList<IntroductionText::Block> m_blocks;
    bool m_showTables = false;
    ScrollView *m_scroll = nullptr;
};
