/*
 * Builds three sets of widgets from ready records: the board of preparations, the waste report and
 * the card of one batch. The two views fill themselves once, in their constructors, as a table or
 * as cards depending on the wide flag, and bind their words so that a change of language rewrites
 * them in place. The batch card is a plain object whose frame() makes new widgets on each call, in
 * the language of that moment. Presses go back to the page through the callbacks in Params, and
 * the costs flag decides whether the waste report and the batch card show money.
 */
#include "ui/stock/production_parts.h"

#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace prodparts {

// Takes the colour as a ready value, whereas boundLabel and dataLabel below take a ThemeInk and
// follow the theme.
QLabel* plainLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                   bool wrap) {
    QLabel* label = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

// Made without a parent: the layout it is added to supplies one. The columns here set their own
// spacing to 0 and use these widgets instead, so the gap can differ from place to place.
QWidget* spacer(int height) {
    auto* gap = new QWidget;
    gap->setFixedHeight(height);
    return gap;
}

std::optional<QString> wholeOrNone(const std::optional<QString>& money) {
    if (!money)
        return std::nullopt;
    return stockTengeWhole(*money);
}

} // namespace prodparts

using namespace prodparts;

namespace {

// Money to the tiyn, after rounding to two places.
QString tengeExact(const QString& money) {
    // Text that cannot be read as a decimal is shown as it came, so one bad amount does not stop
    // the whole card from being built.
    try {
        return tenge(money2(money));
    } catch (const DecimalFormatError&) {
        return money;
    }
}

// The kitchen's tune and scissors marks, in the theme's icon colour when drawn.
QIcon drawnIcon(bool scissors) {
    return (scissors ? TabroIcon::named(u"content_cut") : TabroIcon::named(u"tune")).toIcon();
}

// A label whose words are bound in the owner's set and whose colour follows the theme.
QLabel* boundLabel(QWidget* owner, QWidget* parent, const TextOf& text, double size, int weight, ThemeInk ink,
                   bool wrap = true) {
    // The label starts empty and relies on the binding for its words. The owner is separate from
    // the parent because headings and quantities in the board's table are made with no parent and
    // get one only when a layout takes them.
    QLabel* label = followTheme(tabroMakeLabel(parent, QString(), wrap), size, weight, std::move(ink));
    return boundTexts(owner).text(label, text);
}

// A plain label of the record's own text in an ink of the theme.
QLabel* dataLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink, bool wrap = true) {
    return followTheme(tabroMakeLabel(parent, text, wrap), size, weight, std::move(ink));
}

// A button named by its key, as tests and the gallery find it.
TabroButton* keyedButton(const QString& label, std::function<void()> action, TabroButtonKind kind,
                         const QString& key) {
    auto* button = new TabroButton({.label = label, .action = std::move(action), .kind = kind, .key = key});
    button->setObjectName(key);
    return button;
}

} // namespace

// ---- The board --------------------------------------------------------------------------------

ProductionBoardView::ProductionBoardView(Params params, QWidget* parent)
    : QWidget(parent), _p(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!_p.board)
        return;
    // Counts the lines that have something to make. With three lines of which two do, the title is
    // needToMake(2); with a count of 0 it is allByNorm. An empty board also counts 0, so that
    // title then stands above the noPreps text.
    int needed = 0;
    for (const BoardLine& line : *_p.board)
        needed += line.toMake() ? 1 : 0;
    // The count is captured by value because the binding calls this again on a change of language,
    // after the constructor has returned.
    const auto rule = [needed](const Strings& s) { return needed == 0 ? s.stock().allByNorm() : s.stock().needToMake(needed); };
    auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                    .title = rule(Strings::of(this)),
                                    .text = Strings::of(this).stock().boardRule(),
                                    .icon = TabroIcon::named(u"info"),
                                    .key = u"productionRule"_s});
    boundTexts(this).bind(notice, [notice, rule](const Strings& s) { notice->setTexts(rule(s), s.stock().boardRule()); });
    column->addWidget(notice);
    column->addWidget(spacer(14));
    if (_p.board->isEmpty()) {
        QLabel* none = boundLabel(this, this, &StockTexts::noPreps, 14, 400, mutedInk);
        none->setObjectName(u"noPreps"_s);
        column->addWidget(none);
        return;
    }
    if (_p.wide) {
        column->addWidget(_table());
        return;
    }
    for (const BoardLine& line : *_p.board) {
        column->addWidget(_card(line));
        column->addWidget(spacer(10));
    }
}

