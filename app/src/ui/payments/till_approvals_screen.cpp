#include "ui/payments/till_approvals_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_changes.h"
#include "state/control/receipts_control_api.h"
#include "state/staff/staff_api.h"
#include "state/staff/staff_records.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/staff/shift_for_sheet.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/tabro_spinner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kClearPause = u"clearPause"_s;
constexpr int kColumn = 820;
constexpr int kRecentAnswers = 20;

// Percent, when given, else the amount (in whole tenge or with its fraction).
QString discountValue(const TillApprovalRequest::Payload& payload, bool whole) {
    if (payload.percent)
        return pct(*payload.percent);
    return whole ? moneyWhole(payload.amount) : money(payload.amount);
}

struct ApprovalLists {
    QList<TillApprovalRequest> pending;
    QList<TillApprovalRequest> answered;
};

QCoro::Task<ApprovalLists> fetchLists(BusinessController& c) {
    auto pendingCall = ReceiptsControlApi::approvalRequests(c, u"PENDING"_s);
    QList<TillApprovalRequest> pending = co_await std::move(pendingCall);
    auto allCall = ReceiptsControlApi::approvalRequests(c);
    QList<TillApprovalRequest> all = co_await std::move(allCall);
    QList<TillApprovalRequest> answered;
    for (TillApprovalRequest& request : all) {
        if (answered.size() == kRecentAnswers)
            break;
        if (request.status != u"PENDING")
            answered.append(std::move(request));
    }
    co_return ApprovalLists{.pending = std::move(pending), .answered = std::move(answered)};
}

// The branch's PIN state; none without a branch.
QCoro::Task<std::optional<ApprovalPins>> pinsOf(BusinessController& c, std::optional<QString> branchId) {
    if (!branchId)
        co_return std::nullopt;
    auto pinsCall = ReceiptsControlApi::approvalPins(c, *branchId);
    co_return co_await std::move(pinsCall);
}

} // namespace

// ---- Texts --------------------------------------------------------------------------------------

QString refundWhat(const TillApprovalRefund& refund, const DeliveryTexts& t) {
    const QString total = money(refund.total);
    const QList<TillApprovalRefund::Payment>& payments = refund.payments;
    QString what;
    if (payments.isEmpty()) {
        what = total;
    } else if (refund.channel == u"KASPI_TRANSFER") {
        what = t.refundViaKaspi(total);
    } else if (payments.size() == 1) {
        what = t.refundTo(total, payments.first().method);
    } else {
        QStringList parts;
        for (const TillApprovalRefund::Payment& payment : payments)
            parts << t.refundTo(money(payment.amount), payment.method);
        what = parts.join(t.andSeparator());
    }
    return t.refundWhat(what, refund.items);
}

QString approvalWhat(const TillApprovalRequest& request, const DeliveryTexts& t) {
    const QString& kind = request.kind;
    if (kind == u"DISCOUNT_OVER_PROMOTION") {
        if (request.payload.confirm)
            return t.discountNearPromotion();
        return t.discountOverPromotion(discountValue(request.payload, true));
    }
    if (kind == u"MANUAL_DISCOUNT")
        return t.manualDiscount(discountValue(request.payload, false));
    if (kind == u"SHIFT_CLOSE")
        return t.endShift();
    if (kind == u"SHIFT_OPEN")
        return t.phoneDeadOpen();
    if (kind == u"ORDER_CANCEL")
        return t.cancelCooking();
    if (kind == u"REFUND")
        return refundWhat(request.refund, t);
    if (kind == u"CASH_OPERATION" && request.cashOperation) {
        const TillApprovalMovement& operation = *request.cashOperation;
        return t.cashOperationWhat(operation.direction, money(operation.amount), operation.typeName);
    }
    if (kind == u"NO_REVENUE_PAYMENT" && request.noRevenue)
        return t.noRevenueWhat(money(request.noRevenue->amount), request.noRevenue->typeName);
    return t.tillCashOperation();
}

