#pragma once
// The dish card's sizes section: a row a size with its price and figures, the details of an
// open size (its names, production, bundle, packaging, prices and sale) and, for a new size,
// how it is sold. The price fields and the blocks of open sizes are kept across rebuilds while
// their key stays, so what is typed in them and their focus stay.

#include "ui/menu/dish_card_part.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class NumField;
class QLabel;
class TabroChip;

class DishSizes : public QWidget {
    Q_OBJECT
public:
    // What the section reads of its card each time it draws, and what it asks of it.
    struct Params {
        DishCardLink link;
        DishDraft* draft = nullptr;
        const QHash<QString, QList<DishPrice>>* prices = nullptr;
        const QHash<QString, std::optional<QString>>* costs = nullptr;
        std::function<bool()> dirty;
        // After an edit of a row.
        std::function<void()> onChanged;
        std::function<void(DishSize size, bool onSale)> onSale;
        std::function<void(DishSize size, bool produced)> onProduced;
        // A size's prices changed: the menu and the card's details load again.
        std::function<QCoro::Task<void>()> onPricesChanged;
    };
    DishSizes(Params params, QWidget* parent);

    void rebuild();
    // Cost and margin in columns of their own, else on a line under the row.
    void setWide(bool wide);
    bool wide() const { return _wide; }
    // A price that is no whole amount refused the save; an edit of a row drops the mark.
    void showPriceError();
    void addSize();
    // The production switches follow the card: not over unsaved edits.
    void enableProduced(bool enabled);

private:
    DishDraft& draft() const { return *_p.draft; }
    const QHash<QString, QList<DishPrice>>& loadedPrices() const { return *_p.prices; }
    std::optional<QString> costOf(const DishSizeRow& row) const;
    void dropNewSize(int index);
    void updateRowFigures();
    QWidget* makeSizeRow(int index, bool wide);
    QWidget* makeSizeDetails(int index, bool wide);
    QWidget* makeNewSizeDetails(int index);
    // A size's block kept across rebuilds while its key stays the same.
    QWidget* keptBlock(const QString& key, const std::function<QWidget*()>& make);

    Params _p;
    bool _wide = true;
    bool _priceError = false;
    QHash<QString, QPointer<QWidget>> _blocks;
    QSet<QString> _usedBlocks;
    // The price fields of the rows by size (or new row).
    QHash<QString, QPointer<NumField>> _priceFields;
    QSet<QString> _usedPriceFields;
    struct RowViews {
        QPointer<QLabel> cost;
        QPointer<QLabel> margin;
        QPointer<QLabel> costLine;
        QPointer<TabroChip> noPrice;
        QPointer<NumField> price;
    };
    QList<RowViews> _rowViews;
};
