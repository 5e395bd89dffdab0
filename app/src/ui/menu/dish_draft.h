#pragma once
// The dish card's form as a value: the product's texts, category, "new" mark, production place
// and size rows as typed; whether they differ from the product, what refuses a save, what a
// save sends, and how a dirty form takes a reloaded product. No widgets: the card draws it.

#include "state/menu/dish_records.h"
#include "state/menu/menu_save.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// One size row: a saved size (with its variant) or a new one.
struct DishSizeRow {
    std::optional<DishSize> variant;
    QString rowKey;
    bool needsDraft = false;
    QString label;
    QString name;
    QString labelKk;
    QString nameKk;
    QString price;
    QString savedPrice;
    bool kitchen = true;
    bool bundle = false;
    bool open = false;
    // The prices of the size did not load: its price stays unchanged until they do.
    bool priceFailed = false;

    QString id() const;
};

struct DishDraft {
    QString name;
    QString nameKk;
    QString description;
    QString descriptionKk;
    std::optional<QString> categoryId;
    bool newMark = false;
    std::optional<QString> newUntil;
    // None: not chosen; the empty text: assembly without a kitchen.
    std::optional<QString> stationId;
    QList<DishSizeRow> rows;

    // What a form is filled from beside the product.
    struct Source {
        // The new dish's category, else the snapshot's first.
        std::optional<QString> categoryId{};
        std::optional<QString> firstCategoryId{};
        // Saved sizes whose details are open.
        QSet<QString> open{};
        // The price rows of each saved size, as loaded.
        QHash<QString, QList<DishPrice>> prices{};
        QDateTime now{};
    };
    // The form of a product, or of a new dish when none.
    static DishDraft of(const std::optional<Dish>& product, const Source& source);
    // A dirty form after a reload: what was typed (against the old product) stays, every other
    // field takes the reloaded product, and new sizes stay as they are.
    static DishDraft retaken(const DishDraft& typed, const std::optional<Dish>& old, const Dish& fresh,
                             const Source& source);

    // Whether a save would change anything.
    bool differs(const std::optional<Dish>& product) const;

    enum class Refusal { none, name, category, station, price };
    // The first thing that keeps the form from being saved.
    Refusal refusal() const;

    struct Rights {
        bool prices = false;
        bool recipes = false;
    };
    // What a save sends for the form over the product (none: a new dish under createKey).
    DishSave save(const std::optional<Dish>& product, const QString& createKey, Rights rights) const;
    // Takes what a save got through, by row key.
    void take(const DishSaveProgress& progress);

    // The prices as loaded: a row's general price becomes its saved price, and its typed price
    // too unless the user changed it; a size whose prices did not load keeps its price.
    void takePrices(const QHash<QString, QList<DishPrice>>& prices, const QDateTime& now);
    // The place is missing: no place chosen while a saved size lacks one.
    bool placeMissing(const std::optional<Dish>& product) const;
    // The size a recipe shows first: the first kitchen size, else the first saved one.
    std::optional<QString> firstKitchenSize() const;
    // A new size after the last one, cooked or bought as the last one is.
    void addSize(const QString& rowKey);

    // The pure rules.
    // The network's general price in force now: no channel, begun, not ended.
    static std::optional<DishPrice> generalPrice(const QList<DishPrice>& rows, const QDateTime& now);
    // "3290.00" -> "3 290".
    static QString wholeText(const QString& amount);
    // Whole percent of (price - cost) over price; none without a cost or a valid price.
    static std::optional<qint64> margin(const QString& price, const std::optional<QString>& cost);
    // The size line of the figures: "30 / 40 см" when the labels share their last word.
    static QString sizeLine(const QStringList& labels);
    // Whether two price texts hold the same amount ("3290" and "3 290").
    static bool samePrice(const QString& a, const QString& b);
    // The place a save gives a size: assembly for the empty station, else the station.
    static void placeAt(DishSize& size, const std::optional<QString>& stationId);

private:
    // Every field by a key of its own, sizes by their id.
    QHash<QString, QString> shown() const;
    void setPrice(DishSizeRow& row, const QHash<QString, QList<DishPrice>>& prices,
                  const QDateTime& now) const;
};
