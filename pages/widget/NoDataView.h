#pragma once

#include <QWidget>

class QLabel;

namespace lumen {

class ModuleContext;

// The no-data view of an empty or failed list: a block 500 high, an empty-tray picture and "no data" centred.
class NoDataView : public QWidget
{
    Q_OBJECT
public:
    explicit NoDataView(ModuleContext *context, QWidget *parent = nullptr);

private:
    QLabel *m_text;
};

} // namespace lumen
