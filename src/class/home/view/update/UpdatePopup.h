#pragma once

#include "base/popup/BasePopupView.h"
#include "class/home/model/VersionModel.h"

#include <optional>

class KitButton;
class QLabel;
class ViewController;

// The update card: the title with the version tag, the release notes and "Update immediately"; the optional one
// also has a close button under the card and closes on a tap outside it.
class UpdatePopup : public BasePopupView
{
    Q_OBJECT
public:
    explicit UpdatePopup(QWidget *parent = nullptr);

    std::optional<VersionModel> version;
    bool force = false;
    // Builds the content from version and force (once).
    void setupUI();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    KitButton *actionButton() const { return m_actionButton; }
    KitButton *closeButton() const { return m_closeButton; }
    // Runs when the update button has closed the card.
    std::function<void(const QString &url)> openUpdate;

    // A forced update belongs to no user and no page: it stays through a session's end and a page change, so that
    // nobody goes on using a version below the minimum.
    static bool isForced(const BasePopupView *popup);
    // Whether the screen presents a forced update.
    static bool presentsForced(const ViewController *screen);

    double widthRatio() const override;
    double popupHeight(double width) const override;

private:
    double cardHeight() const;
    QWidget *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    KitButton *m_actionButton = nullptr;
    KitButton *m_closeButton = nullptr;
};
