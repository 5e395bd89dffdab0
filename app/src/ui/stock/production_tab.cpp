#include "ui/stock/production_tab.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/docs.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/models.h"
#include "state/production_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/form_dialog.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/labels_view.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWideWindow = 900;
const QString kLoadKey = u"productionLoad"_s;

bool hasNonZeroDigit(const QString& text) {
    static const QRegularExpression digit(u"[1-9]"_s);
    return text.contains(digit);
}

QString dayOf(const QDate& day) {
    return day.toString(u"yyyy-MM-dd"_s);
}

QLabel* plainLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                   bool wrap = true) {
    QLabel* label = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

QWidget* spacer(int height) {
    auto* gap = new QWidget;
    gap->setFixedHeight(height);
    return gap;
}

// The kitchen's tune and scissors marks.
QIcon drawnIcon(const QColor& color, bool scissors) {
    return (scissors ? TabroIcon::named(u"content_cut") : TabroIcon::named(u"tune")).toIcon(color);
}

QString kitchenCode(const QString& baseUnit) {
    return ProductionApi::kitchenUnit(baseUnit);
}

// Money of the waste view and of inputs in whole tenge; none stays none.
std::optional<QString> wholeOrNone(const std::optional<QString>& money) {
    if (!money)
        return std::nullopt;
    return stockTengeWhole(*money);
}

// Money to the tiyn, after rounding to two places.
QString tengeExact(const QString& money) {
    try {
        return tenge(money2(money));
    } catch (const DecimalFormatError&) {
        return money;
    }
}

} // namespace

// ---- Rules ------------------------------------------------------------------------------------

QPair<QString, QString> ProductionTab::daysBack(const QDateTime& now, const QTimeZone& zone, int days) {
    const QDate today = now.toTimeZone(zone).date();
    return {dayOf(today.addDays(-(std::max(days, 1) - 1))), dayOf(today)};
}

bool ProductionTab::validAmount(const QString& typed, bool optional) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return optional;
    return validParLevel(text) && hasNonZeroDigit(text);
}

bool ProductionTab::validParLevel(const QString& typed) {
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(u"[0-9]{1,9}([.,][0-9]{1,3})?"_s));
    return rule.match(typed.trimmed()).hasMatch();
}

bool ProductionTab::validCostRatio(const QString& typed) {
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(u"0([.,][0-9]{1,6})?|1([.,]0{1,6})?"_s));
    return rule.match(typed.trimmed()).hasMatch();
}

QString ProductionTab::normalisedAmount(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    text.remove(u' ');
    return text;
}

// ---- The page -------------------------------------------------------------------------------

ProductionTab::ProductionTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"productionTab"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);

    _loading = new PageLoading(this, loadingNote(Strings::of(this).stock().loadingProduction()), this);
    _layout->addWidget(_loading);

    _body = new QWidget(this);
    _body->setObjectName(u"production"_s);
    auto* bodyLayout = new QVBoxLayout(_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    _stripBox = new QWidget(_body);
    auto* stripLayout = new QVBoxLayout(_stripBox);
    _strip = new TabroSegmented({}, _stripBox);
    _strip->setObjectName(u"productionView"_s);
    stripLayout->addWidget(_strip);
    bodyLayout->addWidget(_stripBox);

    _scroll = new QScrollArea(_body);
    _scroll->setObjectName(u"productionScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    bodyLayout->addWidget(_scroll, 1);
    // The board, waste and labels reload with the usual refresh key; the journal has its own.
    auto* refresh = new QShortcut(QKeySequence::Refresh, _scroll);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(load(), u"production"_s); });

    _list = new DocList(c, DocListParams{.title = Strings::of(this).docs().kinds(u"PRODUCTION"_s).value_or(QString())});
    _place = new DocPlace(_list, _list->params().title, [this] { closeBatch(); }, _body);
    _place->setObjectName(u"batchPlace"_s);
    bodyLayout->addWidget(_place, 1);
    _layout->addWidget(_body, 1);
    _body->hide();

    _shownWide = wide();
    _redraw();
    _list->setWindow(journalDays);
    spawn(load(), u"production"_s);
}

ProductionTab::~ProductionTab() = default;

bool ProductionTab::wide() const {
    if (const PageScope* scope = PageScope::maybeOf(this))
        return scope->data().wide;
    return window() && window()->width() >= kWideWindow;
}

void ProductionTab::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (wide() != _shownWide) {
        _shownWide = wide();
        _redraw();
    }
}

void ProductionTab::retranslate() {
    if (_list)
        _redraw();
}

