#pragma once
// A small mark in a zone's colour (grey for none): a circle, or a square with rounded corners.

#include <QString>
#include <QWidget>

#include <optional>

class ZoneColorMark : public QWidget {
    Q_OBJECT
public:
    ZoneColorMark(std::optional<QString> color, int size, bool round, QWidget* parent = nullptr);
    void setColor(std::optional<QString> color);
    const std::optional<QString>& color() const { return _color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> _color;
    bool _round;
};
