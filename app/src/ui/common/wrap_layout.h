#pragma once
// A row that wraps its items onto further lines when they do not fit, each item at its size
// hint (one wider than the whole row at the row's width, down to its minimum); optionally
// centred vertically within its line.

#include <QLayout>
#include <QList>

// The one rule of tile grids: of count items that take lines, how many each line holds so that
// the lines are even (six tiles on two lines stand three and three, not five and one).
int evenPerLine(int count, int lines);

class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget* parent, int gap = 8, bool centred = false);
    ~WrapLayout() override;
    // Lines further apart than the items; lines pushed to the end (the right) of the row.
    void setLineGap(int gap) { _lineGap = gap; }
    void setAlignEnd(bool end) { _alignEnd = end; }
    // A grid of tiles: items that take more than one line are spread evenly over the lines.
    void setBalanced(bool balanced) { _balanced = balanced; }
    // Asks for the room of one line (a row of controls beside a stretching neighbour), and
    // wraps only when it is given less.
    void setOneLineHint(bool oneLine) { _oneLineHint = oneLine; }
    void addItem(QLayoutItem* item) override { _items.append(item); }
    int count() const override { return int(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int place(const QRect& rect, bool apply) const;
    // most: items on a line at most (0: as many as fit); lines: how many lines it took.
    int place(const QRect& rect, bool apply, int most, int* lines = nullptr) const;
    int perLine(const QRect& rect) const;
    int _gap;
    bool _centred;
    int _lineGap = -1;
    bool _alignEnd = false;
    bool _balanced = false;
    bool _oneLineHint = false;
    QList<QLayoutItem*> _items;
};
