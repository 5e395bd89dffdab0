#pragma once
// The rows of the equipment page, painted: an icon, a bold first line over a muted second one,
// and the row's buttons at its end (under the second line on a narrow window). Printers stand
// as cards that open the printer. A reload that brings a change sets the rows again; no row is
// a widget.

#include "theme/tabro_icon.h"
#include "widgets/painted_list.h"

#include <QColor>

#include <functional>
#include <vector>

struct EquipmentRow {
    QString key; // "device-", "printer-" or "found-" and the id or index
    TabroIcon icon{};
    QColor iconColor{};
    QString iconKey{};
    QString first{};
    QString firstKey{};
    QString second{};
    QString secondKey{};
    std::vector<TabroCellPart> actions{};
    // A card that opens on a press (the printers); none: a plain row.
    std::function<void()> onTap{};
};

class EquipmentRows : public TabroPaintedList {
    Q_OBJECT
public:
    explicit EquipmentRows(QWidget* parent = nullptr);
    // narrow: the buttons under the texts.
    void setRows(std::vector<EquipmentRow> rows, bool narrow);
    const std::vector<EquipmentRow>& rows() const { return _rows; }
    // The row that shows a text or icon of that key (tests find the painted texts by it).
    const EquipmentRow* rowOf(const QString& key) const;
    // Where the row of that key stands in this widget; empty for none.
    QRect rowRect(const QString& key) const;
    // Where a text of that key (firstKey, secondKey) stands in this widget; empty for none.
    QRect textRect(const QString& key) const;

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(_rows[size_t(row)].onTap); }
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Laid {
        QRect first;
        QRect second;
        QRectF actions; // the band the buttons stand in
        int height = 0;
    };
    Laid _lay(const EquipmentRow& row, const QRect& box) const;
    std::vector<EquipmentRow> _rows;
    bool _narrow = false;
};
