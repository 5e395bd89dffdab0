#pragma once
// A row that wraps its items onto further lines when they do not fit, each item at its size
// hint (one wider than the whole row at the row's width, down to its minimum); optionally
// centred vertically within its line.

#include <QLayout>
#include <QList>

class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget* parent, int gap = 8, bool centred = false);
    ~WrapLayout() override;
    // Lines further apart than the items; lines pushed to the end (the right) of the row.
    void setLineGap(int gap) { _lineGap = gap; }
    void setAlignEnd(bool end) { _alignEnd = end; }
    void addItem(QLayoutItem* item) override { _items.append(item); }
    int count() const override { return int(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int place(const QRect& rect, bool apply) const;
    int _gap;
    bool _centred;
    int _lineGap = -1;
    bool _alignEnd = false;
    QList<QLayoutItem*> _items;
};
