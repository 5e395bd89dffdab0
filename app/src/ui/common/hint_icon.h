#pragma once

#include "widgets/kit_control.h"

#include <QString>

// An info mark with the hint as its tooltip; a press opens the hint in a dialog.
class HintIcon : public TabroControl {
    Q_OBJECT
public:
    HintIcon(QString name, QString hint, QWidget* parent = nullptr);
    void setHint(const QString& hint);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open();
    QString _name;
    QString _hint;
};
