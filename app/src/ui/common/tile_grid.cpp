/*
 * Measures and places tiles with the same pass, place(): the height and size hints run it without
 * moving anything, and a resize runs it again to set the geometry. That keeps the height promised
 * for a width equal to the height used.
 */
#include "ui/common/tile_grid.h"

#include "widgets/kit_control.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

int cardsPerRow(const QWidget*, int most, double width) {
    // Each card is counted with a gap, and the width gets one gap more because the last card needs
    // none: at a text scale of 1, 600 gives floor(612 / 182) = 3.
    const double card = 170 * TabroTextScale::factor() + 12;
    const int fit = int(std::floor((width + 12) / card));
    return std::clamp(fit, 1, std::max(1, most));
}

TileGrid::TileGrid(std::vector<QWidget*> tiles, std::function<int(double width)> most, QWidget* parent)
    : QWidget(parent), _tiles(std::move(tiles)), _most(std::move(most)) {
    for (QWidget* tile : _tiles)
        tile->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TileGrid::perRow(int width) const {
    if (_perRow)
        return std::max(1, _perRow(width));
    return cardsPerRow(this, _most(width), width);
}

void TileGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(event->size().width(), true);
}

int TileGrid::place(int width, bool apply) const {
    const int per = perRow(width);
    // Three tiles in 600 are (600 - 24) / 3 = 192 wide.
    const int tileWidth = std::max(1, (width - kGap * (per - 1)) / per);
    int y = 0;
    int rowHeight = 0;
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const int column = int(i) % per;
        if (column == 0 && i > 0) {
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        QWidget* tile = _tiles[i];
        const int h = tile->hasHeightForWidth() ? tile->heightForWidth(tileWidth) : tile->sizeHint().height();
        rowHeight = std::max(rowHeight, h);
        if (apply)
            tile->setGeometry(column * (tileWidth + kGap), y, tileWidth, h);
    }
    // The last row is not yet in y; without tiles the height is 0.
    return y + rowHeight;
}

#include "moc_tile_grid.cpp"
