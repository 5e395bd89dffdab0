/*
 * Shows one stock document that is kept in the queue under a press id, together with the state of
 * its sending and of its posting. The queue holds the state: the screen looks up the press, the
 * sent document's id and the queued posting, and builds a frame of notes, facts, lines and buttons
 * from them. When the queue reports a change, the frame is built anew. Posting and dismissing run
 * as awaited calls against that same queue. Opening the sent document either goes to the owner's
 * handler or swaps the frame for the document's card, after which queue changes no longer rebuild
 * anything.
 */
#include "ui/stock/kept_document_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Its words bound in the owner's texts.
QLabel* text(QWidget* owner, TextOf shown, const QColor& color, const QString& key) {
    auto* l = new QLabel;
    boundTexts(owner).text(l, std::move(shown));
    // Some of these words carry values from outside, such as item names and refusal reasons, so a
    // label must not read angle brackets in them as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setObjectName(key);
    tabroStyleLabel(l, 14, 400, color);
    return l;
}

TabroButton* textButton(QWidget* owner, TextOf label, const QString& key, std::function<void()> action) {
    return boundTexts(owner).text(
        new TabroButton({.action = std::move(action), .kind = TabroButtonKind::text, .compact = true, .key = key}),
        std::move(label));
}

QWidget* gap() {
    auto* w = new QWidget;
    w->setFixedHeight(8);
    return w;
}

} // namespace

// An embedded screen makes no title bar and no margins, so later code tests the bar before using
// it.
KeptDocumentScreen::KeptDocumentScreen(BusinessController& c, QString pressId, KeptDocumentParams params,
                                       QWidget* parent)
    : AppScreen(c, parent), _pressId(std::move(pressId)), _params(std::move(params)) {
    setObjectName(u"keptDocumentScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    if (!_params.embedded) {
        _bar = new TitledBar(QString(), {}, nullptr, u"keptDocumentTitle"_s);
        root->addWidget(_bar);
    }
    _body = new QVBoxLayout;
    // In a page of its own the card keeps the stock pages' margins.
    _body->setContentsMargins(_params.embedded ? QMargins() : QMargins(24, 16, 24, 32));
    root->addLayout(_body, 1);
    // Follows the queue for as long as the screen lives.
    connect(&c.stockQueue(), &StockQueue::changed, this, [this] { _changed(); });
    // The signal tells only of later changes, so the first frame is built here.
    _build();
}

