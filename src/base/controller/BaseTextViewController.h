#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/text/AttributedString.h"

class QLabel;

// A list screen that shows one long text (rules, introductions) as its scrolling header.
class BaseTextViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit BaseTextViewController(const AttributedString &attributeString, QWidget *parent = nullptr);
    AttributedString attributeString;
    QLabel *textL() const { return m_textL; }
    void setupUI() override;

private:
    QLabel *m_textL = nullptr;
};
