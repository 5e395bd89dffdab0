#pragma once
// The rows the menu list made for the entries in view: a widget for a row given as one, a
// painted dish row for a dish and a painted heading for any other row. Dish rows that leave the
// view are kept as spares and filled again with the dishes coming into view; a kept widget stays
// its caller's and is only hidden.

#include "ui/menu/dish_row.h"
#include "ui/menu/menu_list_heading.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// A row of the list, as its caller describes it.
struct MenuListEntry {
    // Makes the row's widget, parented by the list; or a widget that stays the caller's.
    std::function<QWidget*()> make{};
    QPointer<QWidget> kept{};
    // A dish painted by the list: what it shows, asked when it comes into view.
    std::function<MenuDishRow::Params()> dish{};
    // Another row painted by the list, asked when it comes into view.
    std::function<MenuHeading()> heading{};
    // What the keys' row is found by again after new entries (a dish's id).
    QString key{};
    // The height until the row was made and measured.
    int height = 48;
    // A category header: pinned while rows of its group scroll under it.
    bool pinned = false;
    // Rows of one category share their header's group (-1: none).
    int group = -1;
};

class MenuListRows {
public:
    // New dish rows stand on the host and are wired by setUp.
    MenuListRows(QWidget* host, std::function<void(MenuDishRow*)> setUp);
    ~MenuListRows();
    MenuListRows(const MenuListRows&) = delete;
    MenuListRows& operator=(const MenuListRows&) = delete;

    // Makes the row of the entry at index, unless it is made; a dish row made has the keys when
    // focused says so.
    void make(int index, const MenuListEntry& entry, bool focused);
    // The row at index leaves the view.
    void drop(int index, const MenuListEntry& entry);
    // Every row goes before the entries are replaced by next; a kept widget that stays in next
    // is not hidden on the way, so it keeps its focus.
    void dropAll(const std::vector<MenuListEntry>& entries, const std::vector<MenuListEntry>& next);
    // The rows made, by entry index.
    QList<int> indexes() const;
    int heightOf(int index, int width);
    // Sets the row at index at its place on the host.
    void place(int index, const QRect& box);
    // The texts changed language: the rows are told, the spares forget what they measured.
    void retranslate();

    QWidget* widget(int index) const { return _widgets.value(index); }
    MenuDishRow* dish(int index) const { return _dishes.value(index); }
    MenuPaintedHeading* heading(int index);
    const MenuPaintedHeading* heading(int index) const;
    const QHash<int, QWidget*>& widgets() const { return _widgets; }
    const QHash<int, MenuDishRow*>& dishes() const { return _dishes; }
    const QHash<int, MenuPaintedHeading>& headings() const { return _headings; }

    // The dish row showing that id, the painted row of that key, and a part of a painted row
    // by its key; none when not in view.
    MenuDishRow* dishRow(const QString& id) const;
    const MenuPaintedHeading* headingNamed(const QString& key) const;
    std::optional<TabroFoundPart> part(const QString& key) const;

private:
    QWidget* _host;
    std::function<void(MenuDishRow*)> _setUp;
    QHash<int, QWidget*> _widgets;
    QHash<int, MenuDishRow*> _dishes;
    QHash<int, MenuPaintedHeading> _headings;
    QList<MenuDishRow*> _spare;
};
