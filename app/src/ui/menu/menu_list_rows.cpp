/*
 * An entry's index is the key to its built row, which stands in one of three hashes: plain
 * widgets, dish rows or headings. make() fills a hash, heightOf() and place() then measure and
 * position what is there, and drop() or dropAll() empties it, so heightOf() and place() need an
 * index that make() has already served. Dropped dish rows go to a spare list that make() draws on
 * before it creates another.
 */
#include "ui/menu/menu_list_rows.h"

namespace {
// Enough spare dish rows for a few screens; beyond that they go.
constexpr qsizetype kSpares = 64;
} // namespace

MenuListRows::MenuListRows(QWidget* host, std::function<void(MenuDishRow*)> setUp)
    : _host(host), _setUp(std::move(setUp)) {}

MenuListRows::~MenuListRows() {
    qDeleteAll(_dishes);
    qDeleteAll(_spare);
}

void MenuListRows::make(int index, const MenuListEntry& entry, bool focused) {
    // A second call for a built index changes nothing, not even the focus, so a changed entry
    // shows after drop() and a new make().
    if (_widgets.contains(index) || _dishes.contains(index) || _headings.contains(index))
        return;
    if (entry.heading) {
        _headings.insert(index, MenuPaintedHeading{.row = entry.heading()});
        return;
    }
    if (entry.dish) {
        MenuDishRow* row = nullptr;
        if (!_spare.isEmpty()) {
            // A spare was wired by _setUp when it was created, so it is refilled without a second
            // wiring.
            row = _spare.takeLast();
            row->setParams(entry.dish());
        } else {
            row = new MenuDishRow(entry.dish(), _host);
            _setUp(row);
        }
        row->setFocused(focused);
        _dishes.insert(index, row);
        return;
    }
    QWidget* widget = nullptr;
    // A kept widget destroyed by its owner reads as null through QPointer, so the entry falls
    // through to make and then to a blank widget.
    if (entry.kept)
        widget = entry.kept.data();
    else if (entry.make)
        widget = entry.make();
    if (!widget)
        widget = new QWidget;
    // Qt hides a widget whose parent changes, so one already on the host is left as it is; place()
    // shows it later.
    if (widget->parentWidget() != _host)
        widget->setParent(_host);
    _widgets.insert(index, widget);
}

void MenuListRows::drop(int index, const MenuListEntry& entry) {
    if (_headings.remove(index))
        return;
    if (MenuDishRow* row = _dishes.take(index)) {
        row->clear();
        row->setFocused(false);
        if (_spare.size() < kSpares) {
            // A spare is nobody's row: it answers to no dish's name until it is filled again.
            row->setObjectName(QString());
            _spare.append(row);
        } else {
            row->deleteLater();
        }
        return;
    }
    QWidget* widget = _widgets.take(index);
    if (!widget)
        return;
    widget->hide();
    // The entry must be the one this row was built from: its kept field decides between hiding the
    // widget and deleting it.
    if (!entry.kept) {
        widget->setParent(nullptr);
        widget->deleteLater();
    }
}

void MenuListRows::dropAll(const std::vector<MenuListEntry>& entries,
                           const std::vector<MenuListEntry>& next) {
    // Compared by pointer, not by index, since a kept widget may stand at another index in next.
    QSet<QWidget*> staying;
    for (const MenuListEntry& entry : next)
        if (entry.kept)
            staying.insert(entry.kept.data());
    for (auto it = _widgets.begin(); it != _widgets.end(); ++it) {
        const MenuListEntry& old = entries[size_t(it.key())];
        if (old.kept) {
            if (!staying.contains(old.kept.data()))
                old.kept->hide();
        } else if (it.value()) {
            it.value()->hide();
            // A row may be rebuilding the list from its own click: it goes once that returns.
            it.value()->setParent(nullptr);
            it.value()->deleteLater();
        }
    }
    _widgets.clear();
    // keys() returns a copy, so drop() can take rows out of _dishes during the loop.
    for (int index : _dishes.keys())
        drop(index, entries[size_t(index)]);
    _headings.clear();
}

QList<int> MenuListRows::indexes() const {
    return _widgets.keys() + _dishes.keys() + _headings.keys();
}

int MenuListRows::heightOf(int index, int width) {
    if (MenuDishRow* row = _dishes.value(index))
        return std::max(1, row->heightForWidth(width));
    if (MenuPaintedHeading* found = heading(index)) {
        found->layOut(width);
        return std::max(1, found->height);
    }
    QWidget* widget = _widgets.value(index);
    if (widget->hasHeightForWidth())
        return std::max(1, widget->heightForWidth(width));
    // A blank QWidget without a layout has a size hint of -1, which the floor turns into a height
    // of 1.
    return std::max(1, widget->sizeHint().height());
}

void MenuListRows::place(int index, const QRect& box) {
    if (MenuDishRow* row = _dishes.value(index)) {
        row->setRect(box);
        return;
    }
    if (MenuPaintedHeading* found = heading(index)) {
        found->layOut(box.width());
        found->rect = box;
        return;
    }
    QWidget* widget = _widgets.value(index);
    widget->setGeometry(box);
    widget->show();
}

void MenuListRows::retranslate() {
    for (MenuDishRow* row : std::as_const(_dishes))
        row->retranslate();
    for (MenuDishRow* row : std::as_const(_spare))
        row->forget();
}

// The pointer leads into the hash, so it holds until _headings next changes.
MenuPaintedHeading* MenuListRows::heading(int index) {
    const auto found = _headings.find(index);
    return found == _headings.end() ? nullptr : &*found;
}

const MenuPaintedHeading* MenuListRows::heading(int index) const {
    const auto found = _headings.constFind(index);
    return found == _headings.cend() ? nullptr : &*found;
}

MenuDishRow* MenuListRows::dishRow(const QString& id) const {
    for (MenuDishRow* row : _dishes)
        if (row->params().id == id)
            return row;
    return nullptr;
}

const MenuPaintedHeading* MenuListRows::headingNamed(const QString& key) const {
    for (const MenuPaintedHeading& painted : _headings)
        if (painted.row.key == key)
            return &painted;
    return nullptr;
}

std::optional<TabroFoundPart> MenuListRows::part(const QString& key) const {
    // A place's box is relative to its heading: one at (10, 4) in a heading placed at (0, 200)
    // gives (10, 204). So place() must have set the heading's rect first.
    for (auto it = _headings.begin(); it != _headings.end(); ++it)
        for (const MenuPaintedHeading::Place& place : it->places)
            if (place.key == key)
                return TabroFoundPart{.row = it.key(),
                                      .box = place.rect.translated(it->rect.topLeft()),
                                      .tooltip = place.tip,
                                      .accessibleName = place.name,
                                      .enabled = bool(place.press)};
    return std::nullopt;
}
