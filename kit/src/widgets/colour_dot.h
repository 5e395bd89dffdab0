#pragma once
// A filled round mark of one colour: a state beside a title, a zone's colour, a hint's tone.

#include <QColor>
#include <QWidget>

class TabroColourDot : public QWidget {
public:
    explicit TabroColourDot(QColor colour, int size = 10, QWidget* parent = nullptr);
    // Another colour (a new theme's), painted in place.
    void setColour(const QColor& colour);
    QColor colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _colour;
};
