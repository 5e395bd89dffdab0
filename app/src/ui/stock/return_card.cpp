/*
 * Shows one supplier return as a card and carries out what is asked of it by key. load() fills
 * _return, and _build() makes the whole card anew from that record, so a change of state, width or
 * history order goes through the record or a flag and then a rebuild. The buttons for the stock
 * document, cancelling, fixing and posting, the menu, and the action given at construction all
 * meet in act(), which starts the matching task. Posting and cancelling put the answered return in
 * _return and rebuild, while a fix leaves this card as it is and hands the new return's id to the
 * host's callback. returnActs() and returnRow() need no card and serve other views of a return as
 * well.
 */
#include "ui/stock/return_card.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "1 500 г (1,5 кг)", or the missing mark.
QString lineQtyText(const StockTexts& st, const SupplierReturnLine& line) {
    const QtyParts parts = qtyParts(st, line.qty, line.baseUnit);
    return parts.second ? parts.main + u" ("_s + *parts.second + u')' : parts.main;
}

// An unset moment gives an empty text, so callers may pass optional dates straight from the record
// and get a blank caption.
QString momentText(const BranchClock& clock, const std::optional<QDateTime>& moment) {
    return moment ? clock.format(QVariant(*moment)) : QString();
}

} // namespace

// Keeps an action the user has no right to and attaches the reason, instead of dropping it. A
// draft without a stock document, seen without the right to post returns, gives open, post with a
// reason, history, cancel with a reason. The order of the appends is the order of the list.
DocActs returnActs(const QWidget* context, BusinessController& c, const SupplierReturn& r) {
    const DocsTexts& d = Strings::of(context).docs();
    const bool mayReturn = RightsTable::allowsAction(c, u"return/post"_s);
    const bool mayFix = RightsTable::allowsAction(c, u"receipt/post"_s);
    const QString& status = r.status;
    // An empty optional means the action is allowed; a text means it is refused and says why.
    const auto refused = [](bool allowed, const QString& why) {
        return allowed ? std::nullopt : std::optional<QString>(why);
    };
    DocActs acts{DocAction{u"open"_s}};
    if (status == u"DRAFT")
        acts << DocAction{u"post"_s, refused(mayReturn, d.noRightPost())};
    // Fixing asks for the receipt right, not the return right used for posting and cancelling. A
    // return that already names its correction gets no second one from here.
    if (status == u"POSTED" && !r.correctedByReturnId)
        acts << DocAction{u"fix"_s, refused(mayFix, d.noRightFix())};
    if (r.stockDocumentId)
        acts << DocAction{u"moves"_s};
    acts << DocAction{u"history"_s};
    if (status == u"DRAFT")
        acts << DocAction{u"cancel"_s, refused(mayReturn, d.noRightDraft())};
    return acts;
}

// Words the return in the language of the strings given, quantities included, so the row has to be
// made again for another language.
DocRow returnRow(const Strings& s, const SupplierReturn& r, const BranchClock& clock, const ReturnRowOf& of) {
    DocRow row;
    row.id = r.id;
    row.type = u"SUPPLIER_RETURN"_s;
    row.number = shortDocumentNo(r.number.value_or(QString()));
    // A draft has no posting moment and is dated by its creation.
    row.occurredAt = r.postedAt ? r.postedAt : r.createdAt;
    const QString shown = momentText(clock, row.occurredAt);
    // Keeps what stands before the first space: "05.03.2024 14:30" becomes "05.03.2024". This
    // relies on the clock writing the date first and without spaces in it.
    row.date = of.fullDate ? shown : shown.section(u' ', 0, 0);
    row.subtitle = r.supplierName;
    row.warehouse = of.warehouse;
    // Without an amount, or with sums switched off, the total stays unset instead of showing zero.
    if (r.amount && of.sums)
        row.total = of.wholeTotal ? moneyWhole(r.amount) : money(r.amount);
    row.author = r.createdByName.value_or(QString());
    row.state = returnStateOf(r);
    row.supplierReturn = r;
    QList<DocRowLine> lines;
    for (const SupplierReturnLine& line : r.lines)
        lines << DocRowLine{.name = line.itemName, .quantity = lineQtyText(s.stock(), line)};
    row.lines = lines;
    return row;
}