const BranchClock& ProductionTab::_clock() {
    if (!_clockMade) {
        const auto& branch = controller().currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

QPair<QString, QString> ProductionTab::_period() {
    return daysBack(_clock().now(), _clock().zone(), _days);
}

void ProductionTab::setView(View view) {
    _view = view;
    _redraw();
}

void ProductionTab::setDays(int days) {
    _days = days;
    _redraw();
    spawn(load(), u"production"_s);
}

void ProductionTab::setGroup(const QString& group) {
    _group = group;
    _redraw();
    spawn(load(), u"production"_s);
}

// ---- Loading ----------------------------------------------------------------------------------

QCoro::Task<ProductionTab::Loaded> ProductionTab::_fetch(BusinessController* c, QPair<QString, QString> journal,
                                                         QPair<QString, QString> period, QString group) {
    Loaded loaded;
    auto boardCall = ProductionApi(*c).productionBoard();
    loaded.board = co_await std::move(boardCall);
    auto batchesCall = ProductionApi(*c).productionBatches(journal.first, journal.second);
    loaded.batches = co_await std::move(batchesCall);
    auto wasteCall = ProductionApi(*c).wasteReport(period.first, period.second, group);
    loaded.waste = co_await std::move(wasteCall);
    co_return loaded;
}

QCoro::Task<void> ProductionTab::load() {
    return calls().runAwaited(kLoadKey, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QPair<QString, QString> journal = daysBack(_clock().now(), _clock().zone(), journalDays);
        const QPair<QString, QString> period = _period();
        const QString group = _group;
        auto loadCall =
            guard(this, [c, journal, period, group] { return _fetch(c, journal, period, group); });
        std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        if (!loaded)
            co_return;
        _board = std::move(loaded->board);
        _batches = std::move(loaded->batches);
        _waste = std::move(loaded->waste);
        if (_loading) {
            _loading->hide();
            _loading->deleteLater();
            _loading = nullptr;
            _body->show();
        }
        _redraw();
    });
}

QCoro::Task<ProductionTab::ItemNames> ProductionTab::_fetchNames(BusinessController* c,
                                                                 std::optional<ItemNames> known) {
    if (known)
        co_return *known;
    auto itemsCall = ProductionApi(*c).kitchenItems();
    const QList<KitchenItem> items = co_await std::move(itemsCall);
    ItemNames names;
    for (const KitchenItem& item : items)
        names.insert(item.id, item);
    co_return names;
}

QCoro::Task<std::optional<ProductionTab::ItemNames>> ProductionTab::_names(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    const std::optional<ItemNames> known = _itemNames;
    auto namesCall = guard(this, [c, known] { return _fetchNames(c, known); });
    std::optional<ItemNames> names = co_await ticket.step(namesCall);
    if (names)
        _itemNames = names;
    co_return names;
}

// ---- Drawing ----------------------------------------------------------------------------------

void ProductionTab::_redraw() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const bool isWide = wide();
    _shownWide = isWide;
    const QMargins pad = pagePadding(this);

    std::vector<TabroSegment> segments{
        {.value = int(View::board), .label = t.viewPreps(isWide), .key = u"productionView-board"_s},
        {.value = int(View::journal), .label = t.viewJournal(isWide), .key = u"productionView-journal"_s},
        {.value = int(View::waste), .label = t.viewWaste(isWide), .key = u"productionView-waste"_s}};
    if (ProductionApi::canSeeLabels(controller()))
        segments.push_back(
            {.value = int(View::labels), .label = t.viewLabels(isWide), .key = u"productionView-labels"_s});
    else if (_view == View::labels)
        _view = View::board;
    _strip->setParams({.segments = segments,
                       .selected = int(_view),
                       .onChanged = [this](const QVariant& value) { setView(View(value.toInt())); }});
    const bool journal = _view == View::journal;
    _stripBox->layout()->setContentsMargins(pad.left(), pad.top(), pad.right(), journal ? 0 : 14);
    _scroll->setVisible(!journal);
    _place->setContentsMargins(pad.left(), 0, pad.right(), 0);
    _place->setVisible(journal);
    _refreshJournal();
    if (journal)
        return;

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(pad.left(), 0, pad.right(), 24);
    column->setSpacing(0);
    switch (_view) {
    case View::board:
        column->addWidget(_boardView(isWide));
        break;
    case View::waste:
        column->addWidget(_wasteView(isWide));
        break;
    case View::labels:
        column->addWidget(new LabelsView(controller()));
        break;
    case View::journal:
        break;
    }
    column->addStretch(1);
    // Later: a control of the old content may be running the handler that redraws.
    if (QWidget* old = _scroll->takeWidget())
        old->deleteLater();
    _scroll->setWidget(content);
}

QWidget* ProductionTab::_recipeChip(const BoardLine& line) {
    const StockTexts& t = Strings::of(this).stock();
    const QString& status = line.recipeStatus;
    if (status == u"OK"_s)
        return new StatusBadge(TabroStatus::success, t.recipeApproved());
    if (status == u"NOT_APPROVED"_s)
        return new StatusBadge(TabroStatus::problem, t.recipeNotApproved());
    return new StatusBadge(TabroStatus::problem, t.noRecipe());
}

QWidget* ProductionTab::_actions(const BoardLine& line) {
    const StockTexts& t = Strings::of(this).stock();
    const QString& id = line.itemId;
    const bool approved = line.approved();
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    const QColor iconColor = theme().neutrals.icon;
    if (ProductionApi::canManageNorms(controller())) {
        auto* par = new TabroRoundButton(drawnIcon(iconColor, false), t.parTooltip(),
                                         [this, line] { spawn(editPar(line), u"par level"_s); });
        par->setObjectName(u"par-"_s + id);
        par->setFixedSize(40, 40);
        row->addWidget(par);
        if (approved) {
            auto* trims = new TabroRoundButton(drawnIcon(iconColor, true), t.trims(),
                                               [this, line] { spawn(editTrims(line), u"by-products"_s); });
            trims->setObjectName(u"trims-"_s + id);
            trims->setFixedSize(40, 40);
            row->addWidget(trims);
        } else {
            auto* place = new QWidget;
            place->setFixedSize(40, 40);
            row->addWidget(place);
        }
    }
    if (ProductionApi::canProduce(controller())) {
        auto* made = new TabroButton(
            {.label = t.made(),
             .action = approved ? std::function<void()>([this, line] { spawn(make(line), u"output"_s); })
                                : std::function<void()>(),
             .glyph = TabroIcon::named(u"check"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = u"make-"_s + id});
        made->setObjectName(u"make-"_s + id);
        row->addWidget(made);
    }
    return box;
}

QWidget* ProductionTab::_boardView(bool isWide) {
    const StockTexts& t = Strings::of(this).stock();
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!_board)
        return view;
    int needed = 0;
    for (const BoardLine& line : *_board)
        needed += line.toMake() ? 1 : 0;
    column->addWidget(new TabroNotice({.tone = TabroStatus::info,
                                       .title = needed == 0 ? t.allByNorm() : t.needToMake(needed),
                                       .text = t.boardRule(),
                                       .icon = TabroIcon::named(u"info"),
                                       .key = u"productionRule"_s}));
    column->addWidget(spacer(14));
    if (_board->isEmpty()) {
        QLabel* none = plainLabel(view, t.noPreps(), 14, 400, theme().neutrals.muted);
        none->setObjectName(u"noPreps"_s);
        column->addWidget(none);
        return view;
    }
    if (isWide) {
        column->addWidget(_boardTable());
        return view;
    }
    for (const BoardLine& line : *_board) {
        column->addWidget(_boardCard(line));
        column->addWidget(spacer(10));
    }
    return view;
}