TabroStatus approvalTone(const QString& status) {
    if (status == u"APPROVED" || status == u"USED")
        return TabroStatus::success;
    if (status == u"REJECTED")
        return TabroStatus::problem;
    if (status == u"CANCELLED")
        return TabroStatus::neutral;
    return TabroStatus::attention;
}

// ---- The card -----------------------------------------------------------------------------------

TillApprovalCard::TillApprovalCard(QWidget* title, QWidget* badge, QWidget* parent)
    : QWidget(parent), _title(title), _badge(badge) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    _head = new QGridLayout;
    _head->setContentsMargins(0, 0, 0, 0);
    _head->setHorizontalSpacing(12);
    _head->setVerticalSpacing(6);
    column->addLayout(_head);
    place(false);
}

void TillApprovalCard::place(bool below) {
    if (_placed && below == _below)
        return;
    _placed = true;
    _below = below;
    _head->removeWidget(_title);
    _head->removeWidget(_badge);
    _head->addWidget(_title, 0, 0);
    if (below) {
        _head->addWidget(_badge, 1, 0, Qt::AlignLeft);
        _head->setColumnStretch(1, 0);
    } else {
        _head->addWidget(_badge, 0, 1, Qt::AlignRight | Qt::AlignTop);
    }
    _head->setColumnStretch(0, 1);
}

// ---- The answers ---------------------------------------------------------------------------------

TillAnswerRows::TillAnswerRows(QWidget* parent) : TabroShapeList(parent) {
    setObjectName(u"recentApprovals"_s);
}

void TillAnswerRows::setRows(QList<TillAnswerRow> rows) {
    _rows = std::move(rows);
    shapesChanged();
}

TabroRowShape TillAnswerRows::makeShape(int index) const {
    // The card's lines under the title, the last one of who asked and answered.
    const TillAnswerRow& row = _rows[index];
    TabroRowShape shape{.title = row.title, .subtitle = row.lines.join(u'\n'), .wrap = true};
    if (!row.badge.isEmpty())
        shape.chips.push_back({row.badge, row.tone});
    return shape;
}

// ---- The screen ---------------------------------------------------------------------------------

TillApprovalsScreen::TillApprovalsScreen(BusinessController& controller, QWidget* parent, int pollMs)
    : AppScreen(controller, parent) {
    setObjectName(u"tillApprovalsScreen"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _spinner = new TabroSpinner(36, this);
    _spinner->setObjectName(u"tillApprovalsLoading"_s);
    layout->addWidget(_spinner, 1, Qt::AlignCenter);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"tillApprovalsScroll"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    layout->addWidget(_scroll, 1);
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(pagePadding(this));
    auto* body = new QWidget(content);
    body->setMaximumWidth(kColumn);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(body, 1);
    row->addStretch(0);
    outer->addLayout(row);
    outer->addStretch(1);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    BoundTexts& texts = boundTexts(this);
    auto* headRow = new QHBoxLayout;
    headRow->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = themedLabel(QString(), 20, 600, textInk, u"awaitingAnswer"_s);
    texts.text(heading, &DeliveryTexts::awaitingAnswer);
    headRow->addWidget(heading, 1);
    // In place of the pull gesture: the button and F5 read the page again.
    auto* refresh = new TabroButton({.action = [this] { spawn(_load(), u"till approvals"_s); },
                                     .glyph = TabroIcon::named(u"refresh"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"refreshApprovals"_s},
                                    body);
    texts.text(refresh, &DeliveryTexts::refresh);
    headRow->addWidget(refresh, 0, Qt::AlignVCenter);
    column->addLayout(headRow);
    QLabel* intro = themedLabel(QString(), 14, 400, mutedInk, u"approvalsIntro"_s);
    texts.text(intro, &DeliveryTexts::approvalsIntro);
    column->addWidget(intro);
    _pinBox = new QWidget(body);
    auto* pinColumn = new QVBoxLayout(_pinBox);
    pinColumn->setContentsMargins(0, 0, 0, 0);
    pinColumn->setSpacing(8);
    column->addWidget(_pinBox);
    auto* emptyHolder = new QWidget(body);
    _emptyBox = new QVBoxLayout(emptyHolder);
    _emptyBox->setContentsMargins(0, 0, 0, 0);
    column->addWidget(emptyHolder);
    _list = new QWidget(body);
    _list->setObjectName(u"tillApprovals"_s);
    auto* listColumn = new QVBoxLayout(_list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(10);
    column->addWidget(_list);
    _recentHeading = themedLabel(QString(), 17, 600, textInk, u"recentAnswers"_s);
    texts.text(_recentHeading, &DeliveryTexts::recentAnswers);
    column->addWidget(_recentHeading);
    _answers = new TillAnswerRows;
    texts.bind(_answers, [this](const Strings& s) { _fillAnswers(s.delivery()); });
    _recent = new TabroCard({.child = _answers, .padding = QMargins(0, 0, 0, 0)}, body);
    column->addWidget(_recent);
    _scroll->setWidget(content);

    addRefreshKey(this, [this] {
        if (_pending)
            spawn(_load(), u"till approvals"_s);
    });

    _timer = new QTimer(this);
    _timer->setObjectName(u"tillApprovalsTimer"_s);
    _timer->setInterval(pollMs);
    connect(_timer, &QTimer::timeout, this, [this] { spawn(_load(true), u"till approvals"_s); });
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(true), u"till approvals"_s); });
    apply();
    // A request settled on the today screen leaves this list now.
    RecordChanges::listen(
        this, controller, {RecordKind::decision},
        [this](const RecordChange& change) { return change.id == u"till-approvals" && _pending; },
        [this] { spawn(_load(true), u"till approvals"_s); });
    spawn(_load(), u"till approvals"_s);
    _timer->start();
}

