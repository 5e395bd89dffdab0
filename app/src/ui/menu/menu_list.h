#pragma once
// The menu's scrolling list. It holds a description of every row and makes only the rows in
// view, so a menu of thousands of dishes costs what one screenful costs. Dishes (MenuDishRow)
// and the headings, add-ons and notes among them (MenuHeading) are painted by the list itself,
// no widget each; only the few rows that hold an editor or a flowing text (the list's own top
// controls, a hint) are widgets made while in view. A category header stays pinned at the top
// while the rows of its category scroll under it, until the next header pushes it away. A row
// given as a ready widget (the list's own top controls) is kept, only hidden while out of view,
// so what is typed into it survives. Dish rows that leave the view are filled again with the
// dishes coming into view. The rows stand, and the header is held, where the kit's lists place
// theirs (TabroRowSpans).
//
// The list takes the keyboard focus as one stop: Up and Down move among its dishes and the
// painted rows that can be pressed, Left and Right among the parts of the row, Space and Enter
// press.

#include "ui/menu/dish_row.h"
#include "ui/menu/menu_list_heading.h"
#include "ui/menu/menu_list_rows.h"
#include "widgets/cell_parts.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class MenuList : public QAbstractScrollArea {
    Q_OBJECT
public:
    using Entry = MenuListEntry;

    explicit MenuList(QWidget* parent = nullptr);
    ~MenuList() override;

    // Replaces every row; the scroll position stays where it can.
    void setEntries(std::vector<Entry> entries);
    int count() const { return int(_entries.size()); }
    // The widgets made so far for rows in view (kept rows included when shown).
    QList<QWidget*> madeRows() const { return _rows.widgets().values(); }
    int madeCount() const { return int(_rows.widgets().size()); }
    // The dishes in view, and one of them by its id (none when not in view).
    QList<MenuDishRow*> dishRows() const { return _rows.dishes().values(); }
    MenuDishRow* dishRow(const QString& id) const { return _rows.dishRow(id); }
    // The painted row of that key in view, and where it stands in the viewport.
    const MenuHeading* heading(const QString& key) const;
    QRect headingRect(const QString& key) const;
    // A pressable part of a painted row in view by its key (a button, a channel switch, the
    // pick-all box), where it stands in the viewport.
    std::optional<TabroFoundPart> part(const QString& key) const { return _rows.part(key); }
    // Scrolls so that the row stands in view and makes it.
    void scrollToRow(int index);
    int contentHeight() const;
    // Called when the list is pulled down past its top (a wheel turn up at the top).
    std::function<void()> onPull;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();
    void recount();
    void make(int index);
    void drop(int index);
    MenuDishRow* dishAt(const QPoint& pos, int* index = nullptr) const;
    void paintDishes(const QRect& area);
    int headingAt(const QPoint& pos, int* place = nullptr) const;
    void pressHeading(int index, int place);
    // A painted row the keys stop at: it or one of its parts can be pressed.
    bool reachable(int index);
    void setCurrent(int index);
    // The keys' dish, or the first in view when it is gone.
    void keysInView();
    void speak();

    std::vector<Entry> _entries;
    TabroRowSpans _spans;
    MenuListRows _rows;
    // The painted row and its part under the pointer, pressed, and reached by the keys (-1: the row).
    int _hoverHeading = -1;
    int _hoverPlace = -1;
    int _pressHeading = -1;
    int _pressPlace = -1;
    int _keyPlace = -1;
    int _pinned = -1;
    int _current = -1; // the keys' dish (an entry), -1: none
    QPointer<MenuDishRow> _pressed;
    bool _laying = false;
};

// A compact button of the menu page's controls.
TabroButton* menuCompactButton(QWidget* parent, const QString& label, const QString& key,
                               std::function<void()> action,
                               TabroButtonKind kind = TabroButtonKind::secondary, TabroIcon glyph = {});

// A plain box that taps: the list's headers, links and bands.
class MenuTapRow : public QWidget {
public:
    explicit MenuTapRow(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void()> onTap;
    QColor fill = Qt::transparent;
    QColor bottom = Qt::transparent;
    int radius = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A widget whose height follows its layout's height for the width (rows in the list).
class MenuFlowBox : public QWidget {
public:
    explicit MenuFlowBox(QWidget* parent = nullptr) : QWidget(parent) {}
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
