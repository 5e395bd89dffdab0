/*
 * Runs the page of one stock document: it fetches the document with its related lists, builds the
 * card from that stored copy and carries out the actions pressed on it. _load fills the stored
 * copies and _build replaces the whole content from them, while apply, widthChanged and
 * _queueChanged compare the present state with what the last build or queue change recorded to
 * choose between a rebuild, a lighter update and nothing. Buttons and menu entries meet in
 * _busyRun, so they share one busy state. Posting sorts its failures into an outcome that picks
 * the dialog to follow.
 */
#include "ui/stock/document_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/branch_records.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/record_changes.h"
#include "state/finance/finance_api.h"
#include "state/stock/opening_balance.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/journal/journal_common.h"
#include "ui/menu/menu_screen.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen_parts.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_doc_rows.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

using namespace docparts;

namespace {

// Two separate keys: the buttons ask only whether kAct is busy, so a reload started by the queue
// or by F5 does not take their actions away.
const QString kLoad = u"load"_s;
const QString kAct = u"act"_s;

// Scrolls the anchor's scroll area to it.
void scrollTo(QWidget* context, QPointer<QWidget> anchor) {
    // After the frame: a block built just now has its place only then.
    QTimer::singleShot(0, context, [anchor] {
        // The anchor may be deleted between the request and this turn of the event loop, for
        // example by another build of the card, hence the QPointer and this check.
        if (!anchor)
            return;
        // Climbs from the anchor to the nearest scroll area whose content holds it. Parents of any
        // other kind fail the cast and are passed over; with no such area nothing moves.
        for (QWidget* w = anchor->parentWidget(); w; w = w->parentWidget()) {
            auto* scroll = qobject_cast<QScrollArea*>(w);
            if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(anchor))
                continue;
            // The position is taken inside the scrolled content, so it does not depend on how far
            // the area is scrolled now. Near the end it is cut to what the bar can reach: an
            // anchor at 900 with a maximum of 600 scrolls to 600.
            const int target = std::clamp(anchor->mapTo(scroll->widget(), QPoint(0, 0)).y(), 0,
                                          scroll->verticalScrollBar()->maximum());
            // No start value is set, so the motion begins where the bar stands. The scroll area
            // owns the animation, which therefore cannot outlive the bar it moves.
            auto* motion = new QPropertyAnimation(scroll->verticalScrollBar(), "value", scroll);
            motion->setDuration(200);
            motion->setEndValue(target);
            motion->start(QAbstractAnimation::DeleteWhenStopped);
            return;
        }
    });
}

// What postSorted learned when it has no document to return. One posting ends in at most one of
// these ways: kept in the queue, short of stock, a duplicate invoice or a closed opening balance;
// keptInMemory only refines kept.
struct PostOutcome {
    bool kept = false;
    bool keptInMemory = false; // kept, but not stored yet: another copy holds the queue
    std::optional<QString> shortage;
    std::optional<ApiException> duplicate;
    std::optional<ApiException> openingClosed;
};

// Posts the document and turns the failures that _post has its own reply for into an empty result
// plus a mark in the outcome. Every other ApiException is thrown on, so the guard around the call
// deals with it.
QCoro::Task<std::optional<StockDocument>> postSorted(BusinessController& c, QString id,
                                                     std::optional<QString> type, bool mayGoNegative,
                                                     std::shared_ptr<PostOutcome> outcome) {
    try {
        auto postCall = StockApi(c).postStockDocument(id, StockPosting{.type = type});
        co_return co_await std::move(postCall);
    } catch (const PressKept& kept) {
        outcome->kept = true;
        outcome->keptInMemory = !kept.stored;
    } catch (const ApiException& refusal) {
        const std::optional<QString> rule = refusal.rule();
        // A missing type marks the posting of an opening balance, and only that one can report a
        // closed balance. The other two rules need a type. A NEGATIVE_STOCK refusal for a user who
        // may not go negative is thrown on like any unknown rule, since there is no choice to
        // offer.
        if (!type && rule == u"OPENING_BALANCE_CLOSED")
            outcome->openingClosed = refusal;
        else if (type && rule == u"NEGATIVE_STOCK" && mayGoNegative)
            outcome->shortage = refusal.message;
        else if (type && rule == u"DUPLICATE_INVOICE")
            outcome->duplicate = refusal;
        else
            throw;
    }
    co_return std::nullopt;
}

} // namespace