bool TillApprovalsScreen::_acting(const QString& id) const {
    return calls().busy(u"decide:"_s + id) || calls().busy(u"shift:"_s + id);
}

// On a narrow page each card's badge goes under its title.
void TillApprovalsScreen::widthChanged(WidthClass now) {
    for (TillApprovalCard* card : findChildren<TillApprovalCard*>())
        card->place(now == WidthClass::narrow);
}

void TillApprovalsScreen::apply() {
    _spinner->setVisible(!_pending);
    _scroll->setVisible(_pending.has_value());
    for (const auto& [id, button] : _buttons) {
        // A card whose decision or shift opening runs does nothing more: one tap, one request.
        const bool acting = _acting(id);
        button->setEnabled(!acting);
        button->face()->setEnabled(!acting);
    }
}

void TillApprovalsScreen::_rebuild() {
    _buttons.clear();
    tabroEmptyLayout(_list->layout());
    tabroEmptyLayout(_emptyBox);
    _empty = nullptr;
    const DeliveryTexts& t = Strings::of(this).delivery();
    if (_pending && _pending->isEmpty()) {
        auto* empty = new TabroNotice({.tone = TabroStatus::neutral,
                                       .title = t.noRequests(),
                                       .text = t.noRequestsText(),
                                       .icon = TabroIcon::named(u"check_circle"),
                                       .key = u"noApprovals"_s});
        boundTexts(this).bind(empty, [empty](const Strings& s) {
            empty->setTexts(s.delivery().noRequests(), s.delivery().noRequestsText());
        });
        _empty = empty;
        _emptyBox->addWidget(_empty);
    }
    if (_pending)
        for (const TillApprovalRequest& request : *_pending)
            _list->layout()->addWidget(_card(request));
    _fillAnswers(t);
    _list->setVisible(_pending && !_pending->isEmpty());
    _recentHeading->setVisible(!_answered.isEmpty());
    _recent->setVisible(!_answered.isEmpty());
    _rebuildPins();
    apply();
}

void TillApprovalsScreen::_fillAnswers(const DeliveryTexts& t) {
    QList<TillAnswerRow> rows;
    rows.reserve(_answered.size());
    for (const TillApprovalRequest& request : _answered) {
        rows.append({.id = request.id,
                     .title = approvalWhat(request, t),
                     .badge = t.approvalStatus(request.status),
                     .tone = approvalTone(request.status),
                     .lines = _lines(request, t)});
    }
    _answers->setRows(std::move(rows));
    // The rows' heights for the width changed: the layouts above drop the heights they kept.
    for (QWidget* w = _answers; w && w != _scroll; w = w->parentWidget()) {
        if (QLayout* layout = w->layout())
            layout->invalidate();
        w->updateGeometry();
    }
}

