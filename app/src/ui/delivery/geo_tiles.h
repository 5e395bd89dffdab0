#pragma once
// The painted list of the street renames and address check pages: tiles of a title over
// lines of a muted subtitle, with at most one action at the end (an icon or a short text),
// and the plain lines between them (a note, a heading, a divider).

#include "theme/tabro_icon.h"
#include "widgets/painted_list.h"

#include <functional>
#include <vector>

class TabroButton;

// The back arrow of a page opened over the main window: it closes the page. A page shown in a
// window has the window's own back instead (followGeoBack hides this one there).
TabroButton* geoBackButton(QWidget* page, const QString& key);
void followGeoBack(QWidget* page, TabroButton* back);

struct GeoTile {
    enum class Kind { tile, note, heading, divider };
    Kind kind = Kind::tile;
    QString key;
    QString title;
    QString subtitle{}; // lines joined by line breaks; empty: none
    bool struck = false;
    // The action: an icon (with its tooltip) or, without one, a text.
    TabroIcon icon{};
    QString actionText{};
    QString tooltip{};
    std::function<void()> onAction{};
};

class GeoTileList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit GeoTileList(QWidget* parent = nullptr);
    void setTiles(std::vector<GeoTile> tiles);
    // More tiles after those shown; the shown ones keep their measured heights.
    void appendTiles(std::vector<GeoTile> tiles);
    const std::vector<GeoTile>& tiles() const { return _tiles; }
    const GeoTile* tile(const QString& key) const;
    int indexOf(const QString& key) const;
    // Where the tile's action stands in this widget; empty when it has none.
    QRect actionRect(const QString& key) const;

protected:
    int rowCount() const override { return int(_tiles.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return _tiles[size_t(row)].kind != GeoTile::Kind::tile; }
    int cellAt(int row, int x) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    bool event(QEvent* event) override;

private:
    int _actionWidth(const GeoTile& tile) const;
    std::vector<GeoTile> _tiles;
};