// ---- The card ------------------------------------------------------------------------------------

ReturnScreen::ReturnScreen(BusinessController& controller, QString id, std::optional<QString> action,
                           std::function<void(const QString&)> onOpenReturn, QWidget* parent)
    : AppScreen(controller, parent), _id(std::move(id)), _action(std::move(action)),
      _onOpenReturn(std::move(onOpenReturn)) {
    // _body has to exist before _build(), which puts the content into it. With _return still empty
    // the first build shows the loading note, and load() then replaces it.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _body = new QVBoxLayout;
    _body->setContentsMargins(0, 0, 0, 0);
    root->addLayout(_body, 1);
    _build();
    spawn(load(), u"return load"_s);
}

ReturnScreen::~ReturnScreen() = default;

// The card's own width decides, never the window's: beside the navigation a 1024 window
// leaves it a medium page.
bool ReturnScreen::wide() const {
    return wideWidth();
}

// The clock is made on first use and kept, so the branch's time zone is read once per card.
// Without a current branch it is made with no zone. The member is mutable because const methods
// such as this one fill it.
const BranchClock& ReturnScreen::_clock() const {
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

// A rebuild is needed only when the width crosses between the two layouts, which is what comparing
// with _builtWide finds out. The loading note looks the same at both widths, so nothing is done
// before the return is there.
void ReturnScreen::widthChanged(WidthClass) {
    if (_return && wide() != _builtWide)
        _build();
}

// Also serves as the refresh handed to the post request and the fix dialog, so it may run many
// times on one card. When no return comes back, the card stays as it was.
QCoro::Task<void> ReturnScreen::load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall =
            guard(this, [c = &controller(), id = _id] { return StockApi(*c).supplierReturn(id); });
        const std::optional<SupplierReturn> loaded = co_await ticket.step(loadCall);
        if (!loaded)
            co_return;
        // Has to be read before _return is assigned. The action given at construction then runs
        // after the first successful load alone: a card opened with "post" asks for confirmation
        // once, and a later reload does not ask again.
        const bool first = !_return;
        _return = *loaded;
        _build();
        if (first && _action)
            act(*_action);
    });
}

// Posting, cancelling and fixing wait for dialogs and answers, so they run as calls named by their
// key; the other two finish at once. Before the return is loaded all keys are ignored.
void ReturnScreen::act(const QString& key) {
    if (!_return)
        return;
    if (key == u"post")
        calls().run(key, [this](TabroCallTicket& ticket) { return _post(ticket); });
    else if (key == u"cancel")
        calls().run(key, [this](TabroCallTicket& ticket) { return _cancel(ticket); });
    else if (key == u"fix")
        calls().run(key, [this](TabroCallTicket& ticket) { return _fix(ticket); });
    else if (key == u"moves")
        _openStockDocument();
    else if (key == u"history") {
        // The flag is not reset afterwards, so rebuilds after a width change or a reload keep the
        // history first.
        _historyFirst = true;
        _build();
    }
}

// Trimming removes the space left behind when there is no number, as before the return is loaded.
QString ReturnScreen::_title() const {
    const Strings& s = Strings::of(this);
    const QString kind = s.docs().kind(u"SUPPLIER_RETURN"_s).value_or(s.stock().returnToSupplier());
    const QString number = _return ? shortDocumentNo(_return->number.value_or(QString())) : QString();
    return QString(kind + u' ' + number).trimmed();
}

// The callback is copied first because the host may replace this card while it runs, and that
// would destroy _onOpenReturn in the middle of its own call. The copy on the stack outlives the
// card.
void ReturnScreen::_open(const QString& id) {
    if (_onOpenReturn) {
        const auto onOpen = _onOpenReturn;
        onOpen(id);
    }
}