QWidget* ProductionTab::_boardTable() {
    const StockTexts& t = Strings::of(this).stock();
    const TabroTheme& th = theme();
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
            cells[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            line->addWidget(cells[i], shares[i]);
        }
        cells[5]->setFixedWidth(270);
        line->addWidget(cells[5]);
        rows->addWidget(row);
    };
    const auto heading = [&](const QString& text, bool right) {
        QLabel* label = plainLabel(nullptr, text, 13, QFont::DemiBold, th.neutrals.muted, false);
        if (right)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    addRow(new QWidget, {heading(t.prep(), false), heading(t.colBalance(), true), heading(t.colNorm(), true),
                         heading(t.colNeed(), true), heading(t.colRecipe(), false), new QWidget});
    for (const BoardLine& line : *_board) {
        const QString& unit = line.baseUnit;
        auto* row = new QWidget;
        row->setObjectName(u"production-"_s + line.itemId);
        auto* name = new QWidget;
        auto* nameColumn = new QVBoxLayout(name);
        nameColumn->setContentsMargins(0, 0, 0, 0);
        nameColumn->addWidget(plainLabel(name, line.name, 14, QFont::DemiBold, th.neutrals.text));
        QStringList parts;
        if (line.last)
            parts << t.lastMade(_clock().format(line.last->at), line.last->byName.value_or(QString()));
        QStringList trims;
        for (const BoardByproduct& trim : line.byproducts)
            trims << trim.itemName;
        if (!trims.isEmpty())
            parts << t.trimsLower(trims.join(u", "_s));
        if (!parts.isEmpty()) {
            QLabel* sub = plainLabel(name, parts.join(u" · "_s), 12, 400, th.neutrals.muted);
            sub->setObjectName(u"productionSub"_s);
            nameColumn->addWidget(sub);
        }
        const auto qty = [&](const std::optional<QString>& q, int weight) {
            QLabel* label = plainLabel(nullptr, q ? kitchenQtyText(t, q, unit) : t.notSet(), 14, weight,
                                       th.neutrals.text, false);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return label;
        };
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

QWidget* ProductionTab::_boardCard(const BoardLine& line) {
    const StockTexts& t = Strings::of(this).stock();
    const TabroTheme& th = theme();
    const QString& unit = line.baseUnit;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    head->addWidget(plainLabel(body, line.name, 16, QFont::DemiBold, th.neutrals.text), 1);
    head->addWidget(_recipeChip(line), 0, Qt::AlignTop);
    column->addLayout(head);
    const auto qty = [&](const std::optional<QString>& q) { return q ? kitchenQtyText(t, q, unit) : t.notSet(); };
    column->addWidget(plainLabel(body, t.balanceNorm(qty(line.onHand), qty(line.parQty)), 14, 400, th.neutrals.text));
    column->addWidget(plainLabel(body, t.needMake(qty(line.needQty)), 14, QFont::DemiBold, th.neutrals.text));
    if (const QString message = line.recipeMessage.value_or(QString()); !message.isEmpty())
        column->addWidget(plainLabel(body, message, 13, 400, th.neutrals.muted));
    column->addWidget(_actions(line));
    auto* card = new TabroCard({.child = body});
    card->setObjectName(u"production-"_s + line.itemId);
    return card;
}

// ---- Output -----------------------------------------------------------------------------------

QString ProductionTab::_normNote(const BoardLine& line) const {
    const StockTexts& t = Strings::of(this).stock();
    if (!line.recipeOutputQty || line.lines.isEmpty())
        return t.rawByRecipe();
    QStringList parts;
    for (const RecipeRawLine& raw : line.lines) {
        QString part = raw.itemName + u' ' + kitchenQtyText(t, raw.grossQty, raw.baseUnit);
        if (hasNonZeroDigit(raw.lossPct))
            part += t.lossPct(numberText(raw.lossPct));
        parts << part;
    }
    return t.recipeNorm(kitchenQtyText(t, line.recipeOutputQty, line.baseUnit), parts.join(u"; "_s));
}

namespace {

struct OutputDraft {
    QString operationId = uuidV7();
    QString output;
    // Node-based: the fields keep pointers to their texts.
    std::map<QString, QString> raws;
    std::map<QString, QString> trims;
    std::optional<ProductionOutput> answer;
};

QLineEdit* amountField(const QString& key, const QString& text, QString* into, const FormEdit& edit) {
    auto* field = new QLineEdit;
    field->setObjectName(key);
    field->setText(text);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [into, edit](const QString& typed) { edit([&] { *into = typed; }); });
    return field;
}

// The typed amounts of the entries, in the entries' order; an untouched field sends nothing.
template <class Entry>
QList<OutputAmount> amountsOf(const QList<Entry>& entries, const std::map<QString, QString>& typed) {
    QList<OutputAmount> out;
    for (const Entry& entry : entries) {
        const auto found = typed.find(entry.itemId);
        const QString text = found == typed.end() ? QString() : found->second.trimmed();
        if (text.isEmpty())
            continue;
        out.append(OutputAmount{.itemId = entry.itemId,
                                .qty = ProductionTab::normalisedAmount(text),
                                .unit = kitchenCode(entry.baseUnit)});
    }
    return out;
}

} // namespace

QCoro::Task<void> ProductionTab::make(BoardLine line) {
    return calls().runAwaited(u"make"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StockTexts& t = Strings::of(this).stock();
        const StockTexts* texts = &t;
        const QString unit = line.baseUnit;
        const QList<RecipeRawLine> raws = line.lines;
        const QList<BoardByproduct> trims = line.byproducts;
        auto draft = std::make_shared<OutputDraft>();
        draft->output = hasNonZeroDigit(line.needQty) ? kitchenFieldText(line.needQty, unit) : QString();
        const QString norm = _normNote(line);
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"productionPost"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const StockTexts& t = *texts;
                    QList<QWidget*> out;
                    QLabel* note = plainLabel(nullptr, norm, 13, 400, muted);
                    note->setObjectName(u"productionNorm"_s);
                    out << note;
                    out << plainLabel(nullptr, t.howMuchMade(kitchenUnitWord(t, unit)), 13, QFont::DemiBold,
                                      muted);
                    QLineEdit* output = amountField(u"productionQty"_s, draft->output, &draft->output, edit);
                    QTimer::singleShot(0, output, [output] { output->setFocus(); });
                    out << output;
                    for (const RecipeRawLine& raw : raws) {
                        const QString& id = raw.itemId;
                        out << plainLabel(nullptr, t.tookRaw(raw.itemName, kitchenUnitWord(t, raw.baseUnit)), 13,
                                          QFont::DemiBold, muted);
                        out << amountField(u"productionRaw-"_s + id, {}, &draft->raws[id], edit);
                        out << plainLabel(nullptr, t.byRecipeNorm(), 12, 400, muted);
                    }
                    for (const BoardByproduct& trim : trims) {
                        const QString& id = trim.itemId;
                        out << plainLabel(nullptr, t.usefulTrims(trim.itemName, kitchenUnitWord(t, trim.baseUnit)),
                                          13, QFont::DemiBold, muted);
                        out << amountField(u"productionTrim-"_s + id, {}, &draft->trims[id], edit);
                        out << plainLabel(nullptr, t.leaveEmpty(), 12, 400, muted);
                    }
                    return out;
                },
                .valid =
                    [draft] {
                        if (!validAmount(draft->output))
                            return false;
                        for (const auto& [id, text] : draft->raws)
                            if (!validAmount(text, true))
                                return false;
                        for (const auto& [id, text] : draft->trims)
                            if (!validAmount(text, true))
                                return false;
                        return true;
                    },
                .refresh = [this] { return load(); },
                // The dialog stays open while this runs: a failure keeps the amounts and the
                // operation id, so pressing again repeats the same operation.
                .submit = [c, draft, line, unit, raws, trims]() -> QCoro::Task<void> {
                    const OutputRecord output{.outputItemId = line.itemId,
                                              .outputQty = normalisedAmount(draft->output),
                                              .outputUnit = kitchenCode(unit),
                                              .inputs = amountsOf(raws, draft->raws),
                                              .byproducts = amountsOf(trims, draft->trims)};
                    auto recordCall = ProductionApi(*c).recordProduction(draft->operationId, output);
                    draft->answer = co_await std::move(recordCall);
                },
                .texts =
                    [line](const Strings& s) {
                        const StockTexts& t = s.stock();
                        return FormDialogTexts{.title = t.madeTitle(line.name),
                                               .actionLabel = t.postOutput()};
                    }});
        const bool recorded = co_await ticket.step(dialogCall);
        if (!recorded || !draft->answer)
            co_return;
        const StockTexts& now = Strings::of(this).stock();
        const std::optional<QString>& wasteKg = draft->answer->wasteKg;
        showInfo(this,
                 now.madeDone(kitchenQtyText(now, draft->answer->actualOutputQty, unit), line.name,
                              wasteKg ? std::optional<QString>(numberText(*wasteKg)) : std::nullopt));
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Par levels and by-products -----------------------------------------------------------------

