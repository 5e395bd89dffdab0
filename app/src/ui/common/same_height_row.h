#pragma once
// A row of equally wide children, each made as tall as the tallest of them. Figure tiles and
// choice cards stand in it, so their edges line up whatever their texts. Below a chosen width
// the children may stand in a column at full width instead.

#include <QLayout>
#include <QList>

class SameHeightRow : public QLayout {
public:
    explicit SameHeightRow(QWidget* parent = nullptr, int gap = 16);
    ~SameHeightRow() override;

    int gap() const { return _gap; }
    void setGap(int gap);
    // Narrower than `width`, the children stand one under the other, `gap` apart.
    void setColumnBelow(int width, int gap);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> shown() const;
    bool inColumn(int width) const { return width < _columnBelow; }
    int place(const QRect& rect, bool apply) const;

    int _gap;
    int _columnBelow = 0;
    int _columnGap = 12;
    QList<QLayoutItem*> _items;
};
