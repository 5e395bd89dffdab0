#pragma once
// The rows of a block of the today page, painted: a small kind line, the title, a note (muted,
// or in the problem colour for a warning) and at the right the row's own button; or a line that
// is only a link (the "more" links under the answers). The button and the link are pressable
// parts with their own keys; a row is tapped as a whole elsewhere.

#include "widgets/painted_list.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct TodayRowValues {
    QString key;
    QString kind{};
    QString title{};
    QString note{};
    bool warning = false; // the note in the problem colour
    // The button at the right; for a link line, the link. Without onPress it rests.
    std::optional<TabroCellPart> part{};
    bool link = false; // a line that is its link alone
    std::function<void()> onTap{};
};

class TodayRows : public TabroPaintedList {
    Q_OBJECT
public:
    explicit TodayRows(const QString& key, QList<TodayRowValues> rows = {}, QWidget* parent = nullptr);
    void setRows(QList<TodayRowValues> rows);
    const QList<TodayRowValues>& rows() const { return _rows; }
    const TodayRowValues* row(const QString& key) const;
    using TabroPaintedList::rowRect;
    QRect rowRect(const QString& key) const;

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(_rows[row].onTap); }
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Laid {
        QRect kind, title, note, part;
        int height = 0;
    };
    Laid _lay(const TodayRowValues& row, int width) const;
    const Laid& _laid(int row, int width) const;

    QList<TodayRowValues> _rows;
    mutable int _laidWidth = -1;
    mutable std::vector<Laid> _laidRows;
};