QCoro::Task<void> ProductionTab::editPar(BoardLine line) {
    return calls().runAwaited(u"par"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StockTexts& t = Strings::of(this).stock();
        const StockTexts* texts = &t;
        const QString unit = line.baseUnit;
        const QString itemId = line.itemId;
        auto text = std::make_shared<QString>(kitchenFieldText(line.parQty, unit));
        auto answer = std::make_shared<std::optional<QList<BoardLine>>>();
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this, FormDialogParams{.actionKey = u"parSave"_s,
                                   .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                                       const StockTexts& t = *texts;
                                       QLineEdit* field = amountField(u"parQty"_s, *text, text.get(), edit);
                                       QTimer::singleShot(0, field, [field] { field->setFocus(); });
                                       return {plainLabel(nullptr, t.parNote(), 13, 400, muted),
                                               plainLabel(nullptr, t.normIn(kitchenUnitWord(t, unit)), 13,
                                                          QFont::DemiBold, muted),
                                               field};
                                   },
                                   .valid = [text] { return validParLevel(*text); },
                                   .submit = [c, itemId, unit, text, answer]() -> QCoro::Task<void> {
                                       QString qty = text->trimmed();
                                       qty.replace(u',', u'.');
                                       auto parCall = ProductionApi(*c).setParLevel(
                                           ParLevel{.itemId = itemId, .qty = qty, .unit = kitchenCode(unit)});
                                       *answer = co_await std::move(parCall);
                                   },
                                   .texts =
                                       [line](const Strings& s) {
                                           const StockTexts& t = s.stock();
                                           return FormDialogTexts{
                                               .title = t.parTitle(line.name),
                                               .actionLabel = s.common().save()};
                                       }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved || !*answer)
            co_return;
        _board = **answer;
        _redraw();
    });
}

namespace {

struct TrimsDraft {
    std::optional<QString> current; // the by-product the item has now
    std::optional<QString> chosen;
    QString ratio;
    bool active = true;
};

} // namespace