// Each row is a widget with its own layout, not a row of a table widget, so a cell can hold a
// badge or buttons. Nothing ties the rows together: the columns line up only because every row,
// the heading included, goes through addRow with the same shares, gaps and fixed last width.
QWidget* ProductionBoardView::_table() {
    auto* table = new QWidget;
    table->setObjectName(u"productionTable"_s);
    auto* rows = new QVBoxLayout(table);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Shares of the columns, the actions last at a fixed width.
    const std::array<int, 5> shares{24, 10, 10, 11, 16};
    const auto addRow = [&](QWidget* row, const std::array<QWidget*, 6>& cells) {
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 8, 0, 8);
        line->setSpacing(12);
        for (int i = 0; i < 5; ++i) {
            // Ignored makes the layout disregard the cell's own width, so a long name cannot push
            // its row out of line with the others. The shares add up to 71: in a row 1040 wide,
            // 270 for the actions and five gaps of 12 leave 710, giving columns of 240, 100, 100,
            // 110 and 160.
            cells[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            line->addWidget(cells[i], shares[i]);
        }
        cells[5]->setFixedWidth(270);
        line->addWidget(cells[5]);
        rows->addWidget(row);
    };
    const auto heading = [&](const TextOf& text, bool right) {
        QLabel* label = boundLabel(this, nullptr, text, 13, QFont::DemiBold, mutedInk, false);
        if (right)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    // addRow needs six cells and fixes the width of the sixth, so the heading passes an empty
    // widget above the actions.
    addRow(new QWidget, {heading(&StockTexts::prep, false), heading(&StockTexts::colBalance, true),
                         heading(&StockTexts::colNorm, true), heading(&StockTexts::colNeed, true),
                         heading(&StockTexts::colRecipe, false), new QWidget});
    for (const BoardLine& line : *_p.board) {
        const QString& unit = line.baseUnit;
        auto* row = new QWidget;
        row->setObjectName(u"production-"_s + line.itemId);
        auto* name = new QWidget;
        auto* nameColumn = new QVBoxLayout(name);
        nameColumn->setContentsMargins(0, 0, 0, 0);
        nameColumn->addWidget(dataLabel(name, line.name, 14, QFont::DemiBold, textInk));
        QStringList trims;
        for (const BoardByproduct& trim : line.byproducts)
            trims << trim.itemName;
        // The small second line is made only when there is a last batch or at least one
        // by-product; otherwise an empty label would still take up height under the name.
        if (line.last || !trims.isEmpty()) {
            // The time and the maker's name are taken out of the line here and held by value,
            // since the binding runs this again when the line may be gone. The time is formatted
            // once, and only the words around it follow the language. A maker without a name gives
            // an empty string.
            const auto sub = [last = line.last ? std::optional(std::pair(_p.clock->format(line.last->at),
                                                                         line.last->byName.value_or(QString())))
                                               : std::nullopt,
                              trims](const Strings& s) {
                QStringList parts;
                if (last)
                    parts << s.stock().lastMade(last->first, last->second);
                if (!trims.isEmpty())
                    parts << s.stock().trimsLower(trims.join(u", "_s));
                return parts.join(u" · "_s);
            };
            QLabel* shown = boundLabel(this, name, sub, 12, 400, mutedInk);
            shown->setObjectName(u"productionSub"_s);
            nameColumn->addWidget(shown);
        }
        // A missing quantity reads as notSet, which keeps it apart from a real zero. Although unit
        // is a reference, the capture inside copies it, so the label does not depend on the
        // board's list staying alive.
        const auto qty = [&](const std::optional<QString>& q, int weight) {
            QLabel* label = boundLabel(this, nullptr, [q, unit](const Strings& s) {
                return q ? kitchenQtyText(s.stock(), q, unit) : s.stock().notSet();
            }, 14, weight, textInk, false);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return label;
        };
        // The stretch after the badge takes up the spare width, so the badge keeps its own size
        // instead of filling the column.
        auto* chipBox = new QWidget;
        auto* chipRow = new QHBoxLayout(chipBox);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->addWidget(_recipeChip(line));
        chipRow->addStretch(1);
        addRow(row, {name, qty(line.onHand, 400), qty(line.parQty, 400), qty(line.needQty, QFont::DemiBold),
                     chipBox, _actions(line)});
    }
    return new TabroPanel({.child = table});
}

// The narrow form of a table row, under the same object name, so a line is found the same way in
// either form. It differs in content: it shows the recipe's message, and leaves out the last batch
// and the by-products.
QWidget* ProductionBoardView::_card(const BoardLine& line) {
    const QString unit = line.baseUnit;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    head->addWidget(dataLabel(body, line.name, 16, QFont::DemiBold, textInk), 1);
    head->addWidget(_recipeChip(line), 0, Qt::AlignTop);
    column->addLayout(head);
    const auto qty = [unit](const StockTexts& t, const std::optional<QString>& q) {
        return q ? kitchenQtyText(t, q, unit) : t.notSet();
    };
    column->addWidget(boundLabel(this, body, [qty, onHand = line.onHand, par = line.parQty](const Strings& s) {
        return s.stock().balanceNorm(qty(s.stock(), onHand), qty(s.stock(), par));
    }, 14, 400, textInk));
    column->addWidget(boundLabel(this, body, [qty, need = line.needQty](const Strings& s) {
        return s.stock().needMake(qty(s.stock(), need));
    }, 14, QFont::DemiBold, textInk));
    // A missing message and an empty one are treated alike: no label is added.
    if (const QString message = line.recipeMessage.value_or(QString()); !message.isEmpty())
        column->addWidget(dataLabel(body, message, 13, 400, mutedInk));
    column->addWidget(_actions(line));
    auto* card = new TabroCard({.child = body});
    card->setObjectName(u"production-"_s + line.itemId);
    return card;
}

// Any status but OK takes the problem tone. In words only NOT_APPROVED is told apart; every other
// value, including one this code does not know, reads as noRecipe.
QWidget* ProductionBoardView::_recipeChip(const BoardLine& line) {
    const QString& status = line.recipeStatus;
    const bool ok = status == u"OK"_s;
    auto* badge = new StatusBadge(ok ? TabroStatus::success : TabroStatus::problem, QString());
    // The status is compared while capturing, not inside the function: it is a reference into the
    // line and must not be read when the language changes later.
    boundTexts(this).text(badge->label(), [ok, approved = status == u"NOT_APPROVED"_s](const Strings& s) {
        return ok ? s.stock().recipeApproved() : approved ? s.stock().recipeNotApproved() : s.stock().noRecipe();
    });
    return badge;
}

// The norm buttons depend on canEditNorms and the make button on canMake, so a user with neither
// gets a box holding only the stretch. Each press handler holds its own copy of the line and of
// the callback, because the buttons outlive this call.
QWidget* ProductionBoardView::_actions(const BoardLine& line) {
    const StockTexts& t = Strings::of(this).stock();
    BoundTexts& texts = boundTexts(this);
    const QString& id = line.itemId;
    const bool approved = line.approved();
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    if (_p.canEditNorms) {
        auto* par = new TabroRoundButton(drawnIcon(false), t.parTooltip(),
                                         [onPar = _p.onPar, line] { onPar(line); });
        par->setObjectName(u"par-"_s + id);
        texts.tip(par, &StockTexts::parTooltip);
        par->setFixedSize(40, 40);
        row->addWidget(par);
        if (approved) {
            auto* trims = new TabroRoundButton(drawnIcon(true), t.trims(),
                                               [onTrims = _p.onTrims, line] { onTrims(line); });
            trims->setObjectName(u"trims-"_s + id);
            texts.tip(trims, &StockTexts::trims);
            trims->setFixedSize(40, 40);
            row->addWidget(trims);
        } else {
            // Without a trims button an empty square of the same size holds its place. The row is
            // pushed to the right, so otherwise the norm button would sit 46 pixels further right
            // than in approved lines: 40 for the square and 6 for the gap.
            auto* place = new QWidget;
            place->setFixedSize(40, 40);
            row->addWidget(place);
        }
    }
    if (_p.canMake) {
        // Without an approved recipe the button still shows, but its action is an empty function,
        // so a press never reaches onMake.
        auto* made = new TabroButton(
            {.label = t.made(),
             .action = approved ? std::function<void()>([onMake = _p.onMake, line] { onMake(line); })
                                : std::function<void()>(),
             .glyph = TabroIcon::named(u"check"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = u"make-"_s + id});
        made->setObjectName(u"make-"_s + id);
        texts.text(made, &StockTexts::made);
        row->addWidget(made);
    }
    return box;
}

// ---- Waste ------------------------------------------------------------------------------------

ProductionWasteView::ProductionWasteView(Params params, QWidget* parent)
    : QWidget(parent), _p(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* choices = new QWidget;
    auto* wrap = new WrapLayout(choices, 12);
    wrap->addWidget(_periodPicker());
    wrap->addWidget(_grouping());
    column->addWidget(choices);
    column->addWidget(spacer(12));
    QLabel* note = boundLabel(this, this, &StockTexts::wasteNote, 13, 400, mutedInk);
    note->setObjectName(u"wasteNote"_s);
    column->addWidget(note);
    column->addWidget(spacer(12));
    if (!_p.waste)
        return;
    // A copy, because the total is appended to it as an ordinary last row; from then on only
    // row.total() tells it from the others. Emptiness is checked before that, so a report with a
    // total but no lines shows noOutputs.
    QList<WasteRow> rows = _p.waste->rows;
    if (rows.isEmpty()) {
        QLabel* none = boundLabel(this, this, &StockTexts::noOutputs, 14, 400, mutedInk);
        none->setObjectName(u"noOutputs"_s);
        column->addWidget(none);
        return;
    }
    if (_p.waste->total)
        rows.append(*_p.waste->total);
    column->addWidget(_p.wide ? _table(rows) : _card(rows));
}

// The segments are missing from the first Params because the binding supplies them. It copies the
// control's current params and replaces only the segments, so the callback and the other settings
// carry over when the language changes. The values are day counts, which onDays receives as int.
QWidget* ProductionWasteView::_periodPicker() {
    auto* period = new TabroSegmented(
        {.selected = _p.days, .onChanged = [onDays = _p.onDays](const QVariant& value) { onDays(value.toInt()); }});
    period->setObjectName(u"productionPeriod"_s);
    boundTexts(this).bind(period, [period](const Strings& s) {
        TabroSegmented::Params params = period->params();
        params.segments = {{.value = 1, .label = s.common().today(), .key = u"period-1"_s},
                           {.value = 7, .label = s.stock().days(7), .key = u"period-7"_s},
                           {.value = 30, .label = s.stock().days(30), .key = u"period-30"_s}};
        period->setParams(std::move(params));
    });
    return period;
}

// Works as _periodPicker does. The values ITEM, COOK and DAY go to onGroup as they stand, and
// _tableParams compares _p.group with the same strings to choose its first heading, so a renamed
// value has to change in both places.
QWidget* ProductionWasteView::_grouping() {
    auto* grouping = new TabroSegmented(
        {.selected = _p.group, .onChanged = [onGroup = _p.onGroup](const QVariant& value) { onGroup(value.toString()); }});
    grouping->setObjectName(u"wasteGroup"_s);
    boundTexts(this).bind(grouping, [grouping](const Strings& s) {
        const StockTexts& t = s.stock();
        TabroSegmented::Params params = grouping->params();
        params.segments = {{.value = u"ITEM"_s, .label = t.byItems(), .key = u"wasteGroup-ITEM"_s},
                           {.value = u"COOK"_s, .label = t.byCooks(), .key = u"wasteGroup-COOK"_s},
                           {.value = u"DAY"_s, .label = t.byDays(), .key = u"wasteGroup-DAY"_s}};
        grouping->setParams(std::move(params));
    });
    return grouping;
}

std::function<void()> ProductionWasteView::_tap(const WasteRow& row) const {
    // The total opens nothing.
    if (row.total())
        return {};
    // The row is captured by copy, since the list it comes from may be gone by the time of the
    // press.
    return [onRow = _p.onRow, row] { onRow(row); };
}

// The table's cells are painted from texts made in the language of the moment: a new language
// makes them again, in the same table.
QWidget* ProductionWasteView::_table(const QList<WasteRow>& rows) {
    auto* table = new TabroTable({.fitRows = true});
    table->setObjectName(u"wasteTable"_s);
    // The rows are copied into the binding because the constructor's list ends with it; this is
    // captured because _tableParams reads the costs flag, the grouping and the row callback from
    // _p.
    boundTexts(this).bind(table, [this, table, rows](const Strings& s) { table->setParams(_tableParams(s, rows)); });
    return new TabroPanel({.child = table});
}

// Columns and cells are built separately but under the same costs checks, so a column added, moved
// or made conditional in one must be changed in the other too. With costs there are eight of each,
// without them five.
TabroTable::Params ProductionWasteView::_tableParams(const Strings& s, const QList<WasteRow>& rows) const {
    const StockTexts& t = s.stock();
    const bool costs = _p.costs;
    const QString& group = _p.group;
    // Any grouping other than COOK and DAY, ITEM included, falls to the preparation heading.
    const QString heading = group == u"COOK"_s ? t.colCook() : (group == u"DAY"_s ? t.colDay() : t.prep());
    std::vector<TabroTableColumn> columns{{.caption = heading, .share = 2},
                                          {.caption = t.colOutputs(), .share = 0.8, .numeric = true},
                                          {.caption = t.colWasteKg(), .share = 1, .numeric = true}};
    if (costs)
        columns.push_back({.caption = t.colWasteTenge(), .share = 1, .numeric = true});
    columns.push_back({.caption = t.colNormKg(), .share = 1, .numeric = true});
    if (costs) {
        columns.push_back({.caption = t.colNormTenge(), .share = 1, .numeric = true});
        columns.push_back({.caption = t.colOverNormTenge(), .share = 1.1, .numeric = true});
    }
    // A narrow column with no caption for the chevron; its cells hold empty text, and the mark
    // comes from the style.
    columns.push_back({.caption = QString(), .width = 28});
    // Used only within this call, so the pointer does not outlive the texts it points into.
    const FinanceTexts* finance = &s.finance();
    std::vector<TabroTableRow> tableRows;
    for (const WasteRow& row : rows) {
        const bool total = row.total();
        const auto money = [&](const std::optional<QString>& amount) { return moneyWhole(amount, finance); };
        QStringList cells{row.label, row.batches, numberText(row.wasteKg)};
        if (costs)
            cells << money(row.wasteAmount);
        cells << numberText(row.normWasteKg);
        if (costs)
            cells << money(row.normWasteAmount) << money(row.overNormAmount);
        cells << QString();
        // The styles go by position, one for each cell: the label's first, then the loop adds the
        // rest, bold in the total. That makes styles.back() below the style of the empty chevron
        // cell, which holds only while that cell stays last.
        std::vector<TabroTableCellStyle> styles{{.weight = QFont::DemiBold}};
        for (qsizetype i = 1; i < cells.size(); ++i)
            styles.push_back({.weight = total ? QFont::Bold : 400});
        // A line that opens its batches ends in the chevron.
        if (!total)
            styles.back().mark = TabroIcon::named(u"chevron_right");
        tableRows.push_back(
            {.cells = cells, .onTap = _tap(row), .key = u"waste-"_s + row.key, .styles = styles});
    }
    // fitRows is given again because setParams receives a complete set of parameters, not a change
    // to those from construction.
    return {.columns = columns, .rows = tableRows, .fitRows = true};
}

QWidget* ProductionWasteView::_card(const QList<WasteRow>& rows) {
    // Money only for users who may see costs, as in the wide table.
    const bool costs = _p.costs;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Counted by index because the final row has to be marked as last; when the report has a
    // total, that row is the total.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const WasteRow& row = rows.at(i);
        // Without costs both amounts are passed as none, so the text gets only the weight and the
        // number of batches. The row is copied because the binding calls this again later.
        const auto subtitle = [row, costs](const Strings& s) {
            return s.stock().wasteRow(numberText(row.wasteKg), costs ? wholeOrNone(row.wasteAmount) : std::nullopt,
                                      costs ? wholeOrNone(row.overNormAmount) : std::nullopt, row.batches);
        };
        auto* line = new TabroListRow({.title = row.label,
                                       .subtitle = subtitle(Strings::of(this)),
                                       .onTap = _tap(row),
                                       .last = i == rows.size() - 1});
        line->setObjectName(u"waste-"_s + row.key);
        // The row takes its title and subtitle in one call, so the title, which does not change
        // with the language, is kept here to be passed again.
        boundTexts(this).bind(line, [line, title = row.label, subtitle](const Strings& s) { line->setTexts(title, subtitle(s)); });
        // The total is set in bold through the row's own labels, found by comparing their text
        // with the title. This works only while the title label shows row.label unaltered; a label
        // with any other text keeps its font.
        if (row.total())
            for (QLabel* label : line->findChildren<QLabel*>())
                if (label->text() == row.label) {
                    QFont font = label->font();
                    font.setBold(true);
                    label->setFont(font);
                }
        column->addWidget(line);
    }
    auto* card = new TabroCard({.child = body, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"wasteCard"_s);
    return card;
}

// ---- A batch's card ---------------------------------------------------------------------------

ProductionBatchCard::ProductionBatchCard(Params params) : _p(std::move(params)) {}

// Nothing here is bound to the language, so new words or new data need another call. The frame is
// returned without a parent, and the caller has to place it in a layout or delete it.
QWidget* ProductionBatchCard::frame() const {
    const Strings& s = Strings::of();
    const StockTexts& t = s.stock();
    const DocsTexts& d = s.docs();
    const ProductionBatch& batch = _p.batch;
    const bool reversed = batch.reversed();

    const std::vector<QWidget*> actions = _actions();
    QWidget* head = _head();
    const std::vector<QWidget*> notes = _notes();
    QWidget* lines = _lines();
    // _lines and _documents return null when they have nothing to show, and each is checked so
    // that no null enters the blocks. The document buttons go in bare, without the panel that the
    // head and the lines get.
    std::vector<QWidget*> blocks{new TabroPanel({.child = head})};
    if (lines)
        blocks.push_back(new TabroPanel({.child = lines}));
    if (QWidget* documents = _documents())
        blocks.push_back(documents);

    auto* frame = new DocFrame({.title = d.kind(u"PRODUCTION"_s).value_or(QString()),
                                .state = reversed ? DocState::reversed : DocState::posted,
                                .subtitle = batch.outputItemName + u", "_s +
                                            kitchenQtyText(t, batch.actualOutputQty, batch.baseUnit),
                                .actions = actions,
                                .moreItems = _p.more,
                                .notes = notes,
                                .blocks = blocks,
                                .history = _history(),
                                .listKey = u"batchScreen"_s,
                                .historyFirst = _p.historyFirst});
    // The name carries the order of the history as well as the id, so the two arrangements of one
    // batch can be told apart: id 5 gives batch-5-true or batch-5-false.
    frame->setObjectName(u"batch-"_s + batch.id + u'-' + (_p.historyFirst ? u"true"_s : u"false"_s));
    return frame;
}

// A reversed batch offers no buttons, whatever the flags say. The extra menu items in _p.more do
// not pass through here, so this check does not hold them back.
std::vector<QWidget*> ProductionBatchCard::_actions() const {
    const StockTexts& t = Strings::of().stock();
    std::vector<QWidget*> actions;
    if (_p.batch.reversed())
        return actions;
    if (_p.canLabel)
        actions.push_back(keyedButton(t.label(), _p.onLabel, TabroButtonKind::secondary, u"batchLabel"_s));
    if (_p.canReverse)
        actions.push_back(
            keyedButton(t.reverseOutput(), _p.onReverse, TabroButtonKind::danger, u"batchReverse"_s));
    return actions;
}

QWidget* ProductionBatchCard::_head() const {
    const StockTexts& t = Strings::of().stock();
    const ProductionBatch& batch = _p.batch;
    const BranchClock& clock = *_p.clock;
    const bool costs = _p.costs;
    auto* head = new QWidget;
    head->setObjectName(u"batchHead"_s);
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(0, 0, 0, 0);
    headColumn->addWidget(new InfoLine(t.madeBy(), batch.completedByName.value_or(QString()) + u", "_s +
                                                       clock.format(batch.completedAt)));
    // The cost line needs both a recorded cost and the right to see it. The total is given to the
    // tiyn, unlike the waste amounts below, which are in whole tenge.
    if (batch.inputCost && costs)
        headColumn->addWidget(
            new InfoLine(t.cost(), tengeExact(*batch.inputCost) + u", "_s +
                                       unitCostText(t, batch.outputUnitCost, batch.baseUnit)));
    // The weights show to everyone and only the money depends on costs. A batch with no recorded
    // waste gets no line, but a missing norm beside recorded waste is shown as 0.
    if (batch.wasteKg) {
        const std::optional<QString> wasteMoney = costs ? wholeOrNone(batch.wasteAmount) : std::nullopt;
        const std::optional<QString> normMoney = costs ? wholeOrNone(batch.normWasteAmount) : std::nullopt;
        headColumn->addWidget(
            new InfoLine(t.waste(), t.wasteLine(numberText(*batch.wasteKg), wasteMoney,
                                                numberText(batch.normWasteKg.value_or(u"0"_s)), normMoney)));
    }
    return head;
}

std::vector<QWidget*> ProductionBatchCard::_notes() const {
    const ProductionBatch& batch = _p.batch;
    if (!batch.reversed())
        return {};
    // The colour is read from the theme at this moment, as plainLabel takes a ready one. A missing
    // time, name or reason becomes an empty value, so the note still appears for a reversed batch.
    QLabel* note =
        plainLabel(nullptr,
                   Strings::of().stock().batchReversed(
                       _p.clock->format(batch.reversedAt.value_or(QDateTime())),
                       batch.reversedByName.value_or(QString()), batch.reversalReason.value_or(QString())),
                   14, QFont::DemiBold, TabroTheme::of().problem.foreground);
    note->setObjectName(u"batchReversed"_s);
    return {note};
}

QString ProductionBatchCard::_qty(const QString& qty, const QString& itemId) const {
    // Reading an unknown item's quantity as grams would turn pieces into thousandths.
    if (!_p.names.contains(itemId))
        return numberText(qty);
    return kitchenQtyText(Strings::of().stock(), qty, _p.names.value(itemId).baseUnit);
}

QWidget* ProductionBatchCard::_lines() const {
    const StockTexts& t = Strings::of().stock();
    const bool costs = _p.costs;
    const BatchDetail& detail = _p.detail;
    // Leaves before any widget is made, so nothing is left without an owner.
    if (detail.inputs.isEmpty() && detail.byproducts.isEmpty())
        return nullptr;
    auto* lines = new QWidget;
    lines->setObjectName(u"batchLines"_s);
    auto* linesColumn = new QVBoxLayout(lines);
    linesColumn->setContentsMargins(0, 0, 0, 0);
    for (const BatchInput& input : detail.inputs) {
        const QString& itemId = input.itemId;
        const std::optional<QString> amount = costs ? wholeOrNone(input.amount) : std::nullopt;
        const std::optional<QString> waste =
            input.wasteQty ? std::optional<QString>(_qty(*input.wasteQty, itemId)) : std::nullopt;
        // For an id missing from names, value() gives a default KitchenItem, so the line is still
        // built with that item's default name, and _qty shows the bare number without a unit.
        auto* info =
            new InfoLine(_p.names.value(itemId).name, t.took(_qty(input.actualQty, itemId), amount, waste));
        info->setObjectName(u"batchInput-"_s + itemId);
        linesColumn->addWidget(info);
    }
    for (const BatchByproduct& trim : detail.byproducts) {
        const QString& itemId = trim.itemId;
        QString value = _qty(trim.qty, itemId);
        // The amount is added to the tiyn, while the inputs above show whole tenge. With no
        // amount, or no right to see costs, the quantity stands alone.
        if (trim.amount && costs)
            value += u", "_s + tengeExact(*trim.amount);
        auto* info = new InfoLine(t.trimsTitle(_p.names.value(itemId).name), value);
        info->setObjectName(u"batchTrim-"_s + itemId);
        linesColumn->addWidget(info);
    }
    return lines;
}

QWidget* ProductionBatchCard::_documents() const {
    const StockTexts& t = Strings::of().stock();
    const ProductionBatch& batch = _p.batch;
    if (!batch.stockDocumentId && !batch.reversalDocumentId)
        return nullptr;
    auto* buttons = new QWidget;
    auto* wrap = new WrapLayout(buttons, 12);
    // The outer function may capture by reference because it is used only before this method
    // returns. The press handler inside outlives it and so holds copies of the callback and the
    // document id.
    const auto add = [&](const QString& label, const QString& doc, const QString& key) {
        wrap->addWidget(keyedButton(
            label, [onDocument = _p.onDocument, doc] { onDocument(doc); }, TabroButtonKind::secondary, key));
    };
    if (batch.stockDocumentId)
        add(t.stockMovements(), *batch.stockDocumentId, u"batchDocument"_s);
    if (batch.reversalDocumentId)
        add(t.reversalDocument(), *batch.reversalDocumentId, u"batchReversalDocument"_s);
    return buttons;
}

// Entries run in order of time: the posting first, then the reversal if there was one, so the list
// holds one entry or two and is never empty.
QList<DocHistoryEntry> ProductionBatchCard::_history() const {
    const DocsTexts& d = Strings::of().docs();
    const ProductionBatch& batch = _p.batch;
    const BranchClock& clock = *_p.clock;
    QList<DocHistoryEntry> history{{.caption = clock.format(batch.completedAt),
                                    .text = d.postedBy(batch.completedByName.value_or(QString()))}};
    if (batch.reversed())
        history.append({.caption = clock.format(batch.reversedAt.value_or(QDateTime())),
                        .text = d.reversedWhy(batch.reversalReason.value_or(QString())) + u". "_s +
                                batch.reversedByName.value_or(QString())});
    return history;
}
