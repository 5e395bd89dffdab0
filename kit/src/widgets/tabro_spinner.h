#pragma once
// The circular progress mark of a view that waits; it stands still under reduced motion.

#include "widgets/kit_control.h"

class QVariantAnimation;

class TabroSpinner : public TabroControl {
    Q_OBJECT
public:
    explicit TabroSpinner(int size = 36, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int _size;
    double _turn = 0;
    QVariantAnimation* _spin;
};
