#pragma once

#include <QWidget>

class QGridLayout;

namespace lumen {

class ModuleContext;
class UploadController;

// The picture grid of the feedback form: three square cells a row, the pictures in order and, while there is room,
// the add tile after them. A tap on the add tile asks the app for a picture; the delete mark removes one.
class ImageAddWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int tileSize = 97;

    ImageAddWidget(ModuleContext *context, UploadController *controller, int maxCount, QWidget *parent = nullptr);
    // The cells on show: pictures first, then the add tile when there is one.
    QList<QWidget *> cells() const { return m_cells; }

private:
    void rebuild();

    ModuleContext *m_context;
    UploadController *m_controller;
    int m_maxCount;
    QGridLayout *m_grid;
    QList<QWidget *> m_cells;
};

} // namespace lumen