namespace docparts {

// Only quantity and price are filled in, because the sum is left to draftLinesSum: priced lines
// and draft lines then add up by the same rule, including lines where one of the two values is
// absent.
QString pricedSum(const QList<std::pair<std::optional<QString>, std::optional<QString>>>& lines) {
    QList<StockDraftLine> priced;
    priced.reserve(lines.size());
    for (const auto& [qty, price] : lines)
        priced.append(StockDraftLine{.qty = qty, .unitPrice = price});
    return draftLinesSum(priced);
}

// _fetch adds these names from the warehouse list, so a document from another answer may lack
// them. Only missing names are taken from the earlier copy; a name that came with the answer
// stays.
void keepAddedNames(StockDocument& shown, const StockDocument& before) {
    if (!shown.warehouseName)
        shown.warehouseName = before.warehouseName;
    if (!shown.destinationName)
        shown.destinationName = before.destinationName;
}

// For words that do not follow the language. The plain text format matters because names and notes
// can hold characters such as "<", which Qt would otherwise be free to read as markup.
QLabel* plainLabel(const QString& text, double size, int weight, const QColor& color, const QString& key) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!key.isEmpty())
        label->setObjectName(key);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

// The label starts empty and gets its words through the owner's bound texts, so it takes a TextOf
// and not a finished string.
QLabel* plainLabel(QWidget* owner, TextOf text, double size, int weight, ThemeInk ink, const QString& key) {
    QLabel* label = themedLabel(QString(), size, weight, std::move(ink), key);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return boundTexts(owner).text(label, std::move(text));
}

// Lets data, such as a name or a number, go where a TextOf is expected: the Strings passed in are
// ignored and the same text comes back for each language.
TextOf fixedText(QString text) {
    return [text = std::move(text)](const Strings&) { return text; };
}

// Keeps the method and not its result, so the word is looked up anew in whichever Strings the
// caller hands over.
TextOf stockWord(QString (StockTexts::*word)() const) {
    return [word](const Strings& s) { return (s.stock().*word)(); };
}

TextOf goodsWord(QString (GoodsTexts::*word)() const) {
    return [word](const Strings& s) { return (s.goods().*word)(); };
}

TextOf docsWord(QString (DocsTexts::*word)() const) {
    return [word](const Strings& s) { return (s.docs().*word)(); };
}

// The title is called once for the constructor and only then moved into the binding; moving it
// earlier would leave nothing to call.
TabroPanel* wordedPanel(QWidget* owner, TextOf title, QWidget* child, const QString& key) {
    auto* panel = new TabroPanel(TabroPanel::Params{.title = title(Strings::of(owner)), .child = child});
    panel->setObjectName(key);
    return boundTexts(owner).text(panel, std::move(title));
}

} // namespace docparts

// ---- Page measures ---------------------------------------------------------------------------

namespace {

// Keeps a layout's margins in step with the page's width. It is a child of the layout, so when
// _build throws away the old content the follower goes with it, and Qt drops its event filter;
// rebuilding does not pile up followers on the page.
class PaddingFollower : public QObject {
public:
    PaddingFollower(QLayout* layout, QWidget* page, int maxWidth, int top)
        : QObject(layout), _layout(layout), _page(page), _maxWidth(maxWidth), _top(top) {
        page->installEventFilter(this);
        // The page may already have its final size, in which case no resize event would come to
        // set the first margins.
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _page && event->type() == QEvent::Resize)
            place();
        // The event is only watched: returning true would keep the page from handling its own
        // resize.
        return false;
    }

private:
    void place() {
        if (_page)
            _layout->setContentsMargins(
                stockPagePaddingFor(_page->width(), AppScreen::widthClassFor(_page), _maxWidth, _top));
    }
    QLayout* _layout;
    QPointer<QWidget> _page;
    int _maxWidth;
    int _top;
};

} // namespace

// Centres a column of at most maxWidth, but never with less than the base margin, 24 on a wide
// page and 16 otherwise. A wide page of 1200 with a limit of 900 gets 150 on each side; at 800 the
// half difference is -50, so the base of 24 wins. The bottom is fixed at 32.
QMargins stockPagePaddingFor(int pageWidth, WidthClass form, int maxWidth, int top) {
    const int side = std::max(form == WidthClass::wide ? 24 : 16, (pageWidth - maxWidth) / 2);
    return QMargins(side, top, side, 32);
}

// For callers that have only a width: the class is derived from that width, not asked from a
// screen.
QMargins stockPagePaddingFor(int pageWidth, int maxWidth, int top) {
    return stockPagePaddingFor(pageWidth, widthClassOf(pageWidth), maxWidth, top);
}

QMargins stockPagePadding(const QWidget* context, int maxWidth, int top) {
    return stockPagePaddingFor(pageWidthOf(context), AppScreen::widthClassFor(context), maxWidth, top);
}

// Nothing to keep or free for the caller: the layout owns the follower and must therefore be
// given.
void followStockPagePadding(QLayout* layout, QWidget* page, int maxWidth, int top) {
    new PaddingFollower(layout, page, maxWidth, top);
}

// How much of the side margin comes from centring alone. With the limit at QWIDGETSIZE_MAX the
// half difference is negative, so the second call yields the bare base margin. If the normal
// margin is 150 on a wide page, the result is 150 - 24 = 126; on a narrow page it is 0.
int stockSideExtra(const QWidget* context) {
    const QMargins padding = stockPagePadding(context);
    return padding.left() - stockPagePadding(context, QWIDGETSIZE_MAX).left();
}

