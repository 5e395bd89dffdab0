#pragma once
// Metric tiles in rows of as many as fit the width (cardsPerRow, up to the most the page allows
// at that width), each (width - 12 × (n - 1)) / n wide with 12 px gaps; the tiles wrap.

#include <QWidget>

#include <functional>
#include <vector>

// How many 170-wide cards fit a row of the width, from 1 to most.
int cardsPerRow(const QWidget* context, int most, double width);

class TileGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 12;
    // most: the most tiles a row takes at a width.
    TileGrid(std::vector<QWidget*> tiles, std::function<int(double width)> most, QWidget* parent = nullptr);
    int perRow(int width) const;
    // The tiles a row takes at a width, in place of as many 170-wide cards as fit.
    void setPerRow(std::function<int(int width)> perRow) { _perRow = std::move(perRow); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override { return {600, place(600, false)}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int place(int width, bool apply) const;
    std::vector<QWidget*> _tiles;
    std::function<int(double)> _most;
    std::function<int(int)> _perRow;
};
