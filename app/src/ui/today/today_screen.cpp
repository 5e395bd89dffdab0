#include "ui/today/today_screen.h"

#include "async/spawn.h"
#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "i18n/tabro_language.h"
#include "state/business_controller.h"
#include "state/control_api.h"
#include "state/finance_api.h"
#include "state/recent_places.h"
#include "theme/tabro_pressable.h"
#include "ui/common/area_registry.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/place_rules.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/control/control_common.h"
#include "ui/control/problem_card.h"
#include "ui/finance/accountant_day.h"
#include "ui/finance/approvals_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/today/today_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kDecisions = u"decisions"_s;
const QString kFigures = u"figures"_s;
const QString kAccountant = u"accountant"_s;
const QString kPull = u"pull"_s;
constexpr int kGap = 12;
constexpr int kSideWidth = 340;
constexpr int kSideBySideWindow = 1000;
constexpr int kAnswerRows = 8;

QList<QJsonObject> _docs(const QJsonObject& decisions, const QString& group) {
    QList<QJsonObject> out;
    for (const QJsonValue& item : decisions.value(group).toObject().value(u"items"_s).toArray())
        if (item.isObject())
            out << item.toObject();
    return out;
}

int _count(const QJsonObject& decisions, const QString& group) {
    const QJsonValue count = decisions.value(group).toObject().value(u"count"_s);
    if (!count.isDouble())
        return 0;
    return int(std::clamp<double>(count.toDouble(), 0, std::numeric_limits<int>::max()));
}

QString textOf(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

// A quick action: its icon beside its label from 220 px, above it when narrower.
class QuickTile : public TabroPressable {
public:
    QuickTile(const QuickAction& action, const QString& label, int width, std::function<void()> onTap)
        : TabroPressable(nullptr, 12, Node::button) {
        setObjectName(u"quick-"_s + action.id);
        setFixedWidth(width);
        setMinimumHeight(64);
        const TabroTheme& th = theme();
        auto* layout = new QBoxLayout(width >= 220 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(8);
        auto* icon = new QLabel;
        icon->setPixmap(action.icon.toIcon(th.action()).pixmap(24, 24));
        icon->setFixedSize(24, 24);
        layout->addWidget(icon, 0, width >= 220 ? Qt::AlignVCenter : Qt::AlignLeft);
        layout->addWidget(tabroPlainLabel(label, 14, 500, th.neutrals.text, u"quickLabel"_s), 1);
        setAccessibleName(label);
        setOnTap(std::move(onTap));
    }

protected:
    void paintSurface(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme().neutrals.border, 1));
        painter.setBrush(theme().neutrals.surface);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

QWidget* tilesRow(const QList<QWidget*>& tiles) {
    auto* row = new QWidget;
    auto* wrap = new WrapLayout(row, kGap);
    wrap->setLineGap(kGap);
    for (QWidget* tile : tiles)
        wrap->addWidget(tile);
    return row;
}

} // namespace

TodayScreen::TodayScreen(BusinessController& controller, std::chrono::milliseconds pollPeriod, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"todayScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(reloadInLanguage(), u"today"_s); });
    _poll = new QTimer(this);
    _poll->setInterval(pollPeriod);
    // Polls while shown: a tab in the background waits for its turn.
    connect(_poll, &QTimer::timeout, this, [this] {
        if (isVisible())
            spawn(_load(), u"today"_s);
    });
    connect(&controller.recent(), &RecentPlaces::changed, this, &TodayScreen::_changed);
    connect(&controller, &BusinessController::viewChanged, this, [this] { spawn(_loadKpis(), u"today"_s); });
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, &TodayScreen::_pull);
    _redraw();
    spawn(_load(), u"today"_s);
    spawn(_loadKpis(), u"today"_s);
    spawn(_loadAccountant(), u"today"_s);
    _poll->start();
}

// ---- Loads

