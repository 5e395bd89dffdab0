#include "ui/journal/journal_entry_card.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/control/journal_api.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/journal/journal_common.h"
#include "ui/stock/document_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;

QLabel* boldHeading(const QString& text, const TabroTheme& t, const QString& key = {}) {
    return tabroPlainLabel(text, 15, 700, t.neutrals.text, key);
}

} // namespace

JournalEntryCard::JournalEntryCard(BusinessController& controller, QString source, QString id,
                                   std::function<void(const QString&)> onRelated, QWidget* parent)
    : AppScreen(controller, parent), _source(std::move(source)), _id(std::move(id)),
      _onRelated(std::move(onRelated)) {
    setObjectName(u"journalCard"_s);
    auto* content = new QWidget;
    _box = new QVBoxLayout(content);
    _box->setContentsMargins(0, 0, 0, 0);
    _box->setSpacing(14);
    auto* frame =
        new TabroDialogFrame({.titleSize = 20, .content = content, .onClose = [this] { _close(); }}, this);
    _title = frame->titleLabel();
    _title->setObjectName(u"journalCardTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame);
    _load();
    retranslate();
}

void JournalEntryCard::_close() {
    if (TabroRoute* route = TabroRoute::of(this))
        route->dismiss();
}

void JournalEntryCard::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // The changes follow the window's width, not the dialog's.
    if (QWidget* w = window(); w && w != _watchedWindow) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = w;
        w->installEventFilter(this);
        if (_entry && _wide() != _shownWide)
            _show();
    }
}

bool JournalEntryCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _watchedWindow && event->type() == QEvent::Resize && _entry && _wide() != _shownWide)
        _show();
    return AppScreen::eventFilter(watched, event);
}

bool JournalEntryCard::_wide() const {
    return window()->width() >= kTableWidth;
}

void JournalEntryCard::retranslate() {
    _show();
}

void JournalEntryCard::restyle() {
    _show();
}

void JournalEntryCard::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _error = nullptr;
        BusinessController* c = &controller();
        auto entryCall = journalReadWithWords<JournalEntry>(
            *c, [c, source = _source, id = _id] { return JournalApi(*c).journalEntry(source, id); });
        try {
            const JournalRead<JournalEntry> read = co_await ticket.step(entryCall);
            _entry = read.value;
            _words = read.words;
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            _error = std::current_exception();
        }
        _show();
    });
}

void JournalEntryCard::_show() {
    if (!_box)
        return;
    tabroEmptyLayout(_box);
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    _title->setText(_entry && !_error ? _entry->description : t.history());
    if (_error) {
        const bool forbidden = journalForbidden(_error);
        _box->addWidget(new TabroNotice(
            {.tone = TabroStatus::problem,
             .title = forbidden ? t.historyForbidden() : t.cardFailed(),
             .text = forbidden ? std::nullopt : std::optional<QString>(errorMessage(_error, s)),
             .icon = TabroIcon::named(u"error_outline"),
             .key = u"journalCardFailed"_s}));
    } else if (!_entry) {
        _box->addWidget(journalSpinner(u"journalCardLoading"_s));
    } else {
        _box->addWidget(_body());
    }
}