QCoro::Task<void> ProductionTab::editTrims(BoardLine line) {
    return calls().runAwaited(u"trims"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto namesCall = _names(ticket);
        const std::optional<ItemNames> names = co_await ticket.step(namesCall);
        if (!names)
            co_return;
        const Strings& s = Strings::of(this);
        const StockTexts& t = s.stock();
        const StockTexts* texts = &t;
        const QString emptyText = s.emptyChoice(u"items"_s);
        const QString itemId = line.itemId;
        auto draft = std::make_shared<TrimsDraft>();
        draft->ratio = u"0.5"_s;
        if (!line.byproducts.isEmpty()) {
            draft->current = line.byproducts.first().itemId;
            draft->chosen = draft->current;
            draft->ratio = line.byproducts.first().costRatio;
        }
        draft->ratio.replace(u'.', u',');
        QList<KitchenItem> candidates;
        for (const KitchenItem& item : *names) {
            if (item.id != itemId && (item.type == u"SEMI_FINISHED"_s || item.type == u"RAW"_s))
                candidates.append(item);
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const KitchenItem& a, const KitchenItem& b) { return a.name < b.name; });
        const bool hasCurrent = draft->current.has_value();
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"trimSave"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const StockTexts& t = *texts;
                    std::vector<std::pair<QVariant, QString>> options;
                    for (const KitchenItem& item : candidates)
                        options.emplace_back(item.id, item.name);
                    auto* choice = new TabroSelect(
                        {.value = draft->chosen ? std::optional<QVariant>(*draft->chosen) : std::nullopt,
                         .options = options,
                         .onChanged =
                             [draft, edit](const QVariant& value) {
                                 edit([&] { draft->chosen = value.toString(); });
                             },
                         .emptyText = emptyText,
                         .label = t.trims()});
                    choice->setObjectName(u"trimItem"_s);
                    QList<QWidget*> out{plainLabel(nullptr, t.trimsNote(), 13, 400, muted), choice,
                                        plainLabel(nullptr, t.costShare(), 13, QFont::DemiBold, muted),
                                        amountField(u"trimRatio"_s, draft->ratio, &draft->ratio, edit)};
                    if (hasCurrent) {
                        auto* active = new TabroSwitchRow(
                            {.title = t.countTrims(),
                             .value = draft->active,
                             .onChanged = [draft, edit](bool on) { edit([&] { draft->active = on; }); }});
                        active->setObjectName(u"trimActive"_s);
                        out << active;
                    }
                    return out;
                },
                .valid = [draft] { return draft->chosen && validCostRatio(draft->ratio); },
                .submit = [c, itemId, draft]() -> QCoro::Task<void> {
                    QString ratio = draft->ratio.trimmed();
                    ratio.replace(u',', u'.');
                    // The dialog holds one by-product: another choice replaces the old one.
                    if (draft->current && *draft->current != *draft->chosen) {
                        auto offCall = ProductionApi(*c).setByproduct(ByproductSetting{.outputItemId = itemId,
                                                                                       .byproductItemId = *draft->current,
                                                                                       .costRatio = ratio,
                                                                                       .active = false});
                        co_await std::move(offCall);
                    }
                    auto setCall = ProductionApi(*c).setByproduct(ByproductSetting{.outputItemId = itemId,
                                                                                   .byproductItemId = *draft->chosen,
                                                                                   .costRatio = ratio,
                                                                                   .active = draft->active});
                    co_await std::move(setCall);
                },
                .texts =
                    [line](const Strings& s) {
                        const StockTexts& t = s.stock();
                        return FormDialogTexts{.title = t.trimsTitle(line.name),
                                               .actionLabel = s.common().save()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Journal ----------------------------------------------------------------------------------

namespace {

} // namespace

DocRow ProductionTab::_batchRow(const ProductionBatch& batch) {
    const StockTexts& t = Strings::of(this).stock();
    return DocRow{.id = batch.id,
                  .type = u"PRODUCTION"_s,
                  .occurredAt = batch.completedAt,
                  .date = _clock().format(batch.completedAt).section(u' ', 0, 0),
                  .subtitle = batch.outputItemName,
                  .warehouse = batch.warehouseName.value_or(QString()),
                  .total = batch.inputCost ? std::optional<QString>(moneyWhole(batch.inputCost)) : std::nullopt,
                  .author = batch.completedByName.value_or(QString()),
                  .state = batch.reversed() ? DocState::reversed : DocState::posted,
                  .lines = QList<DocRowLine>{
                      {.name = batch.outputItemName,
                       .quantity = kitchenQtyText(t, batch.actualOutputQty, batch.baseUnit)}}};
}

std::optional<ProductionBatch> ProductionTab::_batchOf(const DocRow& row) const {
    for (const ProductionBatch& batch : _batches.value_or(QList<ProductionBatch>()))
        if (batch.id == row.id)
            return batch;
    return std::nullopt;
}

DocActs ProductionTab::_batchActs(const ProductionBatch& batch) const {
    DocActs acts{{u"open"_s, std::nullopt}};
    if (!batch.reversed())
        acts.append({u"reverse"_s, ProductionApi::canProduce(controller())
                                       ? std::nullopt
                                       : std::optional<QString>(Strings::of(this).docs().noRightPost())});
    if (batch.reversalDocumentId)
        acts.append({u"reversal"_s, std::nullopt});
    if (batch.stockDocumentId)
        acts.append({u"moves"_s, std::nullopt});
    acts.append({u"history"_s, std::nullopt});
    return acts;
}

void ProductionTab::_batchAct(const ProductionBatch& batch, const QString& action) {
    if (action == u"reverse"_s)
        spawn(reverse(batch), u"reverse output"_s);
    else if (action == u"reversal"_s && batch.reversalDocumentId)
        _document(*batch.reversalDocumentId);
    else if (action == u"moves"_s && batch.stockDocumentId)
        _document(*batch.stockDocumentId);
    else
        spawn(openBatchCard(batch, action == u"history"_s), u"batch card"_s);
}

void ProductionTab::_document(const QString& id) {
    pushWindowPage(this, new DocumentScreen(controller(), id));
}

void ProductionTab::_refreshJournal() {
    const Strings& s = Strings::of(this);
    const DocsTexts& d = s.docs();
    std::optional<QList<DocRow>> rows;
    if (_batches) {
        rows.emplace();
        for (const ProductionBatch& batch : *_batches)
            rows->append(_batchRow(batch));
    }
    const bool costs = FinanceApi(controller()).has(u"stock.cost.view"_s);
    _list->setParams(DocListParams{
        .title = d.kinds(u"PRODUCTION"_s).value_or(QString()),
        .rows = rows,
        .subjectTitle = d.colPrep(),
        .allSubjects = d.allPreps(),
        .searchHint = d.searchAny(),
        .emptyText = s.stock().noOutputs(),
        .onOpen =
            [this](const DocRow& row) {
                if (const std::optional<ProductionBatch> batch = _batchOf(row))
                    spawn(openBatchCard(*batch), u"batch card"_s);
            },
        .actsOf =
            [this](const DocRow& row) {
                const std::optional<ProductionBatch> batch = _batchOf(row);
                return batch ? _batchActs(*batch) : DocActs();
            },
        .onAct =
            [this](const DocRow& row, const QString& action) {
                if (const std::optional<ProductionBatch> batch = _batchOf(row))
                    _batchAct(*batch, action);
            },
        .listKey = u"batchTable"_s,
        .sumTitle = costs ? std::optional<QString>(d.colCost()) : std::nullopt,
        .onRefresh = [this] { return load(); },
        .days = journalDays});
}

QCoro::Task<void> ProductionTab::openBatchCard(ProductionBatch batch, bool history) {
    return calls().runAwaited(
        u"batch"_s, [this, batch, history](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const QString id = batch.id;
            auto detailCall = guard(this, [c, id] { return ProductionApi(*c).productionBatch(id); });
            std::optional<BatchDetail> detail = co_await ticket.step(detailCall);
            if (!detail)
                co_return;
            auto namesCall = _names(ticket);
            const std::optional<ItemNames> names = co_await ticket.step(namesCall);
            if (!names)
                co_return;
            _openBatch = batch;
            _openDetail = std::move(detail);
            _history = history;
            _showBatch();
        });
}

void ProductionTab::closeBatch() {
    _openBatch.reset();
    _openDetail.reset();
    _history = false;
    _place->setDocument(nullptr);
}

void ProductionTab::_showBatch() {
    if (!_openBatch)
        return;
    _place->setDocument(_batchFrame(), _openBatch->outputItemName);
}

QWidget* ProductionTab::_batchFrame() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const DocsTexts& d = s.docs();
    const TabroTheme& th = theme();
    const ProductionBatch batch = *_openBatch;
    const QString& id = batch.id;
    const QString& unit = batch.baseUnit;
    const bool reversed = batch.reversed();
    const bool costs = FinanceApi(controller()).has(u"stock.cost.view"_s);
    const BranchClock& clock = _clock();

    std::vector<QWidget*> actions;
    if (!reversed && ProductionApi::canPrintLabel(controller())) {
        auto* labelButton =
            new TabroButton({.label = t.label(),
                             .action = [this, batch] { spawn(label(batch), u"batch label"_s); },
                             .kind = TabroButtonKind::secondary,
                             .key = u"batchLabel"_s});
        labelButton->setObjectName(u"batchLabel"_s);
        actions.push_back(labelButton);
    }
    if (!reversed && ProductionApi::canProduce(controller())) {
        auto* reverseButton =
            new TabroButton({.label = t.reverseOutput(),
                             .action = [this, batch] { spawn(reverse(batch), u"reverse output"_s); },
                             .kind = TabroButtonKind::danger,
                             .key = u"batchReverse"_s});
        reverseButton->setObjectName(u"batchReverse"_s);
        actions.push_back(reverseButton);
    }

    DocActs menuActs = _batchActs(batch);
    menuActs.removeIf([](const DocAction& act) { return act.id == u"open"_s; });
    const DocRow row = _batchRow(batch);
    BusinessController* c = &controller();
    std::vector<TabroMenuItem> more = docMenu(
        this, menuActs, [this, batch](const QString& act) { _batchAct(batch, act); },
        [this, c, row, costs] {
            spawn(printDocs(this, *c, Strings::of(this).docs().kind(u"PRODUCTION"_s).value_or(QString()),
                            {row}, costs),
                  u"print batch"_s);
        },
        false);

    // Facts.
    auto* head = new QWidget;
    head->setObjectName(u"batchHead"_s);
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(0, 0, 0, 0);
    headColumn->addWidget(new InfoLine(t.madeBy(), batch.completedByName.value_or(QString()) + u", "_s +
                                                       clock.format(batch.completedAt)));
    if (batch.inputCost && costs)
        headColumn->addWidget(new InfoLine(t.cost(), tengeExact(*batch.inputCost) + u", "_s +
                                                         unitCostText(t, batch.outputUnitCost, unit)));
    if (batch.wasteKg) {
        const std::optional<QString> wasteMoney = costs ? wholeOrNone(batch.wasteAmount) : std::nullopt;
        const std::optional<QString> normMoney = costs ? wholeOrNone(batch.normWasteAmount) : std::nullopt;
        headColumn->addWidget(new InfoLine(
            t.waste(), t.wasteLine(numberText(*batch.wasteKg), wasteMoney,
                                   numberText(batch.normWasteKg.value_or(u"0"_s)), normMoney)));
    }

    std::vector<QWidget*> notes;
    if (reversed) {
        QLabel* note = plainLabel(nullptr,
                                  t.batchReversed(clock.format(batch.reversedAt.value_or(QDateTime())),
                                                  batch.reversedByName.value_or(QString()),
                                                  batch.reversalReason.value_or(QString())),
                                  14, QFont::DemiBold, th.problem.foreground);
        note->setObjectName(u"batchReversed"_s);
        notes.push_back(note);
    }

    // Lines: inputs, then by-products. An item missing from the cache keeps its quantity as
    // stored: reading it as grams would turn pieces into thousandths.
    auto* lines = new QWidget;
    lines->setObjectName(u"batchLines"_s);
    auto* linesColumn = new QVBoxLayout(lines);
    linesColumn->setContentsMargins(0, 0, 0, 0);
    const ItemNames names = _itemNames.value_or(ItemNames());
    const auto qtyOf = [&](const QString& qty, const QString& itemId) {
        if (!names.contains(itemId))
            return numberText(qty);
        return kitchenQtyText(t, qty, names.value(itemId).baseUnit);
    };
    for (const BatchInput& input : _openDetail->inputs) {
        const QString& itemId = input.itemId;
        const std::optional<QString> amount = costs ? wholeOrNone(input.amount) : std::nullopt;
        const std::optional<QString> waste =
            input.wasteQty ? std::optional<QString>(qtyOf(*input.wasteQty, itemId)) : std::nullopt;
        auto* info = new InfoLine(names.value(itemId).name, t.took(qtyOf(input.actualQty, itemId), amount, waste));
        info->setObjectName(u"batchInput-"_s + itemId);
        linesColumn->addWidget(info);
    }
    for (const BatchByproduct& trim : _openDetail->byproducts) {
        const QString& itemId = trim.itemId;
        QString value = qtyOf(trim.qty, itemId);
        if (trim.amount && costs)
            value += u", "_s + tengeExact(*trim.amount);
        auto* info = new InfoLine(t.trimsTitle(names.value(itemId).name), value);
        info->setObjectName(u"batchTrim-"_s + itemId);
        linesColumn->addWidget(info);
    }

    std::vector<QWidget*> blocks{new TabroPanel({.child = head})};
    if (!_openDetail->inputs.isEmpty() || !_openDetail->byproducts.isEmpty())
        blocks.push_back(new TabroPanel({.child = lines}));
    else
        delete lines;
    if (batch.stockDocumentId || batch.reversalDocumentId) {
        auto* buttons = new QWidget;
        auto* wrap = new WrapLayout(buttons, 12);
        if (batch.stockDocumentId) {
            const QString doc = *batch.stockDocumentId;
            auto* button = new TabroButton({.label = t.stockMovements(),
                                            .action = [this, doc] { _document(doc); },
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"batchDocument"_s});
            button->setObjectName(u"batchDocument"_s);
            wrap->addWidget(button);
        }
        if (batch.reversalDocumentId) {
            const QString doc = *batch.reversalDocumentId;
            auto* button = new TabroButton({.label = t.reversalDocument(),
                                            .action = [this, doc] { _document(doc); },
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"batchReversalDocument"_s});
            button->setObjectName(u"batchReversalDocument"_s);
            wrap->addWidget(button);
        }
        blocks.push_back(buttons);
    }

    QList<DocHistoryEntry> history{{.caption = clock.format(batch.completedAt),
                                    .text = d.postedBy(batch.completedByName.value_or(QString()))}};
    if (reversed)
        history.append({.caption = clock.format(batch.reversedAt.value_or(QDateTime())),
                        .text = d.reversedWhy(batch.reversalReason.value_or(QString())) + u". "_s +
                                batch.reversedByName.value_or(QString())});

    auto* frame = new DocFrame({.title = d.kind(u"PRODUCTION"_s).value_or(QString()),
                                .state = reversed ? DocState::reversed : DocState::posted,
                                .subtitle = batch.outputItemName + u", "_s +
                                            kitchenQtyText(t, batch.actualOutputQty, unit),
                                .actions = actions,
                                .moreItems = more,
                                .notes = notes,
                                .blocks = blocks,
                                .history = history,
                                .listKey = u"batchScreen"_s,
                                .historyFirst = _history});
    frame->setObjectName(u"batch-"_s + id + u'-' + (_history ? u"true"_s : u"false"_s));
    return frame;
}

QCoro::Task<void> ProductionTab::reverse(ProductionBatch batch) {
    return calls().runAwaited(u"reverse"_s, [this, batch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = askReason(
            this, ReasonAsk{.title = t.reverseOutputTitle(batch.outputItemName),
                            .hint = t.whatWrong(),
                            .note = t.reverseOutputNote(),
                            .optional = !c->stockReasonRequired()});
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        const QString id = batch.id;
        const QString why = *reason;
        auto reverseCall = guard(this, [c, id, why] { return ProductionApi(*c).reverseProduction(id, why); });
        const bool reversed = co_await ticket.step(reverseCall);
        if (!reversed)
            co_return;
        showInfo(this, Strings::of(this).stock().outputReversed());
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        if (!_openBatch || _openBatch->id != id || !_batches)
            co_return;
        for (const ProductionBatch& fresh : *_batches) {
            if (fresh.id == id) {
                _openBatch = fresh;
                _showBatch();
                break;
            }
        }
    });
}

QCoro::Task<void> ProductionTab::label(ProductionBatch batch) {
    return calls().runAwaited(u"label"_s, [this, batch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = batch.id;
        const QString operationId = uuidV7();
        auto labelCall =
            guard(this, [c, id, operationId] { return ProductionApi(*c).printBatchLabel(id, operationId); });
        const std::optional<BatchLabel> answer = co_await ticket.step(labelCall);
        if (!answer)
            co_return;
        QStringList printers;
        for (const QString& printer : answer->printers)
            printers << u"«"_s + printer + u"»"_s;
        showInfo(this, Strings::of(this).stock().labelSent(printers.join(u", "_s)));
    });
}

// ---- Waste ------------------------------------------------------------------------------------

QWidget* ProductionTab::_periodPicker() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    auto* period =
        new TabroSegmented({.segments = {{.value = 1, .label = s.common().today(), .key = u"period-1"_s},
                                         {.value = 7, .label = t.days(7), .key = u"period-7"_s},
                                         {.value = 30, .label = t.days(30), .key = u"period-30"_s}},
                            .selected = _days,
                            .onChanged = [this](const QVariant& value) { setDays(value.toInt()); }});
    period->setObjectName(u"productionPeriod"_s);
    return period;
}

