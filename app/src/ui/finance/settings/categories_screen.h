#pragma once
// The network's management categories (income and expense articles) as a tree: read whole from
// the server, each change sent at once and the tree read again. Holders of "budget.manage" add
// top-level and nested categories, rename them, turn them off and on and delete them.

#include "state/finance/money_transaction_records.h"
#include "ui/app_screen.h"
#include "widgets/context_menu.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class PageLoading;
class QLabel;
class TabroFilterChip;
class QVBoxLayout;
class TabroButton;
class TabroCard;

// A row of the tree: the category and its depth, 0 for the top level.
struct CategoryRow {
    MoneyCategory category;
    int depth = 0;
};

// The tree in walking order: a category whose parent is not loaded stands at the top level, one
// on a cycle of parents is reached from nowhere and left out, and unless showOff a turned-off
// category hides its whole subtree. Server order within each parent.
QList<CategoryRow> categoryTree(const QList<MoneyCategory>& categories, bool showOff);

// The painted rows of the tree, with an actions button on each row when given onActions.
class CategoryRows : public TabroPaintedList {
    Q_OBJECT
public:
    struct Row {
        QString id;
        QString name;
        QString details;
        int depth = 0;
        bool off = false;
    };
    // onActions: the row's id and the button's global rectangle; none: no buttons.
    explicit CategoryRows(std::function<void(const QString& id, const QRect& button)> onActions = {},
                          QWidget* parent = nullptr);
    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return _rows; }
    int indexOf(const QString& id) const;
    // Where the row's actions button stands in this widget; empty without buttons.
    QRect actionsRect(int row) const;
    // Where the row's text starts: the indent by depth, and the arrow's room below the top.
    static int textLeft(int depth);

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    int cellAt(int row, int x) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    int _textWidth(int width) const;
    std::function<void(const QString&, const QRect&)> _onActions;
    QList<Row> _rows;
};

class CategoriesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit CategoriesScreen(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    QCoro::Task<void> _add(std::optional<MoneyCategory> parent = std::nullopt);
    QCoro::Task<void> _rename(MoneyCategory category);
    QCoro::Task<void> _switch(MoneyCategory category, bool on);
    QCoro::Task<void> _delete(MoneyCategory category);
    QList<CategoryRow> _rows() const;

    const std::optional<QList<MoneyCategory>>& categories() const { return _categories; }
    bool showOff() const { return _showOff; }
    CategoryRows* list() const { return _list; }
    // The entries of a category's actions menu, in order, as the menu shows them.
    std::vector<TabroMenuItem> actionsOf(const MoneyCategory& category);

protected:
    // The rows are worded from the tree.
    void retranslate() override { _redraw(); }
    void restyle() override;
    void apply() override;

private:
    bool _manages() const;
    void _redraw();
    void _openActions(const QString& id, const QRect& button);
    std::optional<MoneyCategory> _category(const QString& id) const;

    std::optional<QList<MoneyCategory>> _categories;
    bool _showOff = false;
    TabroLabelStyles _styles;
    TabroButton* _addButton;
    TabroFilterChip* _chip;
    PageLoading* _loading;
    QLabel* _empty;
    TabroCard* _card;
    CategoryRows* _list;
};