QCoro::Task<void> TodayScreen::_load() {
    return calls().runAwaited(kDecisions, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The badge's key: a home refresh begun before this load no longer writes over it.
        const TabroCallTicket badge = controller().counts().begin(u"waiting"_s);
        try {
            auto decisionsCall = ControlApi(controller()).decisions();
            const QJsonObject answer = co_await ticket.step(decisionsCall);
            Waiting waiting = waitingOf(controller(), answer);
            // A partial answer never lowers the badge.
            if (badge.newest() && (!waiting.failed || controller().waitingCount() < waiting.total))
                controller().setWaitingCount(waiting.total);
            // Most polls bring what is shown already: the page stays as it stands.
            if (_decisions == answer)
                co_return;
            _decisions = answer;
            _waiting = std::move(waiting);
            _failed = false;
            _redraw();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // After a success the last good list stays; the next poll tries again.
            if (!_decisions) {
                _failed = true;
                _redraw();
            }
        }
    });
}

QString TodayScreen::boardFor(const Rights& rights) {
    static const QSet<QString> operations{u"delivery.assign"_s, u"device.manage"_s, u"stoplist.manage"_s,
                                          u"order.cancel"_s};
    if (rights.permissions.intersects(operations))
        return u"OPERATIONS"_s;
    if (actsIn(rights, u"money"_s) || actsIn(rights, u"stock"_s))
        return u"RESOURCES"_s;
    return u"OWNER"_s;
}

QCoro::Task<void> TodayScreen::_loadKpis() {
    return calls().runAwaited(kFigures, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!controller().permissions().contains(u"control.view"_s))
            co_return;
        const ViewPlace& place = controller().place();
        try {
            auto boardCall = ControlApi(controller())
                                 .controlDashboard(boardFor(Rights::of(controller())),
                                                   {.cityId = place.cityId, .restaurantId = place.restaurantId});
            const QJsonObject board = co_await ticket.step(boardCall);
            QList<QJsonObject> kpis;
            for (const QJsonValue& kpi : board.value(u"kpis"_s).toArray()) {
                if (kpis.size() == 4)
                    break;
                if (kpi.isObject())
                    kpis << kpi.toObject();
            }
            _kpis = kpis;
            _redraw();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The figures shown stay.
        }
    });
}

QCoro::Task<void> TodayScreen::_loadAccountant() {
    return calls().runAwaited(kAccountant, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!FinanceApi(controller()).canSeeAccountantDay())
            co_return;
        try {
            auto dayCall = FinanceApi(controller()).accountantDay();
            const QJsonObject day = co_await ticket.step(dayCall);
            _accountantDay = day;
            if (_accountant)
                _accountant->deleteLater();
            _accountant = new AccountantDayBlock(
                controller(), day, [this](const QString& place) { _openPlace(place); },
                [page = QPointer(this)]() -> QCoro::Task<void> {
                    if (page)
                        return page->_loadAccountant();
                    return []() -> QCoro::Task<void> { co_return; }();
                },
                this);
            _accountant->setObjectName(u"today.accountant"_s);
            _accountant->hide();
            _redraw();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The block stays as it was.
        }
    });
}

QCoro::Task<void> TodayScreen::reloadInLanguage() {
    return calls().runAwaited(kPull, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto decisionsCall = _load();
        co_await ticket.step(decisionsCall);
        auto figuresCall = _loadKpis();
        co_await ticket.step(figuresCall);
        auto accountantCall = _loadAccountant();
        co_await ticket.step(accountantCall);
    });
}

void TodayScreen::_pull() {
    spawn(reloadInLanguage(), u"today"_s);
}

// ---- Opening

void TodayScreen::_openPlace(const QString& place) {
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(place);
}