QWidget* ProductionTab::_wasteView(bool isWide) {
    const StockTexts& t = Strings::of(this).stock();
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* choices = new QWidget;
    auto* wrap = new WrapLayout(choices, 12);
    wrap->addWidget(_periodPicker());
    auto* grouping = new TabroSegmented(
        {.segments = {{.value = u"ITEM"_s, .label = t.byItems(), .key = u"wasteGroup-ITEM"_s},
                      {.value = u"COOK"_s, .label = t.byCooks(), .key = u"wasteGroup-COOK"_s},
                      {.value = u"DAY"_s, .label = t.byDays(), .key = u"wasteGroup-DAY"_s}},
         .selected = _group,
         .onChanged = [this](const QVariant& value) { setGroup(value.toString()); }});
    grouping->setObjectName(u"wasteGroup"_s);
    wrap->addWidget(grouping);
    column->addWidget(choices);
    column->addWidget(spacer(12));
    QLabel* note = plainLabel(view, t.wasteNote(), 13, 400, theme().neutrals.muted);
    note->setObjectName(u"wasteNote"_s);
    column->addWidget(note);
    column->addWidget(spacer(12));
    if (!_waste)
        return view;
    QList<WasteRow> rows = _waste->rows;
    if (rows.isEmpty()) {
        QLabel* none = plainLabel(view, t.noOutputs(), 14, 400, theme().neutrals.muted);
        none->setObjectName(u"noOutputs"_s);
        column->addWidget(none);
        return view;
    }
    if (_waste->total)
        rows.append(*_waste->total);
    column->addWidget(isWide ? _wasteTable(rows) : _wasteCard(rows));
    return view;
}