// The clock is made on first use from the branch chosen at that moment and then kept, so later
// rebuilds write times in the same zone. With no current branch it is made without a zone.
const BranchClock& KeptDocumentScreen::_clock() const {
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

// Once the sent document's card has taken the frame's place, a rebuild would throw that card away
// and bring the kept frame back, so changes are ignored from then on.
void KeptDocumentScreen::_changed() {
    if (!_replaced)
        _build();
}

// Every text is bound where it is made: a change of language words the screen in place.
void KeptDocumentScreen::_build() {
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& t = theme();
    const StockQueue& queue = controller().stockQueue();
    // Press, sent id and posting are looked up independently, and each may be absent: a sent id or
    // a posting can still be shown when the press itself is gone.
    const std::optional<StockPress> press = queue.press(_pressId);
    const auto sentAt = queue.sent().constFind(_pressId);
    const std::optional<QString> sentId =
        sentAt == queue.sent().constEnd() ? std::nullopt : std::optional<QString>(sentAt.value());
    const std::optional<StockPress> post = queue.postOf(std::nullopt, _pressId);

    const std::optional<KeptStockDocument> kept =
        press ? std::optional(KeptStockDocument::fromPress(press->first, press->body, press->view)) : std::nullopt;
    const QString type = kept ? kept->type : u"WRITE_OFF"_s;
    // The type is captured by value because the bound title is worded again long after this build
    // has returned. A type without a word of its own in the document texts falls back to the stock
    // texts.
    const auto titleOf = [type](const Strings& s) { return s.docs().kind(type).value_or(s.stock().documentType(type)); };
    if (_bar)
        texts.text(_bar->title(), titleOf);

    // The buttons are the screen's; a replaced frame is hidden until it is deleted.
    std::vector<QWidget*> notes;
    // One note tells the press's state, and the order decides which: a press held only in memory
    // gets the in-memory note even if it is also waiting. What is left at the end is a refused
    // press, with its reason and a button to dismiss it.
    if (!press) {
        notes.push_back(text(this, sentId ? &StockTexts::documentSent : &StockTexts::keptDocument, t.neutrals.muted,
                             u"keptGone"_s));
    } else if (queue.inMemory(press->id)) {
        notes.push_back(text(this, &StockTexts::pressInMemory, t.neutrals.muted, u"keptInMemory"_s));
    } else if (press->waiting()) {
        notes.push_back(text(this, &StockTexts::keptDocumentNote, t.neutrals.muted, u"keptWaits"_s));
    } else {
        notes.push_back(text(
            this, [why = press->refusal.value_or(QString())](const Strings& s) { return s.stock().notSent(why); },
            t.problem.foreground, u"keptRefused"_s));
        // Dismissing a refused document also leaves the screen, hence the true. The posting's
        // button below leaves it out, so there the screen stays open.
        notes.push_back(textButton(this, &StockTexts::understood, u"keptRefusedRead"_s, [this, id = press->id] {
            spawn(_read(id, true), u"reading a refused kept document"_s);
        }));
    }
    // The posting has its own note under the document's, whatever state the document is in.
    if (post && post->waiting()) {
        notes.push_back(gap());
        auto* badge = new StatusBadge(TabroStatus::info, QString());
        badge->setObjectName(u"postWaits"_s);
        texts.text(badge->label(), &StockTexts::postWaits);
        notes.push_back(badge);
    } else if (post) {
        notes.push_back(gap());
        notes.push_back(text(
            this, [why = post->refusal.value_or(QString())](const Strings& s) { return s.stock().notSent(why); },
            t.problem.foreground, u"postRefused"_s));
        notes.push_back(textButton(this, &StockTexts::understood, u"postRefusedRead"_s,
                                   [this, id = post->id] { spawn(_read(id), u"reading a refused kept posting"_s); }));
    }

    std::vector<QWidget*> blocks;
    QList<DocHistoryEntry> history;
    if (kept) {
        const QString when = kept->occurredAt ? _clock().format(*kept->occurredAt) : QString();
        auto* facts = new QWidget;
        auto* factColumn = new QVBoxLayout(facts);
        factColumn->setContentsMargins(0, 0, 0, 0);
        factColumn->setSpacing(8);
        // This helper may capture by reference because it is called only within the build. The
        // binding inside it outlives the build, so it takes the line, label and value by copy.
        const auto info = [&](QString (StockTexts::*label)() const, const QString& value) {
            auto* line = new InfoLine(QString(), value);
            texts.bind(line, [line, label, value](const Strings& s) { line->setTexts((s.stock().*label)(), value); });
            factColumn->addWidget(line);
        };
        info(&StockTexts::whenWas, when);
        // The time line is made even when its value is empty, while reason, supplier and comment
        // get a line only when the document has them.
        if (kept->reason)
            info(&StockTexts::reasonLabel, *kept->reason);
        if (kept->supplierName)
            info(&StockTexts::supplier, *kept->supplierName);
        if (kept->comment)
            info(&StockTexts::commentLabel, *kept->comment);
        auto* factsPanel = new TabroPanel(TabroPanel::Params{.child = facts});
        factsPanel->setObjectName(u"keptFacts"_s);
        blocks.push_back(factsPanel);

        const QList<KeptStockDocument::Line>& lines = kept->lines;
        auto* lineBox = new QWidget;
        auto* lineColumn = new QVBoxLayout(lineBox);
        lineColumn->setContentsMargins(0, 0, 0, 0);
        lineColumn->setSpacing(6);
        for (int i = 0; i < lines.size(); ++i) {
            const KeptStockDocument::Line& line = lines.at(i);
            const QString name = line.name.value_or(QString());
            const QString qty = line.qty.value_or(QString());
            const QString unit = line.unit.value_or(QString());
            // An empty name and an empty quantity are replaced separately: with both missing the
            // line reads as the item fallback, a colon and the no-value word.
            const auto shown = [name, qty, unit](const Strings& s) -> QString {
                const StockTexts& st = s.stock();
                return (name.isEmpty() ? st.itemFallback() : name) + u": "_s +
                       (qty.isEmpty() ? st.noValue() : qtyText(st, qty, unit));
            };
            lineColumn->addWidget(text(this, shown, t.neutrals.text, u"keptLine-"_s + QString::number(i)));
        }
        auto* linesPanel = new TabroPanel(TabroPanel::Params{.child = lineBox});
        linesPanel->setObjectName(u"keptLines"_s);
        texts.text(linesPanel, [n = int(lines.size())](const Strings& s) { return s.stock().linesTitle(n); });
        blocks.push_back(linesPanel);
        history.append({when, Strings::of(this).docs().keptHere()});
    }

    std::vector<QWidget*> actions;
    // A sent document can only be opened, so this case comes before posting.
    if (sentId) {
        actions.push_back(texts.text(new TabroButton(TabroButtonParams{.action = [this, id = *sentId] { _open(id); },
                                                                       .compact = true,
                                                                       .key = u"openSentDocument"_s}),
                                     &StockTexts::openDocument));
    } else if (press && press->waiting() && !post && canPostStock(controller(), type)) {
        // Posting is offered for a waiting document, to a user with the right for its type, and
        // only while no posting is queued. A refused posting counts as queued too, so the button
        // stays away until that one is dismissed.
        actions.push_back(texts.text(
            new TabroButton(TabroButtonParams{.action = [this] { spawn(_post(), u"posting a kept document"_s); },
                                              .glyph = TabroIcon::named(u"check"),
                                              .compact = true,
                                              .key = u"postKept"_s}),
            &StockTexts::post));
    }

    // The rebuild may be running from a click on a button inside the old frame, so the frame is
    // hidden and detached at once but deleted only when control is back in the event loop.
    if (_content) {
        _content->hide();
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    _frame = new DocFrame(DocFrameParams{.title = titleOf(Strings::of(this)),
                                         .state = !press             ? DocState::inWork
                                                  : press->waiting() ? DocState::waiting
                                                                     : DocState::refused,
                                         .actions = actions,
                                         .notes = notes,
                                         .blocks = blocks,
                                         .history = history,
                                         .listKey = u"keptDocument"_s,
                                         .historyFirst = false});
    _content = _frame;
    _body->addWidget(_frame, 1);
    // The frame's title and history: worded again by the frame itself, in another language only.
    texts.bind(_frame, [frame = _frame, titleOf, when = history.isEmpty() ? std::optional<QString>() : std::optional(history.first().caption),
                        madeIn = Strings::of(this).langCode()](const Strings& s) mutable {
        // The frame was made with the words of this language, so a call in the same one has
        // nothing to do. Made in "en", it skips "en", rewords for "de", and then rewords for "en"
        // again, since the remembered code has moved on to "de".
        if (s.langCode() == madeIn)
            return;
        madeIn = s.langCode();
        QList<DocHistoryEntry> words;
        if (when)
            words.append({*when, s.docs().keptHere()});
        frame->setWords(titleOf(s), std::nullopt, words, {});
    });
}

QCoro::Task<void> KeptDocumentScreen::_post() {
    return calls().runAwaited(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The failure is carried out of the catch so that the visibility check below covers both
        // outcomes.
        std::exception_ptr failure;
        try {
            auto postCall = StockApi(controller()).postKeptDocument(_pressId);
            co_await ticket.step(postCall);
        } catch (const TabroFlowEnded&) {
            // An ended flow is no error to show; it goes on to the call's runner.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!isVisible())
            co_return;
        // The no-connection message only once the press is saved; a queue that could not be saved says so.
        const StockTexts& st = Strings::of(this).stock();
        // The queue is asked after the await, because the posting is put there by the call itself.
        const std::optional<StockPress> post = controller().stockQueue().postOf(std::nullopt, _pressId);
        if (failure)
            showError(this, failure);
        else
            showInfo(this, post && controller().stockQueue().inMemory(post->id) ? st.pressInMemory() : st.pressKept());
    });
}

void KeptDocumentScreen::_open(const QString& documentId) {
    if (_params.onOpen) {
        // The handler may delete this screen and its parameters with it, so a copy is called,
        // which outlives them.
        const auto onOpen = _params.onOpen;
        onOpen(documentId);
        return;
    }
    // The page turns into the document's card.
    _replaced = true;
    if (_bar)
        _bar->hide();
    if (_content) {
        _content->hide();
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    // The frame was the content just given up for deletion, so its pointer must not stay.
    _frame = nullptr;
    auto* card = new DocumentScreen(controller(), documentId);
    _content = card;
    _body->addWidget(card, 1);
}

// The key holds the press id, so dismissing the document and dismissing its posting are separate
// calls.
QCoro::Task<void> KeptDocumentScreen::_read(QString pressId, bool leave) {
    return calls().runAwaited(u"read-"_s + pressId,
                              [this, pressId, leave](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto dismissCall = controller().stockQueue().dismiss(pressId);
                                  co_await ticket.step(dismissCall);
                                  // A screen hidden during the await is not closed a second time.
                                  if (!leave || !isVisible())
                                      co_return;
                                  if (_params.onBack) {
                                      const auto onBack = _params.onBack;
                                      onBack();
                                      co_return;
                                  }
                                  closeWindowOf(this);
                              });
}

#include "moc_kept_document_screen.cpp"
