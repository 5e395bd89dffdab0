#include "ui/stock/kept_document_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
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

QLabel* text(const QString& shown, const QColor& color, const QString& key) {
    auto* l = new QLabel(shown);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setObjectName(key);
    tabroStyleLabel(l, 14, 400, color);
    return l;
}

TabroButton* textButton(const QString& label, const QString& key, std::function<void()> action) {
    return new TabroButton(
        {.label = label, .action = std::move(action), .kind = TabroButtonKind::text, .compact = true, .key = key});
}

QWidget* gap() {
    auto* w = new QWidget;
    w->setFixedHeight(8);
    return w;
}

} // namespace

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
    _build();
}

const BranchClock& KeptDocumentScreen::_clock() const {
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

void KeptDocumentScreen::retranslate() {
    if (_body && !_replaced)
        _build();
}

void KeptDocumentScreen::_changed() {
    if (!_replaced)
        _build();
}

void KeptDocumentScreen::_build() {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const TabroTheme& t = theme();
    const StockQueue& queue = controller().stockQueue();
    const std::optional<StockPress> press = queue.press(_pressId);
    const auto sentAt = queue.sent().constFind(_pressId);
    const std::optional<QString> sentId =
        sentAt == queue.sent().constEnd() ? std::nullopt : std::optional<QString>(sentAt.value());
    const std::optional<StockPress> post = queue.postOf(std::nullopt, _pressId);

    const std::optional<KeptStockDocument> kept =
        press ? std::optional(KeptStockDocument::fromPress(press->first, press->body, press->view)) : std::nullopt;
    const QString type = kept ? kept->type : u"WRITE_OFF"_s;
    const QString title = s.docs().kind(type).value_or(st.documentType(type));
    if (_bar)
        _bar->title()->setText(title);

    // The buttons are the screen's; a replaced frame is hidden until it is deleted.
    std::vector<QWidget*> notes;
    if (!press) {
        notes.push_back(
            text(sentId ? st.documentSent() : st.keptDocument(), t.neutrals.muted, u"keptGone"_s));
    } else if (queue.inMemory(press->id)) {
        notes.push_back(text(st.pressInMemory(), t.neutrals.muted, u"keptInMemory"_s));
    } else if (press->waiting()) {
        notes.push_back(text(st.keptDocumentNote(), t.neutrals.muted, u"keptWaits"_s));
    } else {
        notes.push_back(
            text(st.notSent(press->refusal.value_or(QString())), t.problem.foreground, u"keptRefused"_s));
        notes.push_back(textButton(st.understood(), u"keptRefusedRead"_s, [this, id = press->id] {
            spawn(_read(id, true), u"reading a refused kept document"_s);
        }));
    }
    if (post && post->waiting()) {
        notes.push_back(gap());
        auto* badge = new StatusBadge(TabroStatus::info, st.postWaits());
        badge->setObjectName(u"postWaits"_s);
        notes.push_back(badge);
    } else if (post) {
        notes.push_back(gap());
        notes.push_back(
            text(st.notSent(post->refusal.value_or(QString())), t.problem.foreground, u"postRefused"_s));
        notes.push_back(textButton(st.understood(), u"postRefusedRead"_s,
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
        factColumn->addWidget(new InfoLine(st.whenWas(), when));
        if (kept->reason)
            factColumn->addWidget(new InfoLine(st.reasonLabel(), *kept->reason));
        if (kept->supplierName)
            factColumn->addWidget(new InfoLine(st.supplier(), *kept->supplierName));
        if (kept->comment)
            factColumn->addWidget(new InfoLine(st.commentLabel(), *kept->comment));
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
            const QString shown = (name.isEmpty() ? st.itemFallback() : name) + u": "_s +
                                  (qty.isEmpty() ? st.noValue() : qtyText(st, qty, line.unit.value_or(QString())));
            lineColumn->addWidget(text(shown, t.neutrals.text, u"keptLine-"_s + QString::number(i)));
        }
        auto* linesPanel =
            new TabroPanel(TabroPanel::Params{.title = st.linesTitle(int(lines.size())), .child = lineBox});
        linesPanel->setObjectName(u"keptLines"_s);
        blocks.push_back(linesPanel);
        history.append({when, s.docs().keptHere()});
    }

    std::vector<QWidget*> actions;
    if (sentId) {
        actions.push_back(new TabroButton(TabroButtonParams{.label = st.openDocument(),
                                                            .action = [this, id = *sentId] { _open(id); },
                                                            .compact = true,
                                                            .key = u"openSentDocument"_s}));
    } else if (press && press->waiting() && !post && canPostStock(controller(), type)) {
        actions.push_back(new TabroButton(
            TabroButtonParams{.label = st.post(),
                              .action = [this] { spawn(_post(), u"posting a kept document"_s); },
                              .glyph = TabroIcon::named(u"check"),
                              .compact = true,
                              .key = u"postKept"_s}));
    }

    if (_content) {
        _content->hide();
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    _frame = new DocFrame(DocFrameParams{.title = title,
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
}

QCoro::Task<void> KeptDocumentScreen::_post() {
    return calls().runAwaited(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            auto postCall = StockApi(controller()).postKeptDocument(_pressId);
            co_await ticket.step(postCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!isVisible())
            co_return;
        // The no-connection message only once the press is saved; a queue that could not be saved says so.
        const StockTexts& st = Strings::of(this).stock();
        const std::optional<StockPress> post = controller().stockQueue().postOf(std::nullopt, _pressId);
        if (failure)
            showError(this, failure);
        else
            showInfo(this, post && controller().stockQueue().inMemory(post->id) ? st.pressInMemory() : st.pressKept());
    });
}

void KeptDocumentScreen::_open(const QString& documentId) {
    if (_params.onOpen) {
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
    _frame = nullptr;
    auto* card = new DocumentScreen(controller(), documentId);
    _content = card;
    _body->addWidget(card, 1);
}

QCoro::Task<void> KeptDocumentScreen::_read(QString pressId, bool leave) {
    return calls().runAwaited(u"read-"_s + pressId,
                              [this, pressId, leave](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto dismissCall = controller().stockQueue().dismiss(pressId);
                                  co_await ticket.step(dismissCall);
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