QWidget* ProductionTab::_wasteTable(const QList<WasteRow>& rows) {
    const StockTexts& t = Strings::of(this).stock();
    const bool costs = FinanceApi(controller()).has(u"stock.cost.view"_s);
    const QString heading = _group == u"COOK"_s ? t.colCook() : (_group == u"DAY"_s ? t.colDay() : t.prep());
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
    columns.push_back({.caption = QString(), .width = 28});
    const FinanceTexts* finance = &Strings::of(this).finance();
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
        std::vector<TabroTableCellStyle> styles{{.weight = QFont::DemiBold}};
        for (qsizetype i = 1; i < cells.size(); ++i)
            styles.push_back({.weight = total ? QFont::Bold : 400});
        // A line that opens its batches ends in the chevron; the total opens nothing.
        if (!total)
            styles.back().mark = TabroIcon::named(u"chevron_right");
        tableRows.push_back({.cells = cells,
                             .onTap = total ? std::function<void()>()
                                            : std::function<void()>([this, row] { wasteBatches(row); }),
                             .key = u"waste-"_s + row.key,
                             .styles = styles});
    }
    auto* table = new TabroTable({.columns = columns, .rows = tableRows, .fitRows = true});
    table->setObjectName(u"wasteTable"_s);
    return new TabroPanel({.child = table});
}