// Adding a control to the layout makes the column its parent, so the column deletes the controls
// with itself.
QWidget* separatedBy(const std::vector<QWidget*>& controls, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return column;
}

// ---- DocumentScreen ------------------------------------------------------------------------------

DocumentScreen::DocumentScreen(BusinessController& c, QString documentId, QWidget* parent)
    : DocumentScreen(c, std::move(documentId), DocumentScreenParams{}, parent) {}

DocumentScreen::DocumentScreen(BusinessController& c, QString documentId, DocumentScreenParams params,
                               QWidget* parent)
    : AppScreen(c, parent), _documentId(std::move(documentId)), _params(std::move(params)) {
    setObjectName(u"documentScreen-"_s + _documentId);
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // An embedded card has no bar, so _bar stays unset and later code has to test it before use.
    if (!_params.embedded) {
        _bar = new TitledBar(Strings::of(this).stock().documentWord(), {}, nullptr, u"documentTitle"_s);
        boundTexts(this).text(_bar->title(), [this](const Strings& s) { return _barTitle(s); });
        root->addWidget(_bar);
    }
    _body = new QVBoxLayout;
    _body->setContentsMargins(0, 0, 0, 0);
    root->addLayout(_body, 1);
    // The state of the queue is noted before its changes are listened to: _queueChanged needs it
    // to tell a posting that has left the queue from one that was never there.
    const auto kept = _keptPost();
    _keptPostWaits = kept && kept->waits;
    connect(&c.stockQueue(), &StockQueue::changed, this, [this] { _queueChanged(); });
    // Shows the loading note, since no document is stored yet; the load started next builds the
    // real card.
    _build();
    spawn(_load(), u"document load"_s);
}

DocumentScreen::~DocumentScreen() = default;

// The card's own width decides, never the window's: beside the navigation a 1024 window
// leaves it a medium page.
bool DocumentScreen::wide() const {
    return wideWidth();
}

