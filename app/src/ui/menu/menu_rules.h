#pragma once
// The menu list's rules: which dishes and add-ons the search, the filter, the chosen category
// and the folded categories keep, what each filter would count, which categories look like
// add-ons, and the table the print and the spreadsheet show. Pure functions of values, with no
// widgets: the screen, its list, its counts and the benchmark all ask the same ones.

#include "state/menu/menu_snapshot.h"
#include "ui/menu/menu_data.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

enum class MenuFilter { all, noPhoto, noRecipe, stop, noAddons, hidden, notOnWeb, untranslated, chef };

// What each filter would show.
struct MenuFilterCounts {
    static constexpr std::array filters{MenuFilter::all,      MenuFilter::noPhoto,  MenuFilter::noRecipe,
                                        MenuFilter::stop,     MenuFilter::noAddons, MenuFilter::hidden,
                                        MenuFilter::notOnWeb, MenuFilter::untranslated, MenuFilter::chef};
    std::array<int, filters.size()> counts{};
    int of(MenuFilter filter) const { return counts[std::size_t(filter)]; }
    int& of(MenuFilter filter) { return counts[std::size_t(filter)]; }
    bool operator==(const MenuFilterCounts&) const = default;
};

// What the list rules read of the screen.
struct MenuView {
    // Lower case and trimmed, as typed.
    QString search;
    MenuFilter filter = MenuFilter::all;
    std::optional<QString> category;
    MenuScopeSnapshot scope;
    std::optional<QSet<QString>> withAddons;
    QSet<QString> folded;
    bool narrowing() const { return !search.isEmpty() || filter != MenuFilter::all; }
};

class MenuRules {
public:
    // The filter's name in keys and texts ("noPhoto").
    static QString filterKey(MenuFilter filter);
    static bool matches(const MenuView& view, const QString& text);
    static bool dishShown(const MenuView& view, const MenuData& data, const Dish& dish);
    static bool addonShown(const MenuView& view, const MenuData& data, const Addon& addon);
    // What every filter would show, the search left aside and the chosen category kept.
    static MenuFilterCounts counts(const MenuView& view, const MenuData& data);
    // The shown dishes in menu order; onScreen leaves out those of folded categories unless the
    // view narrows.
    static QList<Dish> byFilter(const MenuView& view, const MenuData& data);
    static QList<Dish> onScreen(const MenuView& view, const MenuData& data);
    // The shown dishes' records by their category id, in menu order.
    static QHash<QString, QList<Dish>> byCategory(const MenuView& view, const MenuData& data);
    // By its name or by half of its shown dishes' names, unless answered otherwise.
    static bool looksLikeAddons(const MenuCategory& category, const QList<Dish>& dishes,
                                const QSet<QString>& notAddons);
    // Category, dish, size, price rows of the shown dishes; `none` for a size without a price.
    static QPair<QStringList, QList<QStringList>> table(const MenuView& view, const MenuData& data,
                                                        const QString& none);
};
