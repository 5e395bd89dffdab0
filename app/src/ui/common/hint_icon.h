#pragma once

#include "widgets/kit_control.h"

#include <QString>

// An info mark with the hint as its tooltip; a press opens the hint in a dialog titled by the
// name. It is found as "hint-" and its key, which reads the same in every language.
class HintIcon : public TabroControl {
    Q_OBJECT
public:
    HintIcon(const QString& key, QString name, QString hint, QWidget* parent = nullptr);
    void setHint(const QString& hint);
    // The name in a new language: what a screen reader says and the dialog's title.
    void setName(const QString& name);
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
