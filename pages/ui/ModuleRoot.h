#pragma once

#include "tool/pagehost/PageModuleAbi.h"

#include <QList>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class QStackedLayout;
class QLabel;

namespace lumen {

class DesignScale;
class ModuleContext;

// The root of one opened page: its own context and its stack of module pages. Addresses that are no page of the
// module go to the app.
class ModuleRoot : public QWidget
{
    Q_OBJECT
public:
    ModuleRoot(const QString &initialRoute, const OrvPageHost &host, const QString &apiBase, int safeAreaTop = 0,
               QWidget *parent = nullptr);

    ModuleContext *context() const { return m_context; }
    // Opens the address inside the module when it is one of its pages, else through the app.
    Q_INVOKABLE void route(const QString &address, const QVariantMap &arguments = {});
    // Opens the app's route path with its parameters.
    void routeNative(const QString &path, const std::optional<QList<std::pair<QString, QString>>> &params = {});
    // Leaves the top page; on the first page the app closes the whole page.
    Q_INVOKABLE void back();
    int pageCount() const;
    QWidget *topPage() const;
    // A short message over the page, gone after two seconds; a newer one replaces it.
    void showToast(const QString &text);
    QString toastText() const;
    // The factor of the design sizes at the root's width.
    double designScale() const;

    // The width sets the scale of the content, so the content never holds the root wider than it is given.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void push(const QString &address, const QVariantMap &arguments);
    QWidget *makePage(const QString &routeName, const QString &address, const QVariantMap &arguments);

    ModuleContext *m_context;
    QStackedLayout *m_stack;
    QLabel *m_loading;
    DesignScale *m_scale;
};

// The module root a page widget sits in.
ModuleRoot *moduleRootOf(const QWidget *widget);

} // namespace lumen
