#pragma once

#include <QWidget>

class QLabel;
class QNetworkAccessManager;

namespace lumen {

class ModuleContext;
class ProfitController;
class RefreshWidget;
class TitleBar;

// The profit plaza: a coloured heading band over the posts, and a title bar that turns white as the page scrolls.
class ProfitPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProfitPage(ModuleContext *context, QWidget *parent = nullptr);
    ProfitController *controller() const { return m_controller; }
    RefreshWidget *list() const { return m_list; }
    // The title bar drawn over the band: white text first, dark once the white bar has faded in.
    TitleBar *visibleTitleBar() const;
    double barOpacity() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildRows();
    void applyFade();
    void retranslate();

    ModuleContext *m_context;
    QNetworkAccessManager *m_network;
    ProfitController *m_controller;
    QLabel *m_heading;
    RefreshWidget *m_list;
    QWidget *m_whiteBar;
    TitleBar *m_lightTitle;
    TitleBar *m_darkTitle;
};

} // namespace lumen