QStringList TillApprovalsScreen::_lines(const TillApprovalRequest& request, const DeliveryTexts& t) {
    QStringList lines;
    QStringList place;
    if (!request.restaurantName.isEmpty())
        place << request.restaurantName;
    if (request.orderNumber)
        place << t.orderNo(*request.orderNumber);
    if (request.orderTotal)
        place << moneyWhole(request.orderTotal);
    if (!place.isEmpty())
        lines << place.join(u" · "_s);
    if (!request.cancelReason.isEmpty())
        lines << t.cancelReasonLine(request.cancelReason);
    if (request.kind != u"SHIFT_OPEN")
        lines << t.requestReasonLabel(request.kind) + u": "_s + request.reason;
    QStringList who{t.requestedBy(request.requestedByName,
                                  request.createdAt ? dmyHm(QVariant(*request.createdAt)) : QString())};
    if (!request.decidedByName.isEmpty())
        who << t.answeredBy(request.decidedByName);
    if (!request.decisionComment.isEmpty())
        who << u"«"_s + request.decisionComment + u"»"_s;
    lines << who.join(u" · "_s);
    return lines;
}

QWidget* TillApprovalsScreen::_card(const TillApprovalRequest& request) {
    BoundTexts& texts = boundTexts(this);
    const QString& id = request.id;
    const QString& kind = request.kind;
    const QString& status = request.status;

    // Names and reasons come from the tills: the labels are plain text; their inks follow the
    // theme, so a new theme keeps the cards.
    QLabel* title = themedLabel(QString(), 15, 600, textInk, u"approvalTitle"_s);
    texts.text(title, [request](const Strings& s) { return approvalWhat(request, s.delivery()); });
    auto* badge = new StatusBadge(approvalTone(status), QString());
    badge->setObjectName(u"approvalStatus"_s);
    texts.text(badge->label(), [status](const Strings& s) { return s.delivery().approvalStatus(status); });
    auto* inner = new TillApprovalCard(title, badge);
    inner->place(widthClass() == WidthClass::narrow);
    auto* column = qobject_cast<QVBoxLayout*>(inner->layout());
    // How many lines a request has does not depend on the language.
    const qsizetype count = _lines(request, Strings::of(this).delivery()).size();
    for (qsizetype i = 0; i < count; ++i) {
        const bool grey = i == count - 1;
        QLabel* line = themedLabel(QString(), grey ? 13 : 14, 400, grey ? mutedInk : textInk,
                                   grey ? u"approvalWho"_s : u"approvalLine"_s);
        texts.text(line, [request, i](const Strings& s) { return _lines(request, s.delivery()).value(i); });
        column->addWidget(line);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    const auto add = [&](const QString& key, QString (DeliveryTexts::*label)() const, TabroButtonKind buttonKind,
                         std::function<void()> action) {
        auto* button =
            new TabroButton({.action = std::move(action), .kind = buttonKind, .compact = true, .key = key});
        texts.text(button, label);
        buttons->addWidget(button);
        _buttons.append({id, button});
    };
    add(u"reject-"_s + id, &DeliveryTexts::refuseButton, TabroButtonKind::secondary,
        [this, request] { spawn(_decide(request, false), u"till refusal"_s); });
    if (kind == u"SHIFT_OPEN") {
        if (StaffApi::canOpenShiftsFor(controller()))
            add(u"openShift-"_s + id, &DeliveryTexts::openShiftButton, TabroButtonKind::row,
                [this, request] { spawn(_openShift(request), u"till shift opening"_s); });
    } else {
        add(u"approve-"_s + id, &DeliveryTexts::confirmButton, TabroButtonKind::row,
            [this, request] { spawn(_decide(request, true), u"till approval"_s); });
    }
    column->addLayout(buttons);
    auto* card = new TabroCard({.child = inner});
    card->setObjectName(u"approval-"_s + id);
    return card;
}

void TillApprovalsScreen::_rebuildPins() {
    tabroEmptyLayout(_pinBox->layout());
    _pinBox->setVisible(false);
    if (!_pins)
        return;
    BoundTexts& texts = boundTexts(this);
    const DeliveryTexts& t = Strings::of(this).delivery();
    const QStringList without = _pins->withoutPin;
    const auto withoutTitle = [without](const DeliveryTexts& t) -> QString {
        return t.withoutApprovalPin() + u": "_s + without.join(u", "_s);
    };
    if (!without.isEmpty()) {
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = withoutTitle(t),
                                        .text = t.withoutApprovalPinText(),
                                        .icon = TabroIcon::named(u"pin"),
                                        .key = u"withoutApprovalPin"_s});
        texts.bind(notice, [notice, withoutTitle](const Strings& s) {
            notice->setTexts(withoutTitle(s.delivery()), s.delivery().withoutApprovalPinText());
        });
        _pinBox->layout()->addWidget(notice);
    }
    // The seconds left as minutes, any part of a minute counting whole.
    const auto paused = [pins = *_pins](const DeliveryTexts& t) {
        const auto left = [&t](qint64 seconds) { return t.pausedFor(int((seconds + 59) / 60)); };
        QStringList lines;
        if (pins.branchPauseSeconds > 0)
            lines << t.wholeBranch() + u": "_s + left(pins.branchPauseSeconds);
        for (const ApprovalPins::Paused& cashier : pins.pausedCashiers)
            lines << cashier.name + u": "_s + left(std::max<qint64>(0, cashier.seconds));
        return lines.join(u'\n');
    };
    if (!paused(t).isEmpty()) {
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = t.pinPaused(),
                                        .text = paused(t),
                                        .icon = TabroIcon::named(u"timer"),
                                        .key = u"pinPaused"_s});
        texts.bind(notice, [notice, paused](const Strings& s) { notice->setTexts(s.delivery().pinPaused(), paused(s.delivery())); });
        _pinBox->layout()->addWidget(notice);
        auto* clear = new TabroButton({.action = [this] { spawn(_clearPause(), u"clear pin pause"_s); },
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"clearPinPause"_s});
        texts.text(clear, &DeliveryTexts::clearPause);
        qobject_cast<QVBoxLayout*>(_pinBox->layout())->addWidget(clear, 0, Qt::AlignLeft);
    }
    _pinBox->setVisible(_pinBox->layout()->count() > 0);
}

