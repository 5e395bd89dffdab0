#pragma once
// The recipe section of the dish card and the semi-finished card: the recipe of one subject (a
// dish size, or "item:<id>"), its versions as chips, the chosen version's lines with their
// editing, and the version history. Every change of the lines is sent at once as the whole
// list of lines, then the version is loaded again; nothing unsent is kept.
//
// The lines as typed are RecipeLines (recipe_lines.h), the versions' rules and the steps of
// their road recipe_workflow.h, what changed recipe_compare.h, the drawing recipe_view.h. The
// block holds the state and runs the flows.

#include "async/screen_calls.h"
#include "ui/menu/recipe_lines.h"
#include "ui/menu/recipe_workflow.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class ItemPicker;
class NumField;
class QVBoxLayout;

class RecipeBlock : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        BusinessController* controller = nullptr;
        QString id;
        QString title;
        // The title in the language in force; the fixed title above when none.
        TextOf titleOf{};
        QList<InventoryItem> items{};
        QList<RecipeReviewFlag> flags{};
        QWidget* sizeSwitch = nullptr;
        bool mainActions = true;
        std::function<QCoro::Task<void>(QString)> putOnSale{};
        std::function<void()> onChanged{};
        std::function<void(const InventoryItem&)> onItemCreated{};
        std::function<void()> onFlagResolved{};
        std::optional<QString> openVersionId{};
    };
    explicit RecipeBlock(Params params, QWidget* parent = nullptr);
    ~RecipeBlock() override;

    // New inputs from the host; another subject starts over without a requested version.
    void setParams(Params params);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Loading.
    QCoro::Task<void> _open(std::optional<QString> versionId = std::nullopt);
    QCoro::Task<void> _loadVersion();
    QCoro::Task<void> _versionIn(TabroCallTicket& ticket);
    void _openVersion(RecipeVersion version);
    QCoro::Task<void> _reload(TabroCallTicket& ticket);
    void _loadChecks();
    // The version chosen, without the added line and the comparison of the one before.
    void _select(const QString& versionId);
    void _choose(const QString& versionId);

    // Changes.
    void _create();
    void _step(RecipeStep step);
    QCoro::Task<std::optional<RecipeStepAnswer>> _ask(const RecipeStepRule& rule, TabroCallTicket& ticket);
    QCoro::Task<std::optional<RecipeStepAnswer>> _askApproval(TabroCallTicket& ticket);
    void _pick(const InventoryItem& item);
    void _addPending();
    void _commitLine(const QString& itemId);
    void _saveLines(QList<RecipeLineInput> inputs);
    void _editInPlace(QList<RecipeLineInput> inputs);
    void _resolveFlag(RecipeReviewFlag flag);
    void _compareWithActive();
    // The fields of the current section by name, to mark or unmark without a redraw.
    void _mark(std::initializer_list<QString> names, bool error);

    // Drawing: the section is made again from the state, never on a switch of language or theme
    // (its texts and colours follow those in place); the typed texts live in the lines.
    void redraw();
    QWidget* _picker();
    QString _levelText(const RecipeVersion& version) const;
    bool allows(const QString& action) const;
    bool busy() const;
    // Whether the lines are drawn as a table with a head.
    bool _wide() const;

    Params _params;
    TabroScreenCalls _calls;
    QVBoxLayout* _column;
    QWidget* _section = nullptr;
    bool _started = false;
    bool _drawing = false;
    bool _drawnWide = false;
    bool _drawnBusy = false;
    bool _redrawQueued = false;

    // The host's chef checks, read once per params.
    QList<RecipeReviewFlag> _flags;
    RecipeState _state;
    RecipeLines _lines;
    bool _showVersions = false;
    bool _showAllChanges = false;
    QPointer<NumField> _pendingFocus;
    QPointer<ItemPicker> _itemPicker;
};
