#pragma once
// A round mark in a colour of the theme, taken as it paints, so that a new theme re-colours it
// without making it again.

#include "ui/common/theme_inks.h"

#include <QWidget>

class ThemeDot : public QWidget {
public:
    ThemeDot(ThemeInk ink, int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeInk _ink;
};