QCoro::Task<void> TillApprovalsScreen::_load(bool quiet) {
    // The newest load wins: an older one that ends later never brings back what was decided since.
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const std::optional<Branch> branch = c->currentBranch();
        const std::optional<QString> branchId = branch ? std::optional(branch->id) : std::nullopt;
        // The PIN state is asked for beside the lists, not after them; a failed read of it keeps
        // the notices of the last state read, and says nothing.
        auto listsCall = loadGuarded(
            this, [c] { return fetchLists(*c); }, quiet);
        auto pinsCall = loadGuarded(
            this, [c, branchId] { return pinsOf(*c, branchId); }, true);
        const std::optional<ApprovalLists> lists = co_await ticket.step(listsCall);
        if (!lists)
            co_return;
        const bool changed = !_pending || *_pending != lists->pending || _answered != lists->answered;
        _pending = lists->pending;
        _answered = lists->answered;
        if (changed)
            _rebuild();
        const std::optional<std::optional<ApprovalPins>> pins = co_await ticket.step(pinsCall);
        if (!pins || !*pins || (_pins && *_pins == **pins))
            co_return;
        _pins = **pins;
        _rebuildPins();
    });
}

QCoro::Task<void> TillApprovalsScreen::_decide(TillApprovalRequest request, bool approve) {
    const QString id = request.id;
    return calls().runAwaited(u"decide:"_s + id,
                              [this, request, id, approve](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  std::optional<QString> comment;
                                  if (!approve) {
                                      const DeliveryTexts& t = Strings::of(this).delivery();
                                      auto askCall = askReason(this, ReasonAsk{.title = t.whyRefuse(),
                                                                               .hint = t.reasonHint(),
                                                                               .note = t.employeeSees()});
                                      const std::optional<QString> reason = co_await ticket.step(askCall);
                                      if (!reason)
                                          co_return;
                                      comment = *reason;
                                  }
                                  BusinessController* c = &controller();
                                  auto decideCall = guard(this, [c, id, approve, comment] {
                                      return ReceiptsControlApi::decideApproval(*c, id, approve, comment);
                                  });
                                  if (!co_await ticket.step(decideCall))
                                      co_return;
                                  RecordChanges::of(controller()).announce(RecordKind::decision, u"till-approvals"_s, this);
                                  const DeliveryTexts& t = Strings::of(this).delivery();
                                  if (!approve)
                                      showInfo(this, t.refused());
                                  else if (request.kind == u"SHIFT_CLOSE")
                                      showInfo(this, t.approvedShift());
                                  else
                                      showInfo(this, t.approvedTill());
                                  auto loadCall = _load();
                                  co_await ticket.step(loadCall);
                              });
}