QWidget* ProductionTab::_wasteCard(const QList<WasteRow>& rows) {
    const StockTexts& t = Strings::of(this).stock();
    // Money only for users who may see costs, as in the wide table.
    const bool costs = FinanceApi(controller()).has(u"stock.cost.view"_s);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const WasteRow& row = rows.at(i);
        const bool total = row.total();
        const QString subtitle =
            t.wasteRow(numberText(row.wasteKg), costs ? wholeOrNone(row.wasteAmount) : std::nullopt,
                       costs ? wholeOrNone(row.overNormAmount) : std::nullopt, row.batches);
        auto* line =
            new TabroListRow({.title = row.label,
                              .subtitle = subtitle,
                              .onTap = total ? std::function<void()>()
                                             : std::function<void()>([this, row] { wasteBatches(row); }),
                              .last = i == rows.size() - 1});
        line->setObjectName(u"waste-"_s + row.key);
        if (total)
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

void ProductionTab::wasteBatches(const WasteRow& row) {
    const QSet<QString> ids(row.batchIds.cbegin(), row.batchIds.cend());
    QList<ProductionBatch> kept;
    for (const ProductionBatch& batch : _batches.value_or(QList<ProductionBatch>()))
        if (ids.contains(batch.id))
            kept.append(batch);
    // The sheet is the window's: it may outlive the tab.
    const QPointer<ProductionTab> tab(this);
    const QString title = Strings::of(this).stock().wasteBatchesTitle(row.label);
    showTabroSheet(
        this,
        [tab, kept, title](TabroRoute* route) -> QWidget* {
            std::vector<QWidget*> lines;
            if (tab) {
                const StockTexts& t = Strings::of(tab).stock();
                const BranchClock& clock = tab->_clock();
                for (qsizetype i = 0; i < kept.size(); ++i) {
                    const ProductionBatch& batch = kept.at(i);
                    std::optional<QString> over;
                    if (batch.wasteAmount && batch.normWasteAmount) {
                        try {
                            over = tengeWhole(subtractMoney(*batch.wasteAmount, *batch.normWasteAmount));
                        } catch (const DecimalFormatError&) {
                        }
                    }
                    const QString subtitle = t.wasteBatchLine(
                        clock.format(batch.completedAt), batch.completedByName.value_or(QString()),
                        numberText(batch.wasteKg.value_or(u"0"_s)), over);
                    const QPointer<TabroRoute> shown(route);
                    auto* line = new TabroListRow(
                        {.title = batch.outputItemName + u", "_s +
                                  kitchenQtyText(t, batch.actualOutputQty, batch.baseUnit),
                         .subtitle = subtitle,
                         .onTap =
                             [tab, shown, batch] {
                                 if (shown)
                                     shown->pop(QVariant());
                                 if (!tab)
                                     return;
                                 tab->setView(View::journal);
                                 spawn(tab->openBatchCard(batch), u"batch card"_s);
                             },
                         .last = i == kept.size() - 1});
                    line->setObjectName(u"wasteBatch-"_s + batch.id);
                    lines.push_back(line);
                }
            }
            const QPointer<TabroRoute> shown(route);
            auto* sheet = new TabroSheet({.title = title, .children = lines, .onClose = [shown] {
                                              if (shown)
                                                  shown->pop(QVariant());
                                          }});
            sheet->setObjectName(u"wasteBatches"_s);
            return sheet;
        },
        620);
}