const BranchClock& DocumentScreen::_clock() const {
    // Made on first use from the current branch's time zone and then reused. It gets no zone when
    // there is no current branch. _context hands out its address, so it has to stay in the member.
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

bool DocumentScreen::_costs() const {
    return FinanceApi(controller()).has(u"stock.cost.view"_s);
}

CardContext DocumentScreen::_context() {
    // The context points back at this card, its controller and its clock, so whatever holds one
    // must not outlive the card.
    return {.card = this,
            .controller = &controller(),
            .clock = &_clock(),
            .costs = _costs(),
            .open = [this](const QString& id) { _open(id); }};
}

QStringList DocumentScreen::diff(const Strings& strings, const BranchClock& clock, bool costs,
                                 const StockRevision& revision) {
    return CardHistory::diff(strings, clock, costs, revision);
}

// Three cases come out of this: nothing for a document without a kept posting, waits true for one
// not sent yet, and waits false with a refusal for one that was turned down but still sits in the
// queue.
std::optional<DocumentScreen::KeptPost> DocumentScreen::_keptPost() const {
    const auto press = controller().stockQueue().postOf(_documentId);
    if (!press)
        return std::nullopt;
    return KeptPost{.pressId = press->id, .refusal = press->refusal, .waits = !press->refusal};
}

// ---- Loading ---------------------------------------------------------------------------------

QCoro::Task<DocumentScreen::Loaded> DocumentScreen::_fetch(BusinessController& c, QString id,
                                                           QString warehouseWord) {
    // The coroutine works on values passed in, including the fallback word, and never touches the
    // card itself. Results reach the members only in _loading, all together.
    auto documentCall = StockApi(c).stockDocument(id);
    const StockDocument document = co_await std::move(documentCall);
    auto warehousesCall = StockApi(c).allWarehouses();
    const QList<Warehouse> warehouses = co_await std::move(warehousesCall);
    const auto nameOf = [&warehouses](const std::optional<QString>& warehouseId) -> std::optional<QString> {
        if (warehouseId)
            for (const Warehouse& w : warehouses)
                if (w.id == *warehouseId)
                    return w.name;
        return std::nullopt;
    };
    Loaded loaded{.document = document};
    // A source warehouse missing from the list leaves the name empty, while an unknown destination
    // gets the general word for a warehouse. A name that already came with the document is kept
    // for the source only.
    if (!document.warehouseName)
        if (const auto name = nameOf(document.warehouseId))
            loaded.document.warehouseName = *name;
    if (document.destinationWarehouseId)
        loaded.document.destinationName = nameOf(document.destinationWarehouseId).value_or(warehouseWord);

    auto chainCall = StockApi(c).correctionsChain(document);
    loaded.chain = co_await std::move(chainCall);

    // The names are asked for only when the header can use one: a write-off that has an expense
    // category.
    if (document.type == u"WRITE_OFF" && document.expenseCategoryId) {
        try {
            auto categoriesCall = StockApi(c).writeOffCategories(true);
            for (const MoneyCategory& category : co_await std::move(categoriesCall))
                loaded.categories.insert(category.id, category.name);
        } catch (const ApiException&) {
            // Without the names the expense category is left out.
            loaded.categories.clear();
        }
    }

    // A missing number counts as 1, so an untouched document costs no extra request. Revision 3
    // asks for the list, and so does a deleted document whatever its number. Otherwise the list
    // stays empty and _build leaves the section out.
    if (document.revisionNo.value_or(1) > 1 || document.deleted) {
        auto revisionsCall = StockApi(c).stockRevisions(id);
        loaded.revisions = co_await std::move(revisionsCall);
    }
    co_return loaded;
}

// The first load, F5, a posting gone from the queue and the reload callbacks given to guard all
// come through here.
QCoro::Task<void> DocumentScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> DocumentScreen::_loading(TabroCallTicket& ticket) {
    auto loadCall =
        guard(this, [c = &controller(), id = _documentId, word = Strings::of(this).stock().warehouse()] {
            return _fetch(*c, id, word);
        });
    std::optional<Loaded> loaded = co_await ticket.step(loadCall);
    // Without a result the card keeps what it showed. _loadedOnce also stays as it was, so the
    // action asked for on opening still waits for the first load that succeeds.
    if (!loaded)
        co_return;
    _loadedDocument = loaded->document;
    _versionChain = loaded->chain;
    _revisionList = loaded->revisions;
    _categoryNames = loaded->categories;
    // Read before the flag is set: the first load may start the requested action, while later ones
    // report a change instead.
    const bool first = !_loadedOnce;
    _loadedOnce = true;
    _build();
    if (!first) {
        if (_params.onChanged) {
            // The handler is copied because it may close this card and destroy _params while it
            // runs. For the same reason nothing of the card is used after the call.
            const auto onChanged = _params.onChanged;
            onChanged();
        }
        co_return;
    }
    // Pressed only now because _press needs the stored document. "open" asks for nothing beyond
    // showing the card.
    if (_params.action && *_params.action != u"open")
        _press(*_params.action);
}

// A waiting posting that is gone counts as sent, so the document is loaded again. One that is now
// refused, or has just been added, changes only what the card offers, and a rebuild from the
// stored copy is enough.
void DocumentScreen::_queueChanged() {
    const auto kept = _keptPost();
    const bool sent = _keptPostWaits && !kept;
    _keptPostWaits = kept && kept->waits;
    if (sent)
        spawn(_load(), u"document load"_s);
    else if (_loadedDocument)
        _build();
}

// ---- Building ----------------------------------------------------------------------------------

void DocumentScreen::apply() {
    if (!_loadedDocument || !_body)
        return;
    // Rights decide which buttons, costs and sections exist, so a change of them needs a full
    // build. It is compared with the rights noted by the last _build, not with the previous call.
    if (controller().permissions() != _builtRights) {
        _build();
        return;
    }
    const bool busy = calls().busy(kAct);
    if (busy == _builtBusy)
        return;
    // The same buttons and menu, pressable or not.
    _builtBusy = busy;
    // An empty function takes the press away while an action runs; the stored one is given back
    // afterwards. The button pointer is tested because its widget may already be gone.
    for (const auto& [button, action] : _actions)
        if (button)
            button->setAction(busy ? std::function<void()>() : action);
    if (_frame) {
        const StockDocument& d = *_loadedDocument;
        const QString title = _docTitle(Strings::of(this), d, _clock());
        _frame->setWords(title, std::nullopt, CardHistory(_context()).events(d), _menu(d, title));
    }
}

void DocumentScreen::retranslate() {
    // The card's parts word themselves; the frame's title, history and menu are computed again.
    if (!_frame || !_loadedDocument)
        return;
    const StockDocument& d = *_loadedDocument;
    const QString title = _docTitle(Strings::of(this), d, _clock());
    _frame->setWords(title, std::nullopt, CardHistory(_context()).events(d), _menu(d, title));
}

QString DocumentScreen::_barTitle(const Strings& s) const {
    if (!_loadedDocument)
        return s.stock().documentWord();
    const QString& type = _loadedDocument->type;
    // The docs texts are asked first, and the stock texts serve types they have no word for.
    return s.docs().kinds(type).value_or(s.stock().documentType(type));
}

std::vector<TabroMenuItem> DocumentScreen::_menu(const StockDocument& d, const QString& title) {
    DocActs acts = _acts(d);
    // The menu keeps the same entries while an action runs; the empty reason, as opposed to none,
    // is what marks them as not pressable for now.
    if (_builtBusy)
        for (DocAction& a : acts)
            a.reason = QString();
    // The frame is the card's: its callbacks never outlive it.
    auto print = [this, title, d] {
        const Strings& strings = Strings::of(this);
        spawn(printDocs(this, controller(), title, {stockDocRow(strings, d, _clock())}, _costs()),
              u"document print"_s);
    };
    return docMenu(this, acts, [this](const QString& id) { _press(id); }, print, false);
}

void DocumentScreen::widthChanged(WidthClass) {
    // Only crossing the border between the wide and the other layouts rebuilds; a change that
    // leaves wide() as built costs nothing.
    if (_loadedDocument && wide() != _builtWide)
        _build();
}

void DocumentScreen::keyPressEvent(QKeyEvent* event) {
    // An embedded card leaves F5 to the base class, so that the page around it can have the key.
    if (!_params.embedded && event->key() == Qt::Key_F5) {
        spawn(_load(), u"document load"_s);
        event->accept();
        return;
    }
    AppScreen::keyPressEvent(event);
}

// Builds everything anew from the stored copies. The busy state, width and rights are noted first,
// since apply and widthChanged compare against them, and _actions is emptied because its buttons
// are about to go.
void DocumentScreen::_build() {
    const Strings& s = Strings::of(this);
    _builtBusy = calls().busy(kAct);
    _builtWide = wide();
    _builtRights = controller().permissions();
    _actions.clear();
    if (_bar)
        _bar->title()->setText(_barTitle(s));
    // The name tells whether the content was built with the history in front. The open tab is
    // carried over only between contents of the same name: when a press on "history" turns the
    // flag, the old tab is dropped and historyFirst decides.
    const QString frameKey = u"frame-"_s + (_historyShown ? u"true"_s : u"false"_s);
    std::optional<int> keptTab;
    if (_frame && _content && _content->objectName() == frameKey)
        keptTab = _frame->shownTab();
    // The history section outlives the body: it loaded once and answers a new language itself.
    if (_history)
        parkPart(_history, this);
    if (_content) {
        // Gone from the tree at once; deleted later, since a press inside it may be what built anew.
        _content->hide();
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    // The old frame went away with its content. Clearing the pointer keeps apply and retranslate
    // off it when only the loading note is built.
    _frame = nullptr;
    if (!_loadedDocument) {
        _content = emptyNote(s.stock().loadingDocument(), u"documentLoading"_s);
        if (auto* note = _content->findChild<QLabel*>())
            boundTexts(this).text(note, &StockTexts::loadingDocument);
        _body->addWidget(_content, 1);
        return;
    }
    const StockDocument& d = *_loadedDocument;
    const bool wideCard = _builtWide;
    const QString& type = d.type;
    const auto kept = _keptPost();
    const CardContext context = _context();
    const CardView view(context);
    const CardHistory history(context);
    // Transfers have their own set of actions and take no kept posting; the other types do, since
    // it affects what they can offer.
    CardOffer offer = type == u"TRANSFER" ? transferOffer(context, d) : cardOffer(context, d, kept);
    std::vector<QWidget*> buttons;
    // _actionButton also records each button in _actions, which is how apply later switches them
    // off and on.
    for (const CardOffer::Button& b : offer.buttons)
        buttons.push_back(_actionButton(b.label, b.key, _runner(b.op), d, b.main));

    // The order of this list is the order on the card: header, notes, layout, lines, movements.
    std::vector<QWidget*> blocks{view.header(d, wideCard, _categoryNames)};
    for (size_t i = 0; i < offer.notes.size(); ++i)
        blocks.push_back(plainLabel(this, offer.notes.at(i), 14, 400, mutedInk,
                                    u"documentNote-"_s + QString::number(i)));
    if (QWidget* layout = view.layout(d))
        blocks.push_back(layout);
    blocks.push_back(type == u"TRANSFER" ? view.transferLines(d, wideCard) : view.lines(d, wideCard));
    // The movements block is its own anchor: without movements "moves" finds nothing.
    _movesAnchor = history.movements(d, wideCard);
    if (_movesAnchor)
        blocks.push_back(_movesAnchor);

    std::vector<QWidget*> extras;
    if (!_revisionList.isEmpty())
        extras.push_back(history.revisions(d, _revisionList));
    // A strip without height that is added even when there is no chain, so "versions" always has a
    // place to scroll to: right above the list when there is one.
    auto* versions = new QWidget;
    versions->setObjectName(u"versionsAnchor"_s);
    versions->setFixedHeight(0);
    _versionsAnchor = versions;
    extras.push_back(versions);
    if (!_versionChain.isEmpty())
        extras.push_back(history.versions(d, _versionChain));
    // The section is made once and reused by later builds, since it was parked before the old
    // content was dropped. When the journal may no longer be shown it is deleted; deleting a null
    // pointer does nothing.
    if (JournalHistorySection::shown(controller(), u"stock_document"_s)) {
        if (!_history)
            _history = new JournalHistorySection(controller(), u"stock_document"_s, _documentId);
        extras.push_back(_history);
    } else {
        delete _history;
    }
    // Also without height, and last of all the extras, so a scroll to it brings the end of the
    // history into view.
    auto* historyEnd = new QWidget;
    historyEnd->setObjectName(u"historyAnchor"_s);
    historyEnd->setFixedHeight(0);
    _historyAnchor = historyEnd;
    extras.push_back(historyEnd);

    const QString title = _docTitle(s, d, _clock());
    // Only a draft with an unsent posting is shown as waiting. After a refusal, or once the status
    // is no longer DRAFT, the document's own state is shown.
    const DocState state = kept && kept->waits && d.status == u"DRAFT" ? DocState::waiting : stockDocState(d);
    _frame = new DocFrame(DocFrameParams{.title = title,
                                         .state = state,
                                         .actions = buttons,
                                         .moreItems = _menu(d, title),
                                         .notes = offer.banners,
                                         .blocks = blocks,
                                         .history = history.events(d),
                                         .historyExtras = extras,
                                         .listKey = u"document"_s,
                                         .historyFirst = _historyShown});
    // Comes after the frame is made, so a carried over tab overrides the one that historyFirst
    // opened.
    if (keptTab)
        _frame->showTab(*keptTab);
    _content = new QWidget;
    _content->setObjectName(frameKey);
    auto* holder = new QVBoxLayout(_content);
    if (_params.embedded)
        holder->setContentsMargins(QMargins());
    else
        followStockPagePadding(holder, this);
    holder->addWidget(_frame);
    _body->addWidget(_content, 1);
}

QString DocumentScreen::_docTitle(const Strings& s, const StockDocument& d, const BranchClock& clock) {
    const QString& type = d.type;
    const QString kind = s.docs().kind(type).value_or(s.stock().documentType(type));
    QString number = s.goods().docNo(type, d.docNo);
    // Without a number of its own, a receipt takes the supplier's external number, and any other
    // document the part of its formatted time before the first space. With neither, the trailing
    // space is trimmed and the kind stands alone.
    if (number.isEmpty()) {
        const QString external = d.externalNo.value_or(QString());
        if (type == u"RECEIPT" && !external.isEmpty())
            number = external;
        else if (d.occurredAt)
            number = clock.format(*d.occurredAt).section(u' ', 0, 0);
    }
    return QString(kind + u' ' + number).trimmed();
}

// Always gives a warehouse to show. If the list cannot be read, or the id is absent from it, the
// result has the document's id, possibly empty, and the general word as its name.
QCoro::Task<Warehouse> DocumentScreen::_warehouseOf(TabroCallTicket& ticket, StockDocument d) {
    const QString warehouseId = d.warehouseId.value_or(QString());
    auto warehousesCall = guard(this, [c = &controller()] { return StockApi(*c).branchWarehouses(); });
    const std::optional<QList<Warehouse>> warehouses = co_await ticket.step(warehousesCall);
    if (warehouses && d.warehouseId)
        for (const Warehouse& w : *warehouses)
            if (w.id == warehouseId)
                co_return w;
    co_return Warehouse{.id = warehouseId, .name = Strings::of(this).stock().warehouse()};
}

// ---- The action set ----------------------------------------------------------------------------

QWidget* DocumentScreen::_actionButton(const TextOf& label, const QString& key, Runner run,
                                       const StockDocument& d, bool main) {
    // The button is the card's: it never outlives it.
    std::function<void()> action = [this, run, d] {
        // The document is captured by value, so the button acts on the version it was drawn with.
        // A rebuild after a load makes new buttons with the new copy.
        _busyRun([this, run, d](TabroCallTicket& ticket) { return (this->*run)(ticket, d); });
    };
    auto* button = new TabroButton(
        TabroButtonParams{.label = label(Strings::of(this)),
                          .action = calls().busy(kAct) ? std::function<void()>() : action,
                          .kind = main ? TabroButtonKind::main : TabroButtonKind::secondary,
                          .compact = true,
                          .key = key});
    // Moved only after the button has received its own copy. The stored action is needed even when
    // the button was built busy and without one, since apply takes it from here.
    _actions.emplace_back(button, std::move(action));
    return boundTexts(this).text(button, label);
}

// The button calls the returned method without testing it, so each CardOp needs its case here; the
// null at the end is only for a value outside the list.
DocumentScreen::Runner DocumentScreen::_runner(CardOp op) {
    switch (op) {
    case CardOp::cancel:
        return &DocumentScreen::_cancel;
    case CardOp::edit:
        return &DocumentScreen::_edit;
    case CardOp::correct:
        return &DocumentScreen::_correct;
    case CardOp::revise:
        return &DocumentScreen::_revise;
    case CardOp::restore:
        return &DocumentScreen::_restore;
    case CardOp::fix:
        return &DocumentScreen::_fix;
    case CardOp::reverse:
        return &DocumentScreen::_reverse;
    case CardOp::post:
        return &DocumentScreen::_post;
    case CardOp::dispatch:
        return &DocumentScreen::_dispatch;
    case CardOp::receive:
        return &DocumentScreen::_receive;
    case CardOp::settle:
        return &DocumentScreen::_settle;
    }
    return nullptr;
}

// The queue is asked at each call, so the menu follows a posting that has begun or stopped waiting
// since the last one.
DocActs DocumentScreen::_acts(const StockDocument& d) {
    const auto kept = _keptPost();
    return stockDocActs(Strings::of(this), controller(), d, kept && kept->waits);
}

void DocumentScreen::_press(const QString& name) {
    if (!_loadedDocument)
        return;
    // A copy, because a load may replace _loadedDocument while the action waits for an answer or a
    // dialog.
    const StockDocument document = *_loadedDocument;
    _busyRun([this, name, document](TabroCallTicket& ticket) { return _act(ticket, name, document); });
}

void DocumentScreen::_busyRun(Action action) {
    // A press while an action runs starts nothing; the end of the action tells the card, which
    // builds again.
    if (calls().busy(kAct))
        return;
    calls().run(kAct, std::move(action));
}

QCoro::Task<void> DocumentScreen::_act(TabroCallTicket& ticket, QString name, StockDocument d) {
    // Menu names are not the button operations: "edit" here runs _revise, while CardOp::edit runs
    // _edit. Names missing from the table are tried below as moves within the card, and an unknown
    // one does nothing.
    static const QList<QPair<QString, Runner>> runners{
        {u"post"_s, &DocumentScreen::_post},       {u"send"_s, &DocumentScreen::_dispatch},
        {u"accept"_s, &DocumentScreen::_receive},  {u"fix"_s, &DocumentScreen::_fix},
        {u"edit"_s, &DocumentScreen::_revise},     {u"unpost"_s, &DocumentScreen::_unpost},
        {u"delete"_s, &DocumentScreen::_delete},   {u"restore"_s, &DocumentScreen::_restore},
        {u"reverse"_s, &DocumentScreen::_reverse}, {u"cancel"_s, &DocumentScreen::_cancel},
        {u"copy"_s, &DocumentScreen::_copy},       {u"pay"_s, &DocumentScreen::_pay}};
    for (const auto& [runnerName, run] : runners)
        if (runnerName == name) {
            auto runCall = (this->*run)(ticket, d);
            co_await ticket.step(runCall);
            co_return;
        }
    if (name == u"versions")
        scrollTo(this, _versionsAnchor);
    else if (name == u"moves")
        scrollTo(this, _movesAnchor);
    else if (name == u"reversal") {
        if (const auto id = StockDocument::linked(d.reversedByDocumentId))
            _open(*id);
    } else if (name == u"history") {
        // The build has to come before the scroll: it replaces _historyAnchor, and the anchor of
        // the old content would be deleted before the delayed scroll runs.
        _historyShown = true;
        _build();
        scrollTo(this, _historyAnchor);
    }
}

void DocumentScreen::_open(const QString& documentId) {
    if (_params.onOpen) {
        // Copied for the same reason as onChanged: the host may replace this card with the opened
        // one during the call.
        const auto onOpen = _params.onOpen;
        onOpen(documentId);
        return;
    }
    pushWindowPage(this, new DocumentScreen(controller(), documentId));
}

// ---- Posting ---------------------------------------------------------------------------------------

void announceSupplierDebts(BusinessController& controller, const StockDocument& document, const QObject* source) {
    const QString supplier = document.supplierId.value_or(QString());
    // A document without a supplier changes nobody's debts, so nothing is announced.
    if (!supplier.isEmpty())
        RecordChanges::of(controller).announce({.kind = RecordKind::supply, .owner = supplier, .source = source});
}

// The common end of each posting answered with a document, whether it came from _post or after the
// shortage dialog.
void DocumentScreen::_posted(const StockDocument& answer) {
    _shown(answer);
    showInfo(this, Strings::of(this).stock().posted());
    announceSupplierDebts(controller(), answer, this);
}

QCoro::Task<void> DocumentScreen::_post(TabroCallTicket& ticket, StockDocument d) {
    // A posting of this document already waits in the queue: it is sent from there.
    if (const auto kept = _keptPost(); kept && kept->waits)
        co_return;
    const QString type = d.type;
    const QString id = d.id;
    const PageRefresh reload = [this] { return _load(); };
    // Called directly within the running ticket. Going through _busyRun would do nothing, because
    // kAct is already busy with this very action.
    if (type == u"TRANSFER") {
        auto dispatchCall = _dispatch(ticket, d);
        co_await ticket.step(dispatchCall);
        co_return;
    }
    // Shared between this method and the guarded call: postSorted writes into it, and it is read
    // here after the call has ended.
    auto outcome = std::make_shared<PostOutcome>();
    if (type == u"OPENING_BALANCE") {
        auto confirmCall = _confirmOpening(ticket, d);
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        // Without a type, so that an opening balance is never kept offline.
        auto postCall = guard(
            this,
            [c = &controller(), id, outcome] { return postSorted(*c, id, std::nullopt, false, outcome); },
            reload);
        // Two levels of optional: the outer is empty when the guard ended the call without a
        // result, the inner when postSorted noted the reason in the outcome. Only when both are
        // filled is there a posted document.
        const auto answer = co_await ticket.step(postCall);
        if (outcome->openingClosed)
            openingClosedDialog(this, *outcome->openingClosed);
        else if (answer && *answer)
            _posted(**answer);
        co_return;
    }
    const Strings& s = Strings::of(this);
    auto confirmCall =
        confirmKeyed(this, u"postConfirm"_s, s.stock().postDocumentTitle(type), s.stock().postDocumentText(),
                     TabroStrings::of(this).back(), s.stock().post(), u"confirmPost"_s);
    const bool confirmed = co_await ticket.step(confirmCall);
    if (!confirmed)
        co_return;
    // Asked after the confirmation, so that it reflects the rights at the moment of sending. It
    // decides whether a lack of stock leads to the shortage dialog or is an ordinary refusal.
    const bool mayGoNegative = StockApi(controller()).canPostNegative();
    auto postCall = guard(
        this,
        [c = &controller(), id, type, mayGoNegative, outcome] {
            return postSorted(*c, id, type, mayGoNegative, outcome);
        },
        reload);
    const auto answer = co_await ticket.step(postCall);
    if (outcome->duplicate) {
        auto duplicateCall = _duplicate(ticket, *outcome->duplicate);
        co_await ticket.step(duplicateCall);
    } else if (outcome->kept) {
        // The posting now sits in the queue, and _build reads the queue again, so the draft is
        // shown as waiting. The stored document itself has not changed.
        _build();
        // Fetched again and not taken from s above, since the language may have changed while the
        // dialog and the call were awaited.
        const StockTexts& st = Strings::of(this).stock();
        showInfo(this, outcome->keptInMemory ? st.pressInMemory() : st.pressKept());
    } else if (outcome->shortage) {
        auto shortageCall = _shortage(ticket, d, *outcome->shortage);
        co_await ticket.step(shortageCall);
    } else if (answer && *answer) {
        _posted(**answer);
    }
}

// Second half of a posting refused for lack of stock: reads which goods are short, shows them with
// the refusal's message, and posts again only on a clear yes. A failed read or a no leaves the
// document unposted.
QCoro::Task<void> DocumentScreen::_shortage(TabroCallTicket& ticket, StockDocument d, QString message) {
    const QString id = d.id;
    auto shortagesCall = guard(this, [c = &controller(), id] { return StockApi(*c).documentShortages(id); });
    const std::optional<QList<StockShortage>> shortages = co_await ticket.step(shortagesCall);
    if (!shortages)
        co_return;
    // Asked once more, as the right may have changed while the shortages were being read.
    const bool mayGoNegative = StockApi(controller()).canPostNegative();
    TabroRoute* route = shortageDialog(this, message, *shortages, mayGoNegative);
    auto answerCall = answerOf(route);
    const bool negative = co_await ticket.step(answerCall);
    if (!negative)
        co_return;
    auto postCall = guard(
        this,
        [c = &controller(), id] {
            // This time the permission to go below zero is sent and no type is given. The call
            // does not pass through postSorted, so any refusal goes straight to guard.
            return StockApi(*c).postStockDocument(id, StockPosting{.allowNegative = true});
        },
        [this] { return _load(); });
    const std::optional<StockDocument> answer = co_await ticket.step(postCall);
    if (answer)
        _posted(*answer);
}

// Nothing is posted on this path: the user either goes to the document chosen in the dialog or,
// with no choice, stays on this one.
QCoro::Task<void> DocumentScreen::_duplicate(TabroCallTicket& ticket, ApiException error) {
    auto askCall = askDuplicateInvoice(this, std::move(error), _clock());
    const std::optional<QString> chosen = co_await ticket.step(askCall);
    if (chosen)
        _open(*chosen);
}

// The warehouse is read first because the dialog shows it; _warehouseOf has a fallback, so a
// failed read does not block the question. Unless the answer is yes, _post sends nothing.
QCoro::Task<bool> DocumentScreen::_confirmOpening(TabroCallTicket& ticket, StockDocument d) {
    auto warehouseCall = _warehouseOf(ticket, d);
    const Warehouse warehouse = co_await ticket.step(warehouseCall);
    TabroRoute* route = confirmOpeningDialog(this, warehouse, d, _clock());
    auto answerCall = answerOf(route);
    co_return co_await ticket.step(answerCall);
}

#include "moc_document_screen.cpp"