void TodayScreen::_openDocument(const QString& id, const QString& type, const QString& number) {
    controller().recent().document(id, type, number);
    calls().run(u"document"_s, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pageCall = openFullPage(this, u"document"_s,
                                     [c, id](QWidget* holder) -> QWidget* { return new DocumentScreen(*c, id, holder); });
        co_await ticket.step(pageCall);
        // A document posted there leaves the blocks.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void TodayScreen::_openWaiting(const WaitingItem& item) {
    if (item.place == u"problems"_s) {
        const QString title = item.title(Strings::of(this));
        calls().run(u"problem"_s, [this, id = item.id, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto windowCall = openWindow(this, problemWindow(controller(), id, title));
            co_await ticket.step(windowCall);
            auto reloadCall = _load();
            co_await ticket.step(reloadCall);
        });
        return;
    }
    if (item.focus)
        controller().focusRequest = QPair<QString, QString>(item.focus->kind, item.focus->id);
    _openPlace(item.place);
}

void TodayScreen::_act(const WaitingItem& item) {
    const QString key = u"act-"_s + item.place + u'-' + item.id;
    if (calls().busy(key))
        return;
    if (item.approval) {
        calls().run(key, [this, approval = *item.approval](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const ApprovalsLoader loader(this, controller(), [this] { spawn(_load(), u"today"_s); });
            auto approveCall = loader.approveItem(ticket, approval);
            co_await ticket.step(approveCall);
        });
        return;
    }
    if (!item.action) {
        _openWaiting(item);
        return;
    }
    calls().run(key, [this, action = item.action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actionCall = guard(this, action);
        const std::optional<QJsonObject> done = co_await ticket.step(actionCall);
        if (!done)
            co_return;
        showInfo(this, Strings::of(this).waitingDone());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Drawing

QString TodayScreen::_docTitle(const Strings& s, const QJsonObject& document) {
    const QString type = textOf(document, u"type"_s);
    const QString number = textOf(document, u"docNo"_s);
    QStringList parts{s.docs().kind(type).value_or(s.stock().documentType(type)),
                      s.goods().docNo(type, number.isEmpty() ? std::nullopt : std::optional(number))};
    parts.removeAll(QString());
    return parts.join(u' ');
}

QString TodayScreen::_docNote(const Strings& s, const QJsonObject& document, bool author) {
    QStringList parts;
    if (const QString supplier = textOf(document, u"supplierName"_s); !supplier.isEmpty())
        parts << supplier;
    if (const QString amount = textOf(document, u"totalAmount"_s); !amount.isEmpty())
        parts << moneyWhole(amount, &s.finance());
    if (const QString by = textOf(document, u"createdByName"_s); author && !by.isEmpty())
        parts << s.todayDraftedBy(by);
    return parts.join(u" · "_s);
}

int TodayScreen::columnsFor(int width, double textScale) {
    if (width >= 880)
        return 4;
    if ((width - kGap) / 2.0 >= 150 * textScale)
        return 2;
    return 1;
}

bool TodayScreen::_wantsSideBySide() const {
    return window() && window()->width() >= kSideBySideWindow;
}

QWidget* TodayScreen::_block(const QString& key, const QString& title, int count, const QString& note,
                             QWidget* inside, bool padded) {
    const TabroTheme& th = theme();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, padded ? 16 : 4);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(16, 14, 16, note.isEmpty() ? 10 : 2);
    head->setSpacing(8);
    head->addWidget(tabroPlainLabel(title, 16, 600, th.neutrals.text, u"todayBlockTitle"_s));
    if (count > 0) {
        QLabel* counted = tabroPlainLabel(QString::number(count), 16, 400, th.neutrals.muted, u"todayBlockCount"_s);
        counted->setWordWrap(false);
        head->addWidget(counted);
    }
    head->addStretch(1);
    column->addLayout(head);
    if (!note.isEmpty()) {
        QLabel* line = tabroPlainLabel(note, 13, 400, th.neutrals.muted, u"todayBlockNote"_s);
        line->setContentsMargins(16, 0, 16, 10);
        column->addWidget(line);
    }
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(padded ? 16 : 0, 0, padded ? 16 : 0, 0);
    inner->setSpacing(0);
    inner->addWidget(inside);
    column->addLayout(inner);
    auto* card = new TabroCard({.child = body, .padding = QMargins()});
    card->setObjectName(key);
    return card;
}

TodayRowValues TodayScreen::_answerRow(const WaitingItem& item) {
    const Strings& s = Strings::of(this);
    std::optional<QString> warning;
    bool mayAct = true;
    if (item.approval) {
        if (item.approval->obstacle)
            warning = (*item.approval->obstacle)(s.finance());
        const ApprovalsLoader loader(this, controller(), {});
        mayAct = loader.canApproveItem(*item.approval) && !warning;
    }
    const QString suffix = item.place + u'-' + item.id;
    std::optional<TabroCellPart> button;
    if (item.actionLabel) {
        const QString label = (*item.actionLabel)(s);
        button = TabroCellPart{.key = u"waitingAct-"_s + suffix, .kind = TabroPartKind::button, .text = label};
        // One request per press: the button rests while its decision runs.
        if (mayAct && !calls().busy(u"act-"_s + suffix))
            button->onPress = [this, item] { _act(item); };
    }
    return {.key = u"waiting-"_s + suffix,
            .kind = s.waitingKind(item.place),
            .title = item.title(s),
            .note = warning.value_or(item.subtitle(s)),
            .warning = bool(warning),
            .part = button,
            .onTap = [this, item] { _openWaiting(item); }};
}

QList<TodayRowValues> TodayScreen::_answerRows() {
    const Strings& s = Strings::of(this);
    QList<TodayRowValues> rows;
    QHash<QString, int> shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(kAnswerRows, _waiting->items.size()); ++i) {
        const WaitingItem& item = _waiting->items[i];
        rows << _answerRow(item);
        ++shown[item.place];
    }
    // Items cut off by the row cap always get a link.
    const PageScope* scope = PageScope::maybeOf(this);
    if (!scope)
        return rows;
    for (const auto& [place, count] : _waiting->counts) {
        if (!scope->data().visibleSections.contains(place))
            continue;
        QString label;
        const int onScreen = shown.value(place);
        if (count > onScreen)
            label = s.waitingMore(count - onScreen);
        else if ((place == u"till-approvals"_s || place == u"approvals"_s) && count > 0)
            label = s.todayWholeList(s.sectionTitle(place));
        if (label.isEmpty())
            continue;
        rows << TodayRowValues{.key = u"today.more-"_s + place,
                               .part = TabroCellPart{.key = u"today.more-"_s + place,
                                                     .kind = TabroPartKind::link,
                                                     .text = label,
                                                     .onPress = [this, place] { _openPlace(place); }},
                               .link = true};
    }
    return rows;
}

void TodayScreen::_redraw() {
    const Strings& s = Strings::of(this);
    const TabroTheme& th = theme();
    int scrolled = 0;
    if (auto* before = qobject_cast<QScrollArea*>(_content))
        scrolled = before->verticalScrollBar()->value();
    if (_accountant) {
        _accountant->hide();
        _accountant->setParent(this);
    }
    dropLater(_content);
    _answers = nullptr;
    _sideBySide = false;

    if (!_decisions) {
        auto* holder = new QWidget;
        auto* centre = new QVBoxLayout(holder);
        if (_failed) {
            auto* error = new TabroLoadError({.message = s.waitingNotLoaded(),
                                              .onRetry = [this] { spawn(_load(), u"today"_s); },
                                              .retryKey = u"todayRetryButton"_s});
            error->setObjectName(u"todayRetry"_s);
            centre->addStretch(1);
            centre->addWidget(error, 0, Qt::AlignCenter);
            centre->addStretch(1);
        } else {
            holder->setObjectName(u"todayLoading"_s);
            centre->addStretch(1);
            centre->addWidget(new TabroSpinner(36), 0, Qt::AlignCenter);
            centre->addStretch(1);
        }
        _content = holder;
        _root->addWidget(_content, 1);
        return;
    }

    const PageScope* scope = PageScope::maybeOf(this);
    const QSet<QString> visible = scope ? scope->data().visibleSections : QSet<QString>();
    const QMargins padding = pagePadding(this);
    // The room of a block's inside: the page less its padding, the scroll bar and a card's own.
    // The page less a scroll bar, shown or not: the tiles never wrap when one comes.
    const int room = width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int pageWidth = std::max(0, room - padding.left() - padding.right());
    const int tilesWidth = std::max(0, pageWidth - 32);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(padding);
    column->setSpacing(16);

    if (!scope || scope->data().wide)
        column->addWidget(tabroPlainLabel(s.todayNote(), 14, 400, th.neutrals.muted, u"todayNote"_s));
    if (_waiting->failed) {
        column->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                           .title = s.waitingPartlyTitle(),
                                           .text = s.waitingPartlyText(),
                                           .key = u"waitingPartly"_s}));
    }

    // Quick actions and figures share the column rule.
    const int columns = columnsFor(tilesWidth + 32, TabroTextScale::factor());
    const int quickWidth = std::max(0, (pageWidth - kGap * (columns - 1)) / columns);
    const QList<QuickAction> quick = scope ? quickActionsOf(Rights::of(controller()), visible) : QList<QuickAction>();
    if (!quick.isEmpty()) {
        QList<QWidget*> tiles;
        for (const QuickAction& action : quick) {
            const QString place = action.page ? QString(action.section + u'/' + *action.page) : action.section;
            tiles << new QuickTile(action, s.quickAction(action.id), quickWidth, [this, place] { _openPlace(place); });
        }
        QWidget* row = tilesRow(tiles);
        row->setObjectName(u"today.quick"_s);
        column->addWidget(row);
    }
    const bool figures = _kpis && !_kpis->isEmpty();
    if (figures) {
        const int figureColumns = columnsFor(tilesWidth, TabroTextScale::factor());
        const double tileWidth = std::max(0, (tilesWidth - kGap * (figureColumns - 1)) / figureColumns);
        QList<QWidget*> tiles;
        for (const QJsonObject& kpi : std::as_const(*_kpis))
            tiles << new KpiTile({.kpi = kpi, .controller = &controller(), .compact = true, .width = tileWidth});
        column->addWidget(_block(u"today.numbers"_s, s.todayNumbers(), 0, {}, tilesRow(tiles), true));
    }

    // Main group.
    QList<QWidget*> main;
    if (_accountant)
        main << _accountant.data();
    const QList<QJsonObject> drafts = _docs(*_decisions, u"stockDrafts"_s);
    if (!drafts.isEmpty()) {
        QList<TodayRowValues> rows;
        for (const QJsonObject& doc : drafts) {
            const QString id = textOf(doc, u"id"_s);
            const QString type = textOf(doc, u"type"_s);
            const QString number = textOf(doc, u"docNo"_s);
            const std::function<void()> open =
                id.isEmpty() ? std::function<void()>() : [this, id, type, number] { _openDocument(id, type, number); };
            rows << TodayRowValues{.key = u"today.toPost-"_s + id,
                                   .title = _docTitle(s, doc),
                                   .note = _docNote(s, doc),
                                   .part = TabroCellPart{.key = u"today.toPostOpen-"_s + id,
                                                         .kind = TabroPartKind::button,
                                                         .text = s.todayPost(),
                                                         .onPress = open},
                                   .onTap = open};
        }
        main << _block(u"today.toPost"_s, s.todayToPost(), _count(*_decisions, u"stockDrafts"_s), {},
                       new TodayRows(u"today.toPostRows"_s, rows), false);
    }
    if (!_waiting->items.isEmpty()) {
        _answers = new TodayRows(u"today.answerRows"_s, _answerRows());
        const int count = _waiting->total - _count(*_decisions, u"stockDrafts"_s);
        main << _block(u"today.answer"_s, s.todayAnswer(), count, {}, _answers, false);
    }

    // Side group.
    QList<QWidget*> side;
    const QList<QJsonObject> sent = _docs(*_decisions, u"sent"_s);
    if (!sent.isEmpty()) {
        QList<TodayRowValues> rows;
        for (const QJsonObject& doc : sent) {
            const QString id = textOf(doc, u"id"_s);
            const QString type = textOf(doc, u"type"_s);
            const QString number = textOf(doc, u"docNo"_s);
            rows << TodayRowValues{.key = u"today.sent-"_s + id,
                                   .title = _docTitle(s, doc),
                                   .note = _docNote(s, doc, false),
                                   .onTap = id.isEmpty() ? std::function<void()>()
                                                         : [this, id, type, number] { _openDocument(id, type, number); }};
        }
        side << _block(u"today.sent"_s, s.todaySent(), _count(*_decisions, u"sent"_s), s.todaySentNote(),
                       new TodayRows(u"today.sentRows"_s, rows), false);
    }
    if (scope) {
        QList<TodayRowValues> rows;
        for (const RecentEntry& place : controller().recent().entries()) {
            if (!visible.contains(movedPlace(place.section, place.page).section))
                continue;
            rows << TodayRowValues{
                .key = u"today.recent-"_s + QString::number(rows.size()),
                .title = recentPlaceLabel(s, place),
                .onTap = [this, place] {
                    if (place.documentId) {
                        _openDocument(*place.documentId, place.type.value_or(QString()),
                                      place.number.value_or(QString()));
                        return;
                    }
                    if (place.focus && place.focusId)
                        controller().focusRequest = QPair<QString, QString>(*place.focus, *place.focusId);
                    _openPlace(place.page ? QString(place.section + u'/' + *place.page) : place.section);
                }};
        }
        if (!rows.isEmpty())
            side << _block(u"today.recent"_s, s.todayRecent(), 0, {}, new TodayRows(u"today.recentRows"_s, rows),
                           false);
    }

    if (main.isEmpty() && side.isEmpty() && !figures) {
        auto* empty = new TabroEmpty({.icon = TabroIcon::named(u"today"),
                                      .title = s.todayNothing(),
                                      .text = s.todayNothingHint()});
        empty->setObjectName(u"todayNothing"_s);
        // The state block centres itself in the room it gets.
        column->addWidget(empty, 1);
    } else if (!main.isEmpty() && !side.isEmpty() && _wantsSideBySide()) {
        _sideBySide = true;
        auto* groups = new QHBoxLayout;
        groups->setSpacing(16);
        auto* mainColumn = new QVBoxLayout;
        mainColumn->setSpacing(16);
        for (QWidget* part : main)
            mainColumn->addWidget(part);
        mainColumn->addStretch(1);
        auto* sideHolder = new QWidget;
        sideHolder->setObjectName(u"today.side"_s);
        sideHolder->setFixedWidth(kSideWidth);
        auto* sideColumn = new QVBoxLayout(sideHolder);
        sideColumn->setContentsMargins(0, 0, 0, 0);
        sideColumn->setSpacing(16);
        for (QWidget* part : side)
            sideColumn->addWidget(part);
        sideColumn->addStretch(1);
        groups->addLayout(mainColumn, 1);
        groups->addWidget(sideHolder, 0, Qt::AlignTop);
        column->addLayout(groups);
    } else {
        for (QWidget* part : main)
            column->addWidget(part);
        for (QWidget* part : side)
            column->addWidget(part);
    }
    if (_accountant)
        _accountant->show();
    if (!body->findChild<TabroEmpty*>(u"todayNothing"_s))
        column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"todayList"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    _content = scroll;
    _root->addWidget(_content, 1);
    if (scrolled > 0)
        QTimer::singleShot(0, scroll, [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

void TodayScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        _relay();
}

void TodayScreen::_relay() {
    // The tiles' widths and the groups follow the width; one redraw per pass of the loop.
    if (!_decisions || _relayPending)
        return;
    _relayPending = true;
    QTimer::singleShot(0, this, [this] {
        _relayPending = false;
        _redraw();
    });
}

void TodayScreen::apply() {
    // One request per press: a row's button rests while its decision runs.
    if (_waiting && _answers)
        _answers->setRows(_answerRows());
}

bool TodayScreen::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        // The page scope above decides what may open; it is found once the page is placed.
        if (PageScope* scope = PageScope::maybeOf(this); scope && scope != _scope) {
            _scope = scope;
            connect(scope, &PageScope::changed, this, &TodayScreen::_redraw);
            if (_decisions)
                _redraw();
        }
    }
    return AppScreen::event(event);
}

// The shell's section "today", built afresh for every chosen branch.
[[maybe_unused]] const bool todaySection =
    AreaRegistry::addSection(u"today"_s, [](BusinessController& controller) -> QWidget* {
        return new TodayScreen(controller);
    });
