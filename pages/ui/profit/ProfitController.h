#pragma once

#include "ProfitModel.h"

#include "pages/base/get/BaseGetPageController.h"

#include <QList>
#include <QRgb>

namespace lumen {

class HttpUtil;

// The profit posts, page by page, and the title bar's fade as the page scrolls.
class ProfitController : public BaseGetPageController
{
    Q_OBJECT
public:
    explicit ProfitController(HttpUtil *http, QObject *parent = nullptr);

    void requestData(Refresh refresh) override;
    const QList<ProfitModel> &profitList() const { return m_profitList; }

    struct TitleFade
    {
        double opacity = 0;
        bool black = false;
    };
    // The white bar's opacity and the title's colour at a scroll offset in pixels.
    static TitleFade titleFade(int offset);
    void setScrollOffset(int offset);
    TitleFade fade() const { return m_fade; }

Q_SIGNALS:
    void fadeChanged();

private:
    HttpUtil *m_http;
    QList<ProfitModel> m_profitList;
    TitleFade m_fade;
};

} // namespace lumen