// Checked here as well as where the button is made, since the key can also come from the action
// given at construction.
void ReturnScreen::_openStockDocument() {
    if (!_return || !_return->stockDocumentId)
        return;
    pushWindowPage(this, new DocumentScreen(controller(), *_return->stockDocumentId));
}

// Every text is bound where it is made: a change of language words the card in place.
void ReturnScreen::_build() {
    BoundTexts& texts = boundTexts(this);
    // Remembered for widthChanged(), and passed on below so that the head and the lines are laid
    // out for the same width.
    _builtWide = wide();
    if (_content) {
        // Gone from the tree at once; deleted later, since a press inside it may be what built anew.
        _content->hide();
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    // The old frame belongs to the content just let go, so frame() must not hand it out any
    // longer. It stays null while the loading note is shown.
    _frame = nullptr;
    if (!_return) {
        _content = emptyNote(QString(), u"returnLoading"_s);
        texts.text(_content->findChild<QLabel*>(), &StockTexts::loadingReturn);
        _body->addWidget(_content, 1);
        return;
    }
    // A reference into _return, good for the length of this build. Whatever runs later, such as
    // the history, the menu and the bound texts, takes its own copy.
    const SupplierReturn& r = *_return;
    const QString& status = r.status;
    // The card leaves out a button the user has no right to, while the menu from returnActs()
    // lists the same action with its reason. The conditions on status must stay the same in both
    // places.
    const bool mayReturn = RightsTable::allowsAction(controller(), u"return/post"_s);
    const bool mayFix = RightsTable::allowsAction(controller(), u"receipt/post"_s);
    // The buttons and the frame are the card's: they never outlive it.
    std::vector<QWidget*> buttons;
    // Buttons stand in the order they are pushed. The label is given as a text source and not as a
    // finished string, so that it follows the language; the key names the widget and may differ
    // from the key given to act().
    const auto button = [&](TextOf label, const QString& key, std::function<void()> run, bool main = false) {
        buttons.push_back(texts.text(new TabroButton(TabroButtonParams{
                                         .action = std::move(run),
                                         .kind = main ? TabroButtonKind::main : TabroButtonKind::secondary,
                                         .compact = true,
                                         .key = key}),
                                     std::move(label)));
    };
    // This leads forward to the correcting return, and the next button leads back to the corrected
    // one. A return that corrects another and was itself corrected has both. The id is copied into
    // the press handler, which runs long after this reference has ended.
    if (r.correctedByReturnId)
        button(&StockTexts::chActs, u"correctedReturn"_s, [this, id = *r.correctedByReturnId] { _open(id); });
    if (r.correctionOfReturnId)
        button([](const Strings& s) { return s.stock().chVersion(1); }, u"correctionOfReturn"_s,
               [this, id = *r.correctionOfReturnId] { _open(id); });
    if (r.stockDocumentId)
        button(&StockTexts::stockDocument, u"returnDocument"_s, [this] { act(u"moves"_s); });
    if (status == u"DRAFT" && mayReturn)
        button(&StockTexts::cancelDraft, u"cancelReturn"_s, [this] { act(u"cancel"_s); });
    if (status == u"POSTED" && !r.correctedByReturnId && mayFix)
        button(&StockTexts::fix, u"fixReturn"_s, [this] { act(u"fix"_s); });
    // Pushed last, and the one button of the main kind on the card.
    if (status == u"DRAFT" && mayReturn)
        button(
            &StockTexts::post, u"postReturn"_s, [this] { act(u"post"_s); }, true);

    // The frame's words in a language: its title, history and menu.
    const auto history = [this, r](const Strings& s) {
        const StockTexts& st = s.stock();
        const DocsTexts& d = s.docs();
        // Entries go from oldest to newest: a draft has the creation alone, a posted return adds
        // its posting, and a corrected one adds the reversal.
        QList<DocHistoryEntry> entries;
        // An absent and an empty author are treated alike, and both are shown as not specified.
        const bool named = r.createdByName && !r.createdByName->isEmpty();
        entries << DocHistoryEntry{.caption = momentText(_clock(), r.createdAt),
                                   .text = d.created(named ? *r.createdByName : st.notSpecified())};
        if (r.postedAt)
            entries << DocHistoryEntry{.caption = momentText(_clock(), r.postedAt),
                                       .text = d.postedBy(r.postedByName.value_or(QString()))};
        // This record carries no moment for the reversal, so the caption is left blank.
        if (r.correctedByReturnId)
            entries << DocHistoryEntry{.caption = QString(), .text = d.reversedPlain()};
        return entries;
    };
    const auto menu = [this, r] {
        // The title is taken when the menu is made. A new language makes the menu again, so a
        // printed document is titled in the language the card shows.
        auto print = [this, title = _title()] {
            // Printing reads the current _return and not the copy the menu was made from.
            if (!_return)
                return;
            const Strings& strings = Strings::of(this);
            // Whoever may not see costs gets a print without sums. The flag goes to printDocs(),
            // not into the row, which is made with its own default.
            const bool sums = FinanceApi(controller()).has(u"stock.cost.view"_s);
            const DocRow row =
                returnRow(strings, *_return, _clock(), ReturnRowOf{.fullDate = true, .wholeTotal = false});
            spawn(printDocs(this, controller(), title, {row}, sums), u"return print"_s);
        };
        auto onAct = [this](const QString& key) { act(key); };
        return docMenu(this, returnActs(this, controller(), r), onAct, print, false);
    };
    // The object name tells which of the two orders the card was built with: "frame-true" has the
    // history first.
    const QString frameKey = u"frame-"_s + (_historyFirst ? u"true"_s : u"false"_s);
    _frame = new DocFrame(DocFrameParams{.title = _title(),
                                         .state = returnStateOf(r),
                                         .actions = buttons,
                                         .moreItems = menu(),
                                         .blocks = {_head(r, _builtWide), _lines(r, _builtWide)},
                                         .history = history(Strings::of(this)),
                                         .listKey = u"supplierReturn"_s,
                                         .historyFirst = _historyFirst});
    // The lambda is mutable because it remembers the language last used between calls. The frame
    // is captured as its own pointer, since _frame will point to another one after a rebuild.
    texts.bind(_frame, [this, frame = _frame, history, menu, madeIn = Strings::of(this).langCode()](
                           const Strings& s) mutable {
        // Made in these words already: only another language words it again.
        if (s.langCode() == madeIn)
            return;
        // Without this step the way back would be missed: made in A, switched to B and then to A
        // again, the card would compare A with A and keep the words of B.
        madeIn = s.langCode();
        frame->setWords(_title(), std::nullopt, history(s), menu());
    });
    _content = new QWidget;
    _content->setObjectName(frameKey);
    auto* holder = new QVBoxLayout(_content);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(_frame);
    _body->addWidget(_content, 1);
}

QWidget* ReturnScreen::_head(const SupplierReturn& r, bool wideCard) {
    BoundTexts& texts = boundTexts(this);
    auto* head = new QWidget;
    head->setObjectName(u"returnHead"_s);
    // Wide: facts 300 wide side by side; narrow: one fact to a line.
    QLayout* wrap = wideCard ? static_cast<QLayout*>(new WrapLayout(head, 12))
                             : static_cast<QLayout*>(new QVBoxLayout(head));
    // Both layouts are handled through QLayout from here on, so the margins, the spacing and the
    // adding of facts are written once for the two widths.
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->setSpacing(12);
    // The label is passed as a member function so that it can be bound and worded again. The value
    // is data and is set once per build.
    const auto fact = [&](QString (StockTexts::*label)() const, const QString& value) {
        auto* f = new DocFact(QString(), value, head);
        texts.text(f->findChild<QLabel*>(u"factLabel"_s), label);
        // Equal widths make the facts line up in columns when they wrap. With 1000 of room three
        // fit, taking 3 × 300 + 2 × 12 = 924, and a fourth would need 1236.
        if (wideCard)
            f->setFixedWidth(300);
        wrap->addWidget(f);
    };
    fact(&StockTexts::supplier, r.supplierName);
    fact(&StockTexts::reasonLabel, r.reason);
    fact(&StockTexts::created, momentText(_clock(), r.createdAt));
    // The posting moment and the amount appear only when the record has them; supplier, reason and
    // creation are always there.
    if (r.postedAt)
        fact(&StockTexts::postedAt, momentText(_clock(), r.postedAt));
    if (r.amount)
        fact(&StockTexts::leftWorth, money(r.amount));
    auto* panel = new TabroPanel(TabroPanel::Params{.child = head});
    return panel;
}

// Shows the same lines as a table on a wide card and as stacked boxes on a narrow one. Each line
// carries the name "returnRow-" with its id in both, so it is found the same way whichever was
// built.
QWidget* ReturnScreen::_lines(const SupplierReturn& r, bool wideCard) {
    BoundTexts& texts = boundTexts(this);
    const QList<SupplierReturnLine>& lines = r.lines;
    // The line's comment follows its reason after a colon, as in "reason: torn bag". The table
    // asks for it; the narrow card leaves it out to keep a line short.
    const auto why = [](const StockTexts& st, const SupplierReturnLine& line, bool withComment) {
        QString text = st.returnReason(line.reasonCode.value_or(QString()));
        if (withComment && line.comment)
            text += u": "_s + *line.comment;
        return text;
    };
    QWidget* child = nullptr;
    if (wideCard) {
        auto* table = new TabroTable(TabroTable::Params{});
        // The table starts empty and gets its columns and rows from the binding below. That
        // binding outlives this method, so it holds copies of the lines and of the helper.
        table->setObjectName(u"returnTable"_s);
        // The lines hold their words: given again, to the same table, in a new language.
        texts.bind(table, [table, lines, why](const Strings& s) {
            const StockTexts& st = s.stock();
            std::vector<TabroTableColumn> columns{{.caption = st.colItem(), .share = 3},
                                                  {.caption = st.colQty(), .share = 1.6, .numeric = true},
                                                  {.caption = st.why(), .share = 2.4}};
            std::vector<TabroTableRow> rows;
            for (const SupplierReturnLine& line : lines) {
                const QtyParts parts = qtyParts(st, line.qty, line.baseUnit);
                TabroTableRow row{.cells = {line.itemName, parts.main, why(st, line, true)},
                                  .key = u"returnRow-"_s + line.id};
                // Styles match the cells by position: the first makes the item name heavier, the
                // second puts the larger-unit quantity under detail, and the third cell has none.
                row.styles = {{.weight = 500}, {.detail = parts.second.value_or(QString())}};
                rows.push_back(std::move(row));
            }
            table->setParams(TabroTable::Params{.columns = std::move(columns), .rows = std::move(rows), .fitRows = true});
        });
        child = table;
    } else {
        auto* column = new QWidget;
        auto* col = new QVBoxLayout(column);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(10);
        const TabroTheme& t = theme();
        for (const SupplierReturnLine& line : lines) {
            auto* box = new QWidget(column);
            box->setObjectName(u"returnRow-"_s + line.id);
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(2);
            v->addWidget(stockLabel(line.itemName, 14, 600, t.neutrals.text));
            v->addWidget(texts.text(stockLabel(QString(), 12, 400, t.neutrals.muted, u"returnLineText"_s),
                                    [line, why](const Strings& s) -> QString {
                                        // Quantity and reason share one label here, so the second
                                        // quantity goes in brackets instead of the table's detail.
                                        return lineQtyText(s.stock(), line) + u" · "_s + why(s.stock(), line, false);
                                    }));
            col->addWidget(box);
        }
        child = column;
    }
    auto* panel = new TabroPanel(TabroPanel::Params{.child = child});
    panel->setObjectName(u"returnLines"_s);
    // The title is worded from the count alone, so the binding keeps a number and not the lines.
    texts.text(panel, [n = int(lines.size())](const Strings& s) { return s.stock().linesTitle(n); });
    return panel;
}

// ---- Actions ---------------------------------------------------------------------------------------

QCoro::Task<void> ReturnScreen::_post(TabroCallTicket& ticket) {
    // Asks for confirmation, sends the request and shows the answer. Declining, or getting no
    // return back, ends the task with the card unchanged.
    const Strings& s = Strings::of(this);
    auto confirmCall =
        confirmKeyed(this, u"postReturnConfirm"_s, s.stock().postReturnTitle(), s.stock().postReturnText(),
                     TabroStrings::of(this).back(), s.stock().post(), u"confirmPostReturn"_s);
    const bool confirmed = co_await ticket.step(confirmCall);
    if (!confirmed)
        co_return;
    auto postCall = guard(
        this, [c = &controller(), id = _id] { return StockApi(*c).postSupplierReturn(id); },
        [this] { return load(); });
    const std::optional<SupplierReturn> answer = co_await ticket.step(postCall);
    if (!answer)
        co_return;
    // The answer is the return in its new state, so no reload is needed, and the rebuild picks the
    // buttons by the new status.
    _return = *answer;
    _build();
    // The strings are looked up again instead of using s, since the language may have changed
    // during the waits above.
    showInfo(this, Strings::of(this).stock().returnPosted());
}

// Cancelling has no separate confirmation: the reason dialog serves as one, even when the reason
// itself is optional.
QCoro::Task<void> ReturnScreen::_cancel(TabroCallTicket& ticket) {
    const bool optional = !controller().stockReasonRequired();
    auto reasonCall =
        askReason(this, ReasonAsk{.title = Strings::of(this).stock().cancelDraft(), .optional = optional});
    // No value means the dialog was left without an answer. An empty text is a given answer, and
    // where the reason is optional it goes on to the request.
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    if (!reason)
        co_return;
    auto cancelCall = guard(this, [c = &controller(), id = _id, text = *reason] {
        return StockApi(*c).cancelSupplierReturn(id, text);
    });
    const std::optional<SupplierReturn> answer = co_await ticket.step(cancelCall);
    if (!answer)
        co_return;
    // As with posting, the answered return replaces the old one, and the draft's buttons go with
    // the old status.
    _return = *answer;
    _build();
}

namespace {

// What the fix dialog holds while it is open.
struct ReturnFix {
    // Pairs the line as it was returned with the text now in its field. The text is kept raw and
    // read when needed, so a half-typed number stays as typed.
    struct Line {
        SupplierReturnLine source;
        QString typed;
    };
    QList<Line> lines;
    QString reason;

    // A field that does not read as a quantity blocks the save, an emptied one included if
    // qtyOrNull() finds no number in it. The reason follows the same rule as elsewhere, through
    // reasonOk().
    bool valid(const BusinessController& c) const {
        for (const Line& line : lines)
            if (!qtyOrNull(line.typed))
                return false;
        return reasonOk(c, reason);
    }
    // All lines are sent, changed or not, because the correction states the whole return anew. The
    // empty fallback stands for a line that does not read, which valid() refuses.
    SupplierReturnCorrection correction() const {
        SupplierReturnCorrection sent{.lines = {}, .reason = reason};
        for (const Line& line : lines)
            sent.lines << SupplierReturnCorrection::Line{.line = line.source,
                                                         .qty = qtyOrNull(line.typed).value_or(QString())};
        return sent;
    }
};

} // namespace

QCoro::Task<void> ReturnScreen::_fix(TabroCallTicket& ticket) {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    BusinessController* c = &controller();
    // Shared by the body, the validity check and the submit step, which all have to see the same
    // typed values while the dialog is open.
    auto fix = std::make_shared<ReturnFix>();
    // Fields start from the returned quantities in the base unit, and nothing is converted on the
    // way back: a line of 1500 g opens as 1500, and 1200 typed there means 1200 g.
    for (const SupplierReturnLine& line : _return->lines)
        fix->lines << ReturnFix::Line{.source = line, .typed = fieldNumber(line.qty)};
    const QString reasonCaption = reasonLabel(this, *c, st.fxReason());
    auto body = [fix, st = &st, reasonCaption](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
        const TabroTheme& t = TabroTheme::of(dialog);
        QList<QWidget*> controls{stockLabel(st->fxReturnNote(), 14, 400, t.neutrals.muted, u"fixReturnNote"_s)};
        // The caption takes its object name from the input, "fixReason" giving "fixReasonLabel",
        // so an input must be named before it is passed here.
        const auto field = [&](const QString& label, const QString& help, QLineEdit* input) {
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            QLabel* caption = stockLabel(label, 12, 500, t.neutrals.text, input->objectName() + u"Label"_s);
            column->addWidget(caption);
            column->addWidget(input);
            QLabel* helpLine = stockLabel(help, 12, 400, t.neutrals.muted);
            // Limits the help to three lines of its font: at a line spacing of 15 that is a height
            // of 45.
            helpLine->setMaximumHeight(helpLine->fontMetrics().lineSpacing() * 3);
            column->addWidget(helpLine);
            controls << box;
        };
        for (qsizetype i = 0; i < fix->lines.size(); ++i) {
            const SupplierReturnLine& line = fix->lines.at(i).source;
            auto* qty = new QLineEdit(fix->lines.at(i).typed);
            qty->setObjectName(u"fixReturnQty-"_s + line.id);
            qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            qty->setMaximumWidth(200);
            // The handler outlives this call, so it copies edit and the shared state, and finds
            // its line by index. textEdited reports the user's typing and not text set from code.
            QObject::connect(qty, &QLineEdit::textEdited, qty, [edit, fix, i](const QString& typed) {
                edit([&] { fix->lines[i].typed = typed; });
            });
            field(line.itemName + u", "_s + st->unit(line.baseUnit), st->returnQtyHelp(), qty);
        }
        auto* reason = new QLineEdit;
        reason->setObjectName(u"fixReason"_s);
        reason->setMaxLength(500);
        QObject::connect(reason, &QLineEdit::textEdited, reason,
                         [edit, fix](const QString& typed) { edit([&] { fix->reason = typed; }); });
        field(reasonCaption, st->fxReasonHelp(), reason);
        return controls;
    };
    // The dialog reports only whether it was saved, so the submit step leaves the new return here
    // for the code after the wait.
    auto answer = std::make_shared<std::optional<SupplierReturn>>();
    const QString id = _id;
    auto dialogCall =
        formDialog(this, FormDialogParams{.actionKey = u"saveReturnFix"_s,
                                          .body = body,
                                          .valid = [fix, c] { return fix->valid(*c); },
                                          .errors = std::make_shared<FormErrors>(),
                                          .refresh = [this] { return load(); },
                                          .submit = [c, id, fix, answer]() -> QCoro::Task<void> {
                                              // Works with copies and the controller alone, not
                                              // with the card. If the request throws, the answer
                                              // stays empty.
                                              auto correctCall =
                                                  StockApi(*c).correctSupplierReturn(id, fix->correction());
                                              *answer = co_await std::move(correctCall);
                                          },
                                          .texts =
                                              [](const Strings& s) {
                                                  const StockTexts& st = s.stock();
                                                  return FormDialogTexts{.title = st.fxReturnTitle(),
                                                                         .actionLabel = st.fxSave()};
                                              }});
    const bool saved = co_await ticket.step(dialogCall);
    if (!saved || !*answer)
        co_return;
    // This is the id of the correcting return, not of the one on this card. What is shown next is
    // up to the host.
    _open((*answer)->id);
}

#include "moc_return_card.cpp"