QWidget* JournalEntryCard::_body() {
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    const TabroTheme& th = theme();
    const JournalEntry& e = *_entry;
    auto* body = new QWidget;
    body->setObjectName(u"journalCardBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Facts.
    std::vector<QWidget*> facts;
    const auto fact = [&](const QString& label, const QString& value) {
        // The value takes the field's whole width, so a long one wraps inside it.
        auto* field = new QWidget;
        field->setObjectName(u"journalFact-"_s + QString::number(facts.size()));
        auto* lines = new QVBoxLayout(field);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(tabroPlainLabel(label, 12, 400, th.neutrals.muted));
        lines->addWidget(tabroPlainLabel(value, 14, 600, th.neutrals.text));
        facts.push_back(field);
    };
    fact(t.cardWhen(), journalWhen(e));
    fact(t.cardWho(), e.actor.name);
    if (const QString roles = journalRoles(e, _words, s); !roles.isEmpty())
        fact(t.role(), roles);
    fact(t.colPlace(), journalPlace(e, t));
    fact(t.section(), e.section.name);
    fact(t.eventType(), e.eventType.name);
    fact(t.colObject(), journalObject(e, t));
    fact(t.result(), e.result.name);
    fact(t.origin(), e.origin.name);
    if (e.importance)
        fact(t.importance(), e.importance->name);
    if (e.device) {
        const JournalDevice& device = *e.device;
        QStringList named;
        for (const std::optional<QString>& part : {device.name, device.station})
            if (part)
                named << *part;
        fact(t.device(), named.join(u" · "_s));
        if (device.address)
            fact(t.deviceAddress(), *device.address);
        if (device.signedInAt)
            fact(t.deviceSignedIn(), *device.signedInAt);
    }
    if (!e.service.isEmpty())
        fact(t.service(), e.service);
    column->addWidget(new FieldGrid(facts, 220));

    // The reason.
    if (const QString& reason = e.reason; !reason.isEmpty()) {
        auto* block = new QWidget;
        block->setObjectName(u"journalReason"_s);
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        lines->addWidget(boldHeading(t.reason(), th));
        lines->addWidget(tabroPlainLabel(reason, 14, 400, th.neutrals.text));
        column->addWidget(block);
    }

    // Before and after.
    column->addWidget(boldHeading(t.beforeAfter(), th));
    column->addWidget(_changes(e));
    if (const int other = e.otherChanges; other > 0)
        column->addWidget(
            tabroPlainLabel(t.otherChanges(other), 13, 400, th.neutrals.muted, u"journalOtherChanges"_s));

    if (QWidget* actions = _actions(e))
        column->addWidget(actions);
    return body;
}

QWidget* JournalEntryCard::_changes(const JournalEntry& e) {
    const JournalTexts& t = Strings::of(this).journal();
    const TabroTheme& th = theme();
    struct Change {
        QString name;
        QString before;
        QString after;
    };
    std::vector<Change> changes;
    for (const JournalChange& change : e.changes) {
        if (change.before == change.after)
            continue;
        changes.push_back({change.name, change.before.isEmpty() ? t.emptyValue() : change.before,
                           change.after.isEmpty() ? t.emptyValue() : change.after});
    }
    _shownWide = _wide();
    if (changes.empty())
        return tabroPlainLabel(t.noChanges(), 13, 400, th.neutrals.muted, u"journalChanges"_s);
    if (_shownWide) {
        std::vector<TabroTableRow> rows;
        for (size_t i = 0; i < changes.size(); ++i)
            rows.push_back({.cells = {changes[i].name, changes[i].before, changes[i].after},
                            .key = u"journalChange-"_s + QString::number(i),
                            .styles = {{.weight = 600}}});
        auto* table = new TabroTable({.columns = {{.caption = t.field(), .share = 1.2},
                                                  {.caption = t.before(), .share = 1.4},
                                                  {.caption = t.after(), .share = 1.4}},
                                      .rows = std::move(rows),
                                      .fitRows = true});
        table->setObjectName(u"journalChanges"_s);
        return table;
    }
    auto* list = new QWidget;
    list->setObjectName(u"journalChanges"_s);
    auto* lines = new QVBoxLayout(list);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    for (size_t i = 0; i < changes.size(); ++i) {
        auto* block = new QWidget;
        block->setObjectName(u"journalChange-"_s + QString::number(i));
        auto* blockLines = new QVBoxLayout(block);
        blockLines->setContentsMargins(0, 0, 0, 0);
        blockLines->setSpacing(4);
        blockLines->addWidget(tabroPlainLabel(changes[i].name, 14, 600, th.neutrals.text));
        auto* sides = new QHBoxLayout;
        sides->setSpacing(12);
        sides->addWidget(tabroPlainLabel(t.before() + u": "_s + changes[i].before, 13, 400, th.neutrals.text,
                                         u"journalChangeBefore"_s),
                         1);
        sides->addWidget(tabroPlainLabel(t.after() + u": "_s + changes[i].after, 13, 400, th.neutrals.text,
                                         u"journalChangeAfter"_s),
                         1);
        blockLines->addLayout(sides);
        lines->addWidget(block);
        if (i + 1 < changes.size()) {
            lines->addWidget(new TabroDivider);
        }
    }
    return list;
}

QWidget* JournalEntryCard::_actions(const JournalEntry& e) {
    const JournalTexts& t = Strings::of(this).journal();
    BusinessController& c = controller();
    const QString type = e.object.type;
    const QString objectId = e.object.id;
    std::vector<TabroButton*> buttons;
    const auto button = [&](const QString& label, const QString& key, std::function<void()> action) {
        auto* made = new TabroButton({.label = label,
                                      .action = std::move(action),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = key});
        made->setObjectName(key);
        buttons.push_back(made);
    };
    QString orderId = e.orderId;
    if (orderId.isEmpty() && type == u"order")
        orderId = objectId;
    if (!orderId.isEmpty() && JournalApi::canOpenOrder(c))
        button(t.openOrder(), u"journalOpenOrder"_s, [this, orderId] { _openOrder(orderId); });
    if (type == u"till_session" && !objectId.isEmpty() && FinanceApi(c).canSeeTillReports())
        button(t.openShift(), u"journalOpenShift"_s, [this, objectId] { _openShift(objectId); });
    if (type == u"stock_document" && !objectId.isEmpty() && StockApi::canSeeStock(c))
        button(t.openDocument(), u"journalOpenDocument"_s, [this, objectId] { _push(objectId); });
    if (!type.isEmpty() && !objectId.isEmpty() && type != u"order") {
        const QString title = journalObject(e, t);
        button(t.objectHistory(), u"journalObjectHistory"_s, [this, type, objectId, title] {
            BusinessController* controller = &this->controller();
            showJournalList(
                this, *controller,
                [controller, type, objectId](std::optional<QString>) -> QCoro::Task<JournalPage> {
                    auto historyCall = JournalApi(*controller).journalObject(type, objectId);
                    QList<JournalEntry> entries = (co_await std::move(historyCall)).toList();
                    co_return JournalPage{.entries = std::move(entries)};
                },
                title);
        });
    }
    const int related = e.related;
    if (related > 0 && e.correlationId) {
        const QString correlationId = *e.correlationId;
        button(t.relatedCount(related), u"journalRelated"_s, [this, correlationId] {
            if (_onRelated) {
                // The feed shows them itself; the card is done.
                const auto onRelated = _onRelated;
                _close();
                onRelated(correlationId);
                return;
            }
            const JournalTexts& texts = Strings::of(this).journal();
            BusinessController* controller = &this->controller();
            showJournalList(
                this, *controller,
                [controller, correlationId](std::optional<QString> cursor) -> QCoro::Task<JournalPage> {
                    auto pageCall = JournalApi(*controller)
                                        .journalPage(JournalQuery{.correlationId = correlationId}, cursor);
                    JournalEntryPage page = co_await std::move(pageCall);
                    co_return JournalPage{.entries = std::move(page.items), .next = std::move(page.nextCursor)};
                },
                texts.related(), texts.relatedNote());
        });
    }
    if (buttons.empty())
        return nullptr;
    auto* row = new QWidget;
    row->setObjectName(u"journalActions"_s);
    auto* wrap = new WrapLayout(row, 8);
    wrap->setContentsMargins(0, 4, 0, 0);
    for (TabroButton* made : buttons)
        wrap->addWidget(made);
    return row;
}

void JournalEntryCard::_openOrder(const QString& orderId) {
    const WindowSpec made = orderWindow(controller(), orderId);
    calls().run(kOpen, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void JournalEntryCard::_openShift(const QString& id) {
    const WindowSpec made = tillSessionWindow(controller(), id);
    calls().run(kOpen, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void JournalEntryCard::_push(const QString& documentId) {
    pushWindowPage(this, new DocumentScreen(controller(), documentId));
}

TabroRoute* showJournalEntry(QWidget* context, BusinessController& controller, const QString& source,
                             const QString& id, std::function<void(const QString&)> onRelated) {
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [c, source, id, onRelated = std::move(onRelated)](TabroRoute*) -> QWidget* {
            return new JournalEntryCard(*c, source, id, onRelated);
        },
        720);
    if (route)
        route->setObjectName(u"journalCardDialog"_s);
    return route;
}

#include "moc_journal_entry_card.cpp"
