#pragma once
// The lines of a recipe version as the user edits them: what each quantity field holds, the
// item being added, and the whole list of lines a change sends. Nothing here is a widget: the
// recipe block draws from it and sends what it gives. Every change is sent at once as the
// whole list, so a new load of the version starts the typed texts over.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A text member of an answer; empty for anything else.
QString recipeText(const QJsonValue& value);
// A text or a number of an answer as text (numbers in their shortest digits); none otherwise.
std::optional<QString> recipeOptText(const QJsonValue& value);
// A quantity as the server wrote it; empty for none.
QString recipeQty(const QJsonValue& value);

class RecipeLines {
public:
    // What a line's two fields, or the added line's, hold now.
    struct Typed {
        QString gross;
        QString net;
        bool error = false;
    };

    // The version's lines; the typed texts start again from them.
    void take(QList<QJsonObject> lines);
    const QList<QJsonObject>& lines() const { return _lines; }
    QSet<QString> itemIds() const;
    // Raised at every take: a commit from a field made before it is dropped.
    quint64 generation() const { return _generation; }

    Typed typed(const QString& itemId) const { return _typed.value(itemId); }
    // The user typed into the line's gross or net field; true when that took its mark away.
    bool type(const QString& itemId, bool gross, const QString& text);
    // The lines to send with the line's typed quantities; none, and the line marked, when a
    // quantity is refused.
    std::optional<QJsonArray> committed(const QString& itemId);
    // The lines to send without the line.
    QJsonArray without(const QString& itemId) const;
    // The lines as they are sent back when none was touched.
    QJsonArray inputs() const;

    // The item picked to be added, and what its fields hold.
    const std::optional<QJsonObject>& pending() const { return _pending; }
    const Typed& pendingTyped() const { return _pendingTyped; }
    void pick(QJsonObject item);
    void dropPending() { _pending.reset(); }
    // The user typed into the added line's gross (true) or net field; true when a typed gross
    // took the mark away.
    bool typePending(bool gross, const QString& text);
    // The lines to send with the picked item added, which is then no longer pending; none, and
    // the added line marked, when its quantities are refused.
    std::optional<QJsonArray> added();

    // The quantities of a line that was not touched: its kitchen unit kept when it can be.
    static QJsonObject qtyOf(const QJsonObject& line);
    // The line as it is sent back: item, quantities and the pass-through members.
    static QJsonObject inputOf(const QJsonObject& line);
    // Exactly whether a is less than b, at six decimals; an absent a is never less.
    static bool less(const std::optional<QString>& a, const QString& b);
    // An amount as money text; empty for none.
    static QString amountText(const std::optional<QString>& amount);
    // The text a quantity input starts with.
    static QString plain(const QString& quantity);
    // Whether an amount has more than two decimals, so its shown figure was rounded to the tiyn.
    static bool rounded(const std::optional<QString>& amount);

private:
    QList<QJsonObject> _lines;
    QHash<QString, Typed> _typed;
    quint64 _generation = 0;
    std::optional<QJsonObject> _pending;
    Typed _pendingTyped;
};
