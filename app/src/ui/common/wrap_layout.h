#pragma once
// A row that wraps its items onto further lines when they do not fit, each item at its size
// hint; optionally centred vertically within its line.

#include <QLayout>
#include <QList>

class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget* parent, int gap = 8, bool centred = false);
    ~WrapLayout() override;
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
    QList<QLayoutItem*> _items;
};
