#pragma once
// A wide table's box: it scrolls sideways when the page is narrower than the table's least
// width, and is as tall as the table (and the sideways bar while it shows); the wheel's up and
// down stay with the page.

#include <QScrollArea>

class SidewaysScroll : public QScrollArea {
public:
    SidewaysScroll(QWidget* content, int leastWidth, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fit();
};
