#pragma once
// The lines of a recipe version as the user edits them: what each quantity field holds, the
// item being added, and the whole list of lines a change sends. Nothing here is a widget: the
// recipe block draws from it and sends what it gives. Every change is sent at once as the
// whole list, so a new load of the version starts the typed texts over.

#include "state/menu/recipe_records.h"
#include "state/stock/inventory_item_records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class RecipeLines {
public:
    // What a line's two fields, or the added line's, hold now.
    struct Typed {
        QString gross;
        QString net;
        bool error = false;
    };

    // The version's lines; the typed texts start again from them.
    void take(QList<RecipeVersionLine> lines);
    const QList<RecipeVersionLine>& lines() const { return _lines; }
    QSet<QString> itemIds() const;
    // Raised at every take: a commit from a field made before it is dropped.
    quint64 generation() const { return _generation; }

    Typed typed(const QString& itemId) const { return _typed.value(itemId); }
    // The user typed into the line's gross or net field; true when that took its mark away.
    bool type(const QString& itemId, bool gross, const QString& text);
    // The lines to send with the line's typed quantities; none, and the line marked, when a
    // quantity is refused.
    std::optional<QList<RecipeLineInput>> committed(const QString& itemId);
    // The lines to send without the line.
    QList<RecipeLineInput> without(const QString& itemId) const;
    // The lines as they are sent back when none was touched.
    QList<RecipeLineInput> inputs() const;

    // The item picked to be added, and what its fields hold.
    const std::optional<InventoryItem>& pending() const { return _pending; }
    const Typed& pendingTyped() const { return _pendingTyped; }
    void pick(InventoryItem item);
    void dropPending() { _pending.reset(); }
    // The user typed into the added line's gross (true) or net field; true when a typed gross
    // took the mark away.
    bool typePending(bool gross, const QString& text);
    // The lines to send with the picked item added, which is then no longer pending; none, and
    // the added line marked, when its quantities are refused.
    std::optional<QList<RecipeLineInput>> added();

    // Exactly whether a is less than b, at six decimals; an absent a is never less.
    static bool less(const std::optional<QString>& a, const QString& b);
    // An amount as money text; empty for none.
    static QString amountText(const std::optional<QString>& amount);
    // The text a quantity input starts with.
    static QString plain(const QString& quantity);
    // Whether an amount has more than two decimals, so its shown figure was rounded to the tiyn.
    static bool rounded(const std::optional<QString>& amount);

private:
    QList<RecipeVersionLine> _lines;
    QHash<QString, Typed> _typed;
    quint64 _generation = 0;
    std::optional<InventoryItem> _pending;
    Typed _pendingTyped;
};
