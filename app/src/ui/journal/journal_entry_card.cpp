#include "ui/journal/journal_entry_card.h"

#include "format/json_number.h"
#include "i18n/strings.h"
#include "i18n/tabro_language.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/journal_api.h"
#include "state/stock_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_windows.h"
#include "ui/journal/journal_common.h"
#include "ui/stock/document_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;

// A before or after value as text; empty for none.
QString valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        if (const std::optional<qint64> whole = jsonInteger(value))
            return QString::number(*whole);
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

int countAt(const QJsonObject& object, QStringView key) {
    return clampedInt(jsonWhole(object.value(key)).value_or(0));
}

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
        auto entryCall = journalReadWithWords<QJsonObject>(
            *c, [c, source = _source, id = _id] { return JournalApi(*c).journalEntry(source, id); });
        try {
            const JournalRead<QJsonObject> read = co_await ticket.step(entryCall);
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
    _title->setText(_entry && !_error ? journalText(*_entry, u"description") : t.history());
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
    const QJsonObject& e = *_entry;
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
    fact(t.cardWho(), codeName(e.value(u"actor")));
    if (const QString roles = journalRoles(e, _words, s); !roles.isEmpty())
        fact(t.role(), roles);
    fact(t.colPlace(), journalPlace(e, t));
    fact(t.section(), codeName(e.value(u"section")));
    fact(t.eventType(), codeName(e.value(u"eventType")));
    fact(t.colObject(), journalObject(e, t));
    fact(t.result(), codeName(e.value(u"result")));
    fact(t.origin(), codeName(e.value(u"origin")));
    if (e.contains(u"importance") && !e.value(u"importance").isNull())
        fact(t.importance(), codeName(e.value(u"importance")));
    if (e.value(u"device").isObject()) {
        const QJsonObject device = e.value(u"device").toObject();
        QStringList named;
        for (const QStringView key : {u"name", u"station"})
            if (device.value(key).isString())
                named << device.value(key).toString();
        fact(t.device(), named.join(u" · "_s));
        if (device.value(u"address").isString())
            fact(t.deviceAddress(), device.value(u"address").toString());
        if (device.value(u"signedInAt").isString())
            fact(t.deviceSignedIn(), device.value(u"signedInAt").toString());
    }
    if (const QString service = journalText(e, u"service"); !service.isEmpty())
        fact(t.service(), service);
    column->addWidget(new FieldGrid(facts, 220));

    // The reason.
    if (const QString reason = journalText(e, u"reason"); !reason.isEmpty()) {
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
    if (const int other = countAt(e, u"otherChanges"); other > 0)
        column->addWidget(
            tabroPlainLabel(t.otherChanges(other), 13, 400, th.neutrals.muted, u"journalOtherChanges"_s));

    if (QWidget* actions = _actions(e))
        column->addWidget(actions);
    return body;
}

QWidget* JournalEntryCard::_changes(const QJsonObject& e) {
    const JournalTexts& t = Strings::of(this).journal();
    const TabroTheme& th = theme();
    struct Change {
        QString name;
        QString before;
        QString after;
    };
    std::vector<Change> changes;
    for (const QJsonValue& value : e.value(u"changes").toArray()) {
        const QJsonObject change = value.toObject();
        const QString before = valueText(change.value(u"before"));
        const QString after = valueText(change.value(u"after"));
        if (before == after)
            continue;
        changes.push_back({valueText(change.value(u"name")), before.isEmpty() ? t.emptyValue() : before,
                           after.isEmpty() ? t.emptyValue() : after});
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

QWidget* JournalEntryCard::_actions(const QJsonObject& e) {
    const JournalTexts& t = Strings::of(this).journal();
    BusinessController& c = controller();
    const QJsonObject object = e.value(u"object").toObject();
    const QString type = journalText(object, u"type");
    const QString objectId = journalKey(object.value(u"id"));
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
    QString orderId = journalKey(e.value(u"orderId"));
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
                    const QList<QJsonObject> entries = co_await std::move(historyCall);
                    co_return JournalPage{.entries = entries};
                },
                title);
        });
    }
    const int related = countAt(e, u"related");
    if (related > 0 && e.value(u"correlationId").isString()) {
        const QString correlationId = e.value(u"correlationId").toString();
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
                    const QJsonObject page = co_await std::move(pageCall);
                    JournalPage out;
                    for (const QJsonValue& item : page.value(u"items").toArray())
                        if (item.isObject())
                            out.entries << item.toObject();
                    if (const QJsonValue next = page.value(u"nextCursor");
                        next.isString() && !next.toString().isEmpty())
                        out.next = next.toString();
                    co_return out;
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

TabroRoute* showJournalEntry(QWidget* context, BusinessController& controller, const QJsonObject& entry,
                             std::function<void(const QString&)> onRelated) {
    BusinessController* c = &controller;
    const QString source = journalKey(entry.value(u"source"));
    const QString id = journalKey(entry.value(u"id"));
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