QCoro::Task<void> TillApprovalsScreen::_openShift(TillApprovalRequest request) {
    const QString id = request.id;
    return calls().runAwaited(
        u"shift:"_s + id, [this, request, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const QString employeeId = request.payload.employeeId;
            std::optional<QString> restaurantId;
            if (!request.payload.restaurantId.isEmpty())
                restaurantId = request.payload.restaurantId;
            BusinessController* c = &controller();
            auto optionsCall = guard(this, [c, employeeId, restaurantId] {
                return StaffApi(*c).shiftChoices(employeeId, restaurantId);
            });
            const std::optional<ShiftOptions> options = co_await ticket.step(optionsCall);
            if (!options)
                co_return;
            const QList<ShiftRole>& roles = options->roles;
            const QList<ShiftLine> lines = roles.size() == 1 ? roles.first().lines : QList<ShiftLine>();
            std::optional<TimesheetShift> opened;
            if (roles.size() != 1 || lines.size() > 1) {
                // The user picks the role and the stations.
                auto sheetCall =
                    openShiftForSheet(this, *c, employeeId, request.requestedByName, id, restaurantId);
                opened = co_await ticket.step(sheetCall);
            } else {
                std::optional<QList<std::optional<QString>>> stations;
                if (!lines.isEmpty())
                    stations = QList<std::optional<QString>>{lines.first().stationId};
                const ShiftOpening opening{.employeeId = employeeId,
                                           .roleId = roles.first().id,
                                           .reason = u"PHONE_DEAD"_s,
                                           .branchId = restaurantId,
                                           .stationIds = stations,
                                           .approvalRequestId = id};
                auto openCall = guard(this, [c, opening] { return StaffApi(*c).openShiftFor(opening); });
                opened = co_await ticket.step(openCall);
            }
            if (!opened)
                co_return;
            RecordChanges::of(controller()).announce(RecordKind::decision, u"till-approvals"_s, this);
            showInfo(this, Strings::of(this).delivery().approvedShiftOpen());
            auto loadCall = _load();
            co_await ticket.step(loadCall);
        });
}

QCoro::Task<void> TillApprovalsScreen::_clearPause() {
    return calls().runAwaited(kClearPause, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const std::optional<Branch> branch = c->currentBranch();
        const QString branchId = branch ? branch->id : QString();
        auto clearCall =
            guard(this, [c, branchId] { return ReceiptsControlApi::clearApprovalPinPause(*c, branchId); });
        std::optional<ApprovalPins> pins = co_await ticket.step(clearCall);
        if (!pins)
            co_return;
        _pins = std::move(*pins);
        _rebuildPins();
        showInfo(this, Strings::of(this).delivery().pauseCleared());
    });
}

#include "moc_till_approvals_screen.cpp"
