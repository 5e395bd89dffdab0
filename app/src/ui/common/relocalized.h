#pragma once
// Holds a part built from the texts of the moment (a sheet's list, a dialog's body) and builds
// it again when the language changes, so that it never shows the old language.

#include "widgets/kit_control.h"

#include <functional>

class QVBoxLayout;

class Relocalized : public TabroControl {
    Q_OBJECT
public:
    explicit Relocalized(std::function<QWidget*()> build, QWidget* parent = nullptr);
    QWidget* child() const { return _child; }

protected:
    void retranslate() override;

private:
    std::function<QWidget*()> _build;
    QVBoxLayout* _layout;
    QWidget* _child = nullptr;
};
