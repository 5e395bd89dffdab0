#include "ui/stock/inventory_session_screen.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/docs.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/answers.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/form_dialog.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/form_choices.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList kVarianceCodes{
    u"UNPOSTED_RECEIPT"_s, u"UNPOSTED_WRITEOFF"_s, u"TRANSFER_MISMATCH"_s, u"UNIT_CONVERSION"_s,
    u"RECIPE_NORM"_s,      u"YIELD_VARIANCE"_s,    u"COUNT_ERROR"_s,       u"UNKNOWN"_s};
constexpr int kReasonLimit = 500;
constexpr int kInlineRowFrom = 520;

std::optional<QString> textOf(const QJsonObject& map, const QString& key) {
    const QJsonValue value = map.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return std::nullopt;
}

bool nonZero(const QString& decimal) {
    for (const QChar ch : decimal)
        if (ch >= u'1' && ch <= u'9')
            return true;
    return false;
}

QLabel* plainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = tabroMakeLabel(parent, text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The chosen attempt: the final one when named, else the last.
QJsonObject chosenAttempt(const QJsonObject& line) {
    const QList<QJsonObject> attempts = objectsIn(line.value(u"attempts"_s));
    if (attempts.isEmpty())
        return {};
    const QString finalId = line.value(u"finalAttemptId"_s).toString();
    for (const QJsonObject& attempt : attempts)
        if (!finalId.isEmpty() && attempt.value(u"id"_s).toString() == finalId)
            return attempt;
    return attempts.last();
}

// The quantity texts of qtyParts, the second in brackets.
QString qtyWithSecond(const StockTexts& t, const std::optional<QString>& qty, const QString& unit) {
    return qtyText(t, qty, unit);
}

// True when the count was kept on this machine instead of sent.
QCoro::Task<bool> sendCount(BusinessController* c, QString countId, QString operationId, QString itemId,
                            QString qty, QString unit, std::optional<QString> reason) {
    bool kept = false;
    try {
        auto countCall = StockApi(*c).countInventoryLine(countId, operationId, itemId, qty, unit, reason);
        co_await std::move(countCall);
    } catch (const PressKept&) {
        kept = true;
    }
    co_return kept;
}

struct FinalChoice {
    QString attemptId;
    std::optional<QString> code;
    QString reason;
    std::optional<QJsonObject> answer;
};

QCoro::Task<void> sendFinal(BusinessController* c, QString countId, QString lineId,
                            std::shared_ptr<FinalChoice> state) {
    auto finalCall = StockApi(*c).chooseInventoryFinal(countId, lineId, state->attemptId,
                                                       state->reason.trimmed(), state->code);
    state->answer = co_await std::move(finalCall);
}

struct CountEntry {
    QString qty;
    QString reason;
    QString unit;
    bool kept = false;
};

QCoro::Task<void> sendEntry(BusinessController* c, QString countId, QString operationId, QString itemId,
                            std::shared_ptr<CountEntry> state, bool recount) {
    const QString reason = state->reason.trimmed();
    auto countCall =
        sendCount(c, countId, operationId, itemId, qtyOrNull(state->qty, true).value_or(QString()),
                  state->unit, recount && !reason.isEmpty() ? std::optional<QString>(reason) : std::nullopt);
    state->kept = co_await std::move(countCall);
}

struct ReviewOutcome {
    std::optional<QJsonObject> count;
    // The server's uncounted positions, when the review was held back for them.
    std::optional<QList<QJsonObject>> uncounted;
};

QCoro::Task<ReviewOutcome> reviewStep(BusinessController* c, QString countId, bool anyCounted) {
    std::optional<QList<QJsonObject>> uncounted;
    try {
        auto reviewCall = StockApi(*c).inventoryStep(countId, u"review"_s);
        QJsonObject count = co_await std::move(reviewCall);
        co_return ReviewOutcome{.count = std::move(count)};
    } catch (const ApiException& refusal) {
        const QJsonValue lines = refusal.details.value(u"lines"_s);
        if (refusal.rule() != u"UNCOUNTED_LINES"_s || !lines.isArray() || !anyCounted)
            throw;
        uncounted = objectsIn(lines);
    }
    co_return ReviewOutcome{.uncounted = std::move(uncounted)};
}

// A dialog's body under its key: the kit's dialog frame with the given parts.
QWidget* dialogBody(const QString& key, TabroDialogFrameParams params) {
    auto* body = new QWidget;
    body->setObjectName(key);
    auto* frame = new TabroDialogFrame(std::move(params), body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return body;
}

// A yes/no dialog: true only when confirmed.
QCoro::Task<bool> confirmStep(QWidget* context, QString title, QString text, QString confirmLabel) {
    TabroRoute* route = showTabroDialog(
        context,
        [&](TabroRoute* opened) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(plainLabel(content, text));
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            auto* back = new QPushButton(TabroStrings::of(context).back(), footer);
            back->setObjectName(u"confirmBack"_s);
            back->setProperty("kind", u"text"_s);
            QObject::connect(back, &QPushButton::clicked, footer, [opened] { opened->pop(false); });
            row->addWidget(back);
            row->addWidget(new TabroButton(
                {.label = confirmLabel, .action = [opened] { opened->pop(true); }, .key = u"confirmStep"_s},
                footer));
            return dialogBody(u"confirmDialog"_s,
                              {.title = title, .content = content, .footer = footer, .onClose = [opened] {
                                   opened->pop(false);
                               }});
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    co_return answer && answer->toBool();
}

} // namespace

// ---- One position ---------------------------------------------------------------------------

class CountLineRow : public TabroControl {
public:
    CountLineRow(InventorySessionScreen* screen, const QString& lineId) : _screen(screen) {
        setObjectName(u"countRow-"_s + lineId);
        _column = new QVBoxLayout(this);
        _column->setContentsMargins(0, 8, 0, 0);
        _column->setSpacing(4);
        // The name; the other lines are made when they first have something to say.
        part(0);
        _keptBox = new QWidget(this);
        _keptLayout = new QVBoxLayout(_keptBox);
        _keptLayout->setContentsMargins(0, 0, 0, 0);
        _column->addWidget(_keptBox);
        _inlineSlot = new QVBoxLayout;
        _column->addLayout(_inlineSlot);
        _actionsSlot = new QHBoxLayout;
        _actionsSlot->setSpacing(8);
        _actionsSlot->addStretch(1);
        _column->addLayout(_actionsSlot);
        _divider = new QWidget(this);
        _divider->setFixedHeight(1);
        _divider->setAutoFillBackground(true);
        _column->addWidget(_divider);
        restyle();
    }

    void update(const QJsonObject& count, const QJsonObject& line, const QList<StockPress>& kept);
    QLineEdit* inlineField() const { return _field; }

protected:
    void restyle() override {
        for (int i = 0; i < kParts; ++i)
            if (_parts[i])
                stylepart(i);
        QPalette palette = _divider->palette();
        palette.setColor(QPalette::Window, theme().neutrals.divider);
        _divider->setPalette(palette);
    }
    void resizeEvent(QResizeEvent* event) override {
        TabroControl::resizeEvent(event);
        arrangeInline();
    }

private:
    // The lines of the row in their order: name, state, facts, difference, notes, recount.
    static constexpr int kParts = 6;
    QLabel* part(int i) {
        if (!_parts[i]) {
            int at = 0;
            for (int j = 0; j < i; ++j)
                if (_parts[j])
                    ++at;
            _parts[i] = plainLabel(this);
            _column->insertWidget(at, _parts[i]);
            stylepart(i);
        }
        return _parts[i];
    }
    void stylepart(int i) {
        const TabroTheme& th = theme();
        const QColor colours[kParts] = {
            th.neutrals.text,  th.neutrals.text,
            th.neutrals.muted, _differenceRed ? th.problem.foreground : th.neutrals.text,
            th.neutrals.muted, th.problem.foreground};
        tabroStyleLabel(_parts[i], i == 0 ? 15 : 13, i == 0 ? QFont::DemiBold : 400, colours[i]);
    }
    void setLabel(int i, const QString& text, const QString& key = {}) {
        if (text.isEmpty() && !_parts[i])
            return;
        QLabel* label = part(i);
        if (!key.isEmpty())
            label->setObjectName(key);
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
    void arrangeInline() {
        if (_inlineBox)
            _inlineBox->setDirection(width() >= kInlineRowFrom ? QBoxLayout::LeftToRight
                                                               : QBoxLayout::TopToBottom);
        if (_field)
            _field->setFixedWidth(width() >= kInlineRowFrom ? 220 : QWIDGETSIZE_MAX);
    }
    void updateKept(const QString& itemId, const QString& baseUnit, const QList<StockPress>& kept);

    InventorySessionScreen* _screen;
    QVBoxLayout* _column;
    QLabel* _parts[kParts] = {};
    bool _differenceRed = false;
    QWidget* _keptBox;
    QVBoxLayout* _keptLayout;
    QString _keptSignature;
    QVBoxLayout* _inlineSlot;
    QWidget* _inline = nullptr;
    QBoxLayout* _inlineBox = nullptr;
    QLineEdit* _field = nullptr;
    TabroButton* _record = nullptr;
    std::optional<bool> _recordSaving;
    TabroButton* _otherUnit = nullptr;
    QHBoxLayout* _actionsSlot;
    TabroButton* _recountButton = nullptr;
    TabroButton* _finalButton = nullptr;
    QWidget* _divider;
    QJsonObject _line;
};

void CountLineRow::update(const QJsonObject& count, const QJsonObject& line, const QList<StockPress>& kept) {
    _line = line;
    const StockTexts& t = Strings::of(this).stock();
    const QString itemId = line.value(u"itemId"_s).toString();
    const QString unit = line.value(u"baseUnit"_s).toString();
    const QList<QJsonObject> attempts = objectsIn(line.value(u"attempts"_s));
    const bool notCounted = line.value(u"notCounted"_s).toBool();
    const bool counted = _screen->_counted(line);
    const QJsonObject chosen = chosenAttempt(line);

    setLabel(0, line.value(u"itemName"_s).toString());
    QString state;
    if (notCounted)
        state = t.notRecounted();
    else if (attempts.isEmpty() && !counted)
        state = t.notCounted();
    else if (!attempts.isEmpty())
        state = t.countedLine(qtyWithSecond(t, textOf(chosen, u"actualQty"_s), unit),
                              _screen->momentText(chosen.value(u"countedAt"_s)), int(attempts.size()));
    setLabel(1, state, notCounted ? u"notRecounted-"_s + itemId : u"countState-"_s + itemId);

    QStringList facts;
    if (attempts.size() >= 2) {
        QStringList all;
        for (const QJsonObject& attempt : attempts)
            all << qtyWithSecond(t, textOf(attempt, u"actualQty"_s), unit);
        facts << t.attempts(all.join(u"; "_s));
    }
    if (!attempts.isEmpty()) {
        std::optional<QString> system = textOf(line, u"finalSystemQty"_s);
        if (!system)
            system = textOf(chosen, u"provisionalSystemQty"_s);
        facts << t.systemAtCount(qtyWithSecond(t, system, unit));
    } else if (!count.value(u"blind"_s).toBool()) {
        if (const auto listed = textOf(line, u"provisionalSystemQty"_s))
            facts << t.systemAtList(qtyWithSecond(t, listed, unit));
    }
    setLabel(2, facts.join(u'\n'), u"countFacts-"_s + itemId);

    QString difference;
    bool red = false;
    if (const auto variance = textOf(line, u"varianceQty"_s)) {
        red = nonZero(*variance);
        QStringList parts{t.difference(red ? qtyText(t, variance, unit, true) : t.noValue())};
        if (red) {
            if (const auto pct = textOf(line, u"variancePct"_s))
                parts << numberText(*pct, true) + u" %"_s;
            if (const auto value = textOf(line, u"varianceValue"_s))
                parts << signedMoney(*value);
        }
        difference = parts.join(u" · "_s);
    }
    if (red != _differenceRed) {
        _differenceRed = red;
        if (_parts[3])
            stylepart(3);
    }
    setLabel(3, difference, u"countDiff-"_s + itemId);

    QStringList notes;
    if (const auto code = textOf(line, u"reasonCode"_s))
        notes << t.whyLine(t.varianceReason(*code).value_or(t.otherLower()));
    if (const auto reason = textOf(line, u"finalReason"_s))
        notes << t.finalChosen(*reason);
    for (const QJsonObject& change : objectsIn(line.value(u"changes"_s))) {
        const auto qty = textOf(change, u"quantity"_s);
        notes << t.lateChange(qty ? qtyText(t, qty, unit, true) : t.noValue(),
                              change.value(u"documentType"_s).toString(), textOf(change, u"externalNo"_s),
                              _screen->momentText(change.value(u"occurredAt"_s)),
                              _screen->momentText(change.value(u"postedAt"_s)));
    }
    setLabel(4, notes.join(u'\n'), u"countNotes-"_s + itemId);
    setLabel(5, line.value(u"recountRequired"_s).toBool() ? t.needRecount() : QString(),
             u"needRecount-"_s + itemId);

    updateKept(itemId, unit, kept);

    // Counting in the list and the count button.
    const bool open = _screen->_counting() && _screen->_canCount();
    const bool inlineApplies = open && !counted && !notCounted;
    int offered = 0;
    for (const QJsonObject& u : _screen->units())
        if (u.value(u"baseCode"_s).toString() == unit)
            ++offered;
    const bool countButton = open && !notCounted && !(inlineApplies && offered < 2);
    const QPointer<InventorySessionScreen> screen(_screen);
    const auto openCount = [screen, this] {
        if (screen)
            spawn(screen->_count(_line), u"count dialog"_s);
    };
    if (inlineApplies && !_inline) {
        _inline = new QWidget(this);
        _inlineBox = new QBoxLayout(QBoxLayout::LeftToRight, _inline);
        _inlineBox->setContentsMargins(0, 0, 0, 0);
        _inlineBox->setSpacing(8);
        _field = _screen->_field(itemId);
        _field->setParent(_inline);
        _inlineBox->addWidget(_field);
        _record = new TabroButton(
            {.label = t.record(), .kind = TabroButtonKind::secondary, .key = u"countSave-"_s + itemId},
            _inline);
        _inlineBox->addWidget(_record);
        _inlineBox->addStretch(1);
        _inlineSlot->addWidget(_inline);
        arrangeInline();
    }
    if (_inline) {
        _inline->setVisible(inlineApplies);
        if (inlineApplies) {
            // Set only when it changes: a new action lays the button out again.
            const bool saving = _screen->_saving.contains(itemId);
            if (_recordSaving != saving) {
                _recordSaving = saving;
                _record->setAction(saving ? std::function<void()>() : std::function<void()>([screen, this] {
                    if (screen)
                        spawn(screen->_countInline(_line), u"inline count"_s);
                }));
            }
            if (inlineApplies && offered >= 2 && !_otherUnit) {
                _otherUnit = new TabroButton({.label = t.otherUnit(),
                                              .action = openCount,
                                              .kind = TabroButtonKind::secondary,
                                              .key = u"countLine-"_s + itemId},
                                             _inline);
                _inlineBox->insertWidget(2, _otherUnit);
            }
            if (_otherUnit) {
                _otherUnit->setVisible(offered >= 2);
                _otherUnit->setObjectName(offered >= 2 ? u"countLine-"_s + itemId : QString());
            }
        }
    }
    const bool recountShown = countButton && !inlineApplies;
    if (recountShown && !_recountButton) {
        _recountButton = new TabroButton(
            {.label = t.recount(), .action = openCount, .kind = TabroButtonKind::secondary}, this);
        _actionsSlot->insertWidget(0, _recountButton);
    }
    if (_recountButton) {
        _recountButton->setVisible(recountShown);
        _recountButton->setObjectName(recountShown ? u"countLine-"_s + itemId : QString());
    }
    const bool finalShown = _screen->_status() == u"REVIEW"_s && _screen->_canRun() && attempts.size() >= 2;
    if (finalShown && !_finalButton) {
        _finalButton = new TabroButton({.label = t.chooseFinal(),
                                        .action =
                                            [screen, this] {
                                                if (screen)
                                                    spawn(screen->_chooseFinal(_line), u"final choice"_s);
                                            },
                                        .kind = TabroButtonKind::secondary,
                                        .key = u"finalLine-"_s + itemId},
                                       this);
        _actionsSlot->insertWidget(_actionsSlot->count() - 1, _finalButton);
    }
    if (_finalButton) {
        _finalButton->setVisible(finalShown);
    }
}

void CountLineRow::updateKept(const QString& itemId, const QString& baseUnit, const QList<StockPress>& kept) {
    QString signature;
    for (const StockPress& press : kept)
        signature +=
            press.id + u'|' + press.refusal.value_or(QString()) + u'|' + (press.refusal ? u'r' : u'w') + u';';
    if (signature == _keptSignature)
        return;
    _keptSignature = signature;
    while (QLayoutItem* item = _keptLayout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const StockTexts& t = Strings::of(this).stock();
    for (const StockPress& press : kept) {
        auto* row = new QWidget(_keptBox);
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        if (press.waiting()) {
            auto* line = new QWidget(row);
            auto* lineLayout = new QHBoxLayout(line);
            lineLayout->setContentsMargins(0, 0, 0, 0);
            lineLayout->setSpacing(8);
            auto* badge = new StatusBadge(TabroStatus::attention, t.waitsToSend(), std::nullopt, line);
            badge->setObjectName(u"countWaits-"_s + itemId);
            lineLayout->addWidget(badge);
            const QString unit = press.view.value(u"unit"_s).toString();
            auto* text = plainLabel(line, t.countWaits(qtyText(t, textOf(press.view, u"qty"_s),
                                                               unit.isEmpty() ? baseUnit : unit)));
            text->setObjectName(u"countWaitsText-"_s + itemId);
            tabroStyleLabel(text, 13, 400, theme().neutrals.text);
            lineLayout->addWidget(text, 1);
            rowLayout->addWidget(line);
        } else {
            auto* text = plainLabel(row, t.notSent(*press.refusal));
            text->setObjectName(u"countRefused-"_s + itemId);
            tabroStyleLabel(text, 13, 400, theme().problem.foreground);
            rowLayout->addWidget(text);
            auto* read = new QPushButton(t.understood(), row);
            read->setObjectName(u"countRefusedRead-"_s + itemId);
            read->setProperty("kind", u"text"_s);
            read->setCursor(Qt::PointingHandCursor);
            BusinessController* c = &_screen->controller();
            const QString pressId = press.id;
            connect(read, &QPushButton::clicked, this,
                    [c, pressId] { spawn(c->stockQueue().dismiss(pressId), u"dismiss kept count"_s); });
            rowLayout->addWidget(read, 0, Qt::AlignLeft);
        }
        _keptLayout->addWidget(row);
    }
    _keptBox->setVisible(!kept.isEmpty());
}

// ---- The screen -----------------------------------------------------------------------------

InventorySessionScreen::InventorySessionScreen(BusinessController& controller, QString countId, bool,
                                               bool history, QWidget* parent)
    : AppScreen(controller, parent), _countId(std::move(countId)), _focusHistory(history) {
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(24, 16, 24, 0);
    const StockTexts& t = Strings::of(this).stock();
    _loadingNote = emptyNote(t.loadingCount(), u"loadingCount"_s, this);
    _layout->addWidget(_loadingNote);

    _head = new QWidget(this);
    _head->setObjectName(u"countHead"_s);
    _headLayout = new QVBoxLayout(_head);
    _headLayout->setContentsMargins(16, 12, 16, 12);
    _headLayout->setSpacing(6);
    _notes = new QWidget(this);
    auto* notes = new QVBoxLayout(_notes);
    notes->setContentsMargins(0, 0, 0, 0);
    notes->setSpacing(8);
    _hint = plainLabel(_notes);
    _hint->setObjectName(u"countHint"_s);
    notes->addWidget(_hint);
    _whoApproves = plainLabel(_notes, t.whoApproves());
    _whoApproves->setObjectName(u"whoApproves"_s);
    notes->addWidget(_whoApproves);
    auto* search = new SearchField([this](const QString& query) {
        if (_query == query)
            return;
        _query = query;
        _updateLines();
    });
    search->setParent(this);
    search->field()->setObjectName(u"countSearch"_s);
    _search = search;
    _lines = new QWidget(this);
    _lines->setObjectName(u"countLinesBox"_s);
    _linesLayout = new QVBoxLayout(_lines);
    _linesLayout->setContentsMargins(0, 0, 0, 0);
    _linesLayout->setSpacing(0);
    for (QWidget* w : {_head, _notes, _search, _lines})
        w->hide();
    restyle();

    // The waiting number is taken before listening, so the first change compares with it.
    _waiting = _waitingNow();
    connect(&controller.stockQueue(), &StockQueue::changed, this, &InventorySessionScreen::_queueChanged);
    spawn(_load(), u"inventory count"_s);
}

InventorySessionScreen::~InventorySessionScreen() = default;

void InventorySessionScreen::retranslate() {
    _frameKey.clear();
    if (_session)
        _rebuild();
}

const BranchClock& InventorySessionScreen::_clock() {
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

QString InventorySessionScreen::momentText(const QJsonValue& value) {
    return value.isString() ? _clock().format(value.toString()) : QString();
}

bool InventorySessionScreen::_canRun() const {
    return FinanceApi(controller()).has(u"inventory.post"_s);
}

bool InventorySessionScreen::_canCount() const {
    if (_canRun())
        return true;
    const std::optional<QString>& me = controller().userId();
    if (!me || !_session)
        return false;
    for (const QJsonValue& id : _session->value(u"counterIds"_s).toArray())
        if (id.toString() == *me)
            return true;
    return false;
}

QString InventorySessionScreen::_status() const {
    return _session ? _session->value(u"status"_s).toString() : QString();
}

bool InventorySessionScreen::_counting() const {
    const QString status = _status();
    return status == u"COUNTING"_s || status == u"RECOUNT_REQUIRED"_s;
}

bool InventorySessionScreen::_reasonPasses(const QString& reason) const {
    const QString trimmed = reason.trimmed();
    return trimmed.size() >= 3 || (trimmed.isEmpty() && !controller().stockReasonRequired());
}

CountStepPlan InventorySessionScreen::_step0(const QJsonObject& count) const {
    const StockTexts& t = Strings::of(this).stock();
    const QString status = count.value(u"status"_s).toString();
    struct Row {
        const char* status;
        QString hint;
        std::optional<QString> step;
        QString label;
        bool cancel;
    };
    const Row table[] = {
        {"DRAFT", t.listNotReady(), u"prepare"_s, t.makeList(), true},
        {"PREPARED", t.listReady(), u"start"_s, t.startCounting(), true},
        {"COUNTING", t.countingHint(), u"review"_s, t.checkResult(), true},
        {"RECOUNT_REQUIRED", t.recountHint(), u"review"_s, t.checkResult(), true},
        {"REVIEW", t.reviewHint(), u"approve"_s, t.approveCount(), true},
        {"APPROVED", t.approvedHint(), u"post"_s, t.postResult(), false},
        {"POSTED", t.postedHint(), u"close"_s, t.closeCount(), false},
        {"CLOSED", t.countClosed(), std::nullopt, QString(), false},
        {"CANCELLED", t.countCancelled(), std::nullopt, QString(), false},
    };
    const bool runs = _canRun();
    for (const Row& row : table) {
        if (status != QLatin1String(row.status))
            continue;
        CountStepPlan plan{.hint = row.hint, .cancel = runs && row.cancel};
        if (runs && row.step) {
            plan.step = row.step;
            plan.label = row.label;
        }
        return plan;
    }
    // A status this program does not know: no hint and nothing to press.
    return {};
}

QCoro::Task<void> InventorySessionScreen::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _countId;
        auto countCall = guard(this, [c, id] { return StockApi(*c).inventorySession(id); });
        const std::optional<QJsonObject> count = co_await ticket.step(countCall);
        if (count)
            _publish(*count);
        try {
            auto unitsCall = StockApi(*c).units();
            const QList<QJsonObject> units = co_await ticket.step(unitsCall);
            _units = units;
            _rebuild();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The units only add the other-unit choice; the count shows without them.
        }
    });
}

void InventorySessionScreen::_publish(QJsonObject count) {
    _session = std::move(count);
    _rebuild();
}

void InventorySessionScreen::_rebuild() {
    if (!_session)
        return;
    if (_loadingNote) {
        delete _loadingNote;
        _loadingNote = nullptr;
    }
    _waitingItems.clear();
    for (const StockPress& press : _keptCounts())
        if (press.waiting() && press.itemId)
            _waitingItems.insert(*press.itemId);
    const CountStepPlan plan = _step0(*_session);
    const QJsonObject keyed{{u"status"_s, _status()},
                            {u"kind"_s, _session->value(u"kind"_s)},
                            {u"history"_s, _focusHistory},
                            {u"startedAt"_s, _session->value(u"startedAt"_s)},
                            {u"approvedAt"_s, _session->value(u"approvedAt"_s)},
                            {u"postedAt"_s, _session->value(u"postedAt"_s)},
                            {u"cancelReason"_s, _session->value(u"cancelReason"_s)},
                            {u"step"_s, plan.step.value_or(QString())},
                            {u"cancel"_s, plan.cancel}};
    const QString key = QString::fromUtf8(QJsonDocument(keyed).toJson(QJsonDocument::Compact));
    if (key != _frameKey) {
        _frameKey = key;
        _rebuildFrame();
    }
    _updateHead();
    _updateLines();
}

void InventorySessionScreen::_rebuildFrame() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const DocsTexts& d = s.docs();
    const QJsonObject& count = *_session;
    const CountStepPlan plan = _step0(count);
    // The kept blocks leave the old frame before it goes.
    for (QWidget* w : {_head, _notes, _search, _lines})
        w->setParent(this);
    delete _frame;
    _frame = nullptr;

    std::vector<QWidget*> actions;
    if (plan.cancel)
        actions.push_back(new TabroButton({.label = t.cancelCount(),
                                           .action = [this] { spawn(_cancel(), u"cancel count"_s); },
                                           .kind = TabroButtonKind::secondary,
                                           .compact = true,
                                           .key = u"cancelCount"_s}));
    if (plan.step) {
        const QString step = *plan.step;
        actions.push_back(new TabroButton(
            {.label = plan.label.value_or(QString()),
             .action =
                 [this, step] {
                     if (step == u"review"_s)
                         spawn(_review(), u"count review"_s);
                     else if (step == u"approve"_s)
                         spawn(_approve(), u"count approval"_s);
                     else if (step == u"post"_s)
                         spawn(_post(), u"count posting"_s);
                     else if (step == u"close"_s)
                         spawn(_step(step, Strings::of(this).stock().countClosed()), u"count step"_s);
                     else
                         spawn(_step(step), u"count step"_s);
                 },
             .compact = true,
             .key = u"step-"_s + step}));
    }
    QList<DocHistoryEntry> history;
    if (count.contains(u"startedAt"_s))
        history.append({momentText(count.value(u"startedAt"_s)), t.countStarted()});
    if (count.contains(u"approvedAt"_s))
        history.append({momentText(count.value(u"approvedAt"_s)), d.countApproved()});
    if (count.contains(u"postedAt"_s))
        history.append({momentText(count.value(u"postedAt"_s)), t.resultPostedAt()});
    if (const auto reason = textOf(count, u"cancelReason"_s))
        history.append({QString(), t.countCancelledWhy(*reason)});

    const QString title = d.kind(u"INVENTORY"_s).value_or(t.count());
    const QString kindText = count.value(u"kind"_s).toString() == u"CYCLE"_s ? t.cycleCount() : t.fullCount();
    const auto onAct = [this](const QString& id) {
        if (id == u"history"_s) {
            _focusHistory = true;
            _rebuild();
        }
    };
    const auto onPrint = [this, title, kindText] {
        if (!_session)
            return;
        const StockTexts& t = Strings::of(this).stock();
        QList<DocRowLine> lines;
        for (const QJsonObject& line : objectsIn(_session->value(u"lines"_s))) {
            const auto counted = textOf(line, u"countedQty"_s);
            lines.append({line.value(u"itemName"_s).toString(),
                          counted ? qtyText(t, counted, line.value(u"baseUnit"_s).toString()) : QString(),
                          std::nullopt});
        }
        DocRow row{.id = _countId,
                   .type = u"INVENTORY"_s,
                   .date = momentText(_session->value(u"startedAt"_s)),
                   .subtitle = kindText,
                   .state = countState(*_session),
                   .lines = lines};
        spawn(printDocs(this, controller(), title, {row}, false), u"count print"_s);
    };
    _frame = new DocFrame(DocFrameParams{.title = title,
                                         .state = countState(count),
                                         .subtitle = kindText,
                                         .actions = actions,
                                         .moreItems = docMenu(this, DocActs{{u"history"_s, std::nullopt}},
                                                              onAct, onPrint, false),
                                         .blocks = {_head, _notes, _search, _lines},
                                         .history = history,
                                         .listKey = u"countLines"_s,
                                         .historyFirst = _focusHistory},
                          this);
    _frame->setObjectName(_focusHistory ? u"frame-true"_s : u"frame-false"_s);
    _layout->addWidget(_frame);
}

void InventorySessionScreen::_updateHead() {
    const StockTexts& t = Strings::of(this).stock();
    const QJsonObject& count = *_session;
    while (QLayoutItem* item = _headLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* status = plainLabel(_head, t.inventoryStatus(_status()).value_or(t.count()));
    status->setObjectName(u"countStep"_s);
    tabroStyleLabel(status, 15, QFont::Bold, theme().neutrals.text);
    _headLayout->addWidget(status);
    const QList<QJsonObject> lines = objectsIn(count.value(u"lines"_s));
    int counted = 0;
    int left = 0;
    for (const QJsonObject& line : lines) {
        if (_counted(line))
            ++counted;
        if (line.value(u"notCounted"_s).toBool())
            ++left;
    }
    auto* countedLine = new InfoLine(t.counted(), t.countedShort(counted, int(lines.size())), _head);
    countedLine->setObjectName(u"countedNumber"_s);
    _headLayout->addWidget(countedLine);
    _headLayout->addWidget(new InfoLine(
        t.blindTitle(), count.value(u"blind"_s).toBool() ? t.blindHidden() : t.visible(), _head));
    if (const auto comment = textOf(count, u"comment"_s))
        _headLayout->addWidget(new InfoLine(t.commentField(), *comment, _head));
    if (const auto reason = textOf(count, u"cancelReason"_s))
        _headLayout->addWidget(new InfoLine(t.cancelReason(), *reason, _head));
    if (const auto reason = textOf(count, u"notCountedReason"_s)) {
        _headLayout->addWidget(new InfoLine(t.notRecounted(), t.notRecountedLine(left), _head));
        _headLayout->addWidget(new InfoLine(t.notRecountedWhy(), *reason, _head));
    }
    if (const auto document = textOf(count, u"adjustmentDocumentId"_s)) {
        const QString id = *document;
        auto* open = new TabroButton({.label = t.adjustmentDocument(),
                                      .action =
                                          [this, id] {
                                              BusinessController* c = &controller();
                                              spawn(openFullPage(this, u"stockDocument"_s,
                                                                 [c, id](QWidget*) {
                                                                     return static_cast<QWidget*>(
                                                                         new DocumentScreen(*c, id));
                                                                 }),
                                                    u"adjustment document"_s);
                                          },
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = u"adjustment"_s},
                                     _head);
        _headLayout->addWidget(open, 0, Qt::AlignLeft);
    }
    const CountStepPlan plan = _step0(count);
    _hint->setText(plan.hint.value_or(QString()));
    _hint->setVisible(plan.hint.has_value());
    static const QStringList open{u"DRAFT"_s,  u"PREPARED"_s, u"COUNTING"_s, u"RECOUNT_REQUIRED"_s,
                                  u"REVIEW"_s, u"APPROVED"_s, u"POSTED"_s};
    _whoApproves->setVisible(!_canRun() && open.contains(_status()));
    _search->show();
    _lines->show();
    _head->show();
}

QList<QJsonObject> InventorySessionScreen::_shown(const QJsonObject& count) const {
    QList<QJsonObject> shown;
    for (const QJsonObject& line : objectsIn(count.value(u"lines"_s)))
        if (_query.isEmpty() || line.value(u"itemName"_s).toString().toLower().contains(_query))
            shown.append(line);
    return shown;
}

QList<StockPress> InventorySessionScreen::_keptCounts() const {
    return controller().stockQueue().counts(_countId);
}

int InventorySessionScreen::_waitingNow() const {
    int n = 0;
    for (const StockPress& press : _keptCounts())
        if (press.waiting())
            ++n;
    return n;
}

bool InventorySessionScreen::_counted(const QJsonObject& line) const {
    if (!line.value(u"attempts"_s).toArray().isEmpty())
        return true;
    return _waitingItems.contains(line.value(u"itemId"_s).toString());
}

QLineEdit* InventorySessionScreen::_field(const QString& itemId) {
    QPointer<QLineEdit>& field = _inlineFields[itemId];
    if (!field) {
        const StockTexts& t = Strings::of(this).stock();
        field = new QLineEdit(this);
        field->setObjectName(u"countInline-"_s + itemId);
        field->setPlaceholderText(t.countHere());
        field->setAccessibleName(t.countHere());
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        connect(field, &QLineEdit::returnPressed, this, [this, itemId] {
            if (!_session)
                return;
            for (const QJsonObject& line : objectsIn(_session->value(u"lines"_s)))
                if (line.value(u"itemId"_s).toString() == itemId) {
                    spawn(_countInline(line), u"inline count"_s);
                    return;
                }
        });
    }
    return field;
}

// Stands after the made rows while shown lines have none yet: once it is painted, the end of
// the made rows is in view and the next rows are made.
class MoreRowsMark : public QWidget {
public:
    MoreRowsMark(InventorySessionScreen* screen, QWidget* parent) : QWidget(parent), _screen(screen) {
        setObjectName(u"countMoreRows"_s);
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override { _screen->_showMoreRows(); }

private:
    InventorySessionScreen* _screen;
};

void InventorySessionScreen::_showMoreRows() {
    if (_moreQueued)
        return;
    _moreQueued = true;
    QTimer::singleShot(0, this, [this] {
        _moreQueued = false;
        if (!_moreRows || !_moreRows->isVisible())
            return;
        _rowLimit += kRowBlock;
        _updateLines();
    });
}

void InventorySessionScreen::_placeRow(CountLineRow* row, int index) {
    const int block = index / kRowBlock;
    while (_rowBlocks.size() <= block) {
        auto* blockWidget = new QWidget(_lines);
        auto* blockLayout = new QVBoxLayout(blockWidget);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(0);
        _linesLayout->insertWidget(int(_rowBlocks.size()), blockWidget);
        _rowBlocks.append(blockWidget);
    }
    auto* layout = static_cast<QVBoxLayout*>(_rowBlocks[block]->layout());
    const auto known = _rowIndex.constFind(row);
    if (known != _rowIndex.constEnd() && *known == index && row->parentWidget() == _rowBlocks[block])
        return;
    if (row->parentWidget())
        if (QLayout* before = row->parentWidget()->layout())
            before->removeWidget(row);
    _rowIndex.insert(row, index);
    // Rows of a block stand in the order of their lines.
    int at = 0;
    for (int i = 0; i < layout->count(); ++i) {
        auto* other = static_cast<CountLineRow*>(layout->itemAt(i)->widget());
        if (other && _rowIndex.value(other, -1) < index)
            at = i + 1;
    }
    row->setParent(_rowBlocks[block]);
    layout->insertWidget(at, row);
}

void InventorySessionScreen::_updateLines() {
    if (!_session)
        return;
    const QList<QJsonObject> lines = objectsIn(_session->value(u"lines"_s));
    const QList<StockPress> kept = _keptCounts();
    QHash<QString, QList<StockPress>> keptByItem;
    for (const StockPress& press : kept)
        if (press.itemId)
            keptByItem[*press.itemId].append(press);
    QSet<QString> present;
    int index = 0;
    int shownCount = 0;
    bool more = false;
    for (const QJsonObject& line : lines) {
        const QString lineId = line.value(u"id"_s).toString();
        const int at = index++;
        present.insert(lineId);
        const bool shown =
            _query.isEmpty() || line.value(u"itemName"_s).toString().toLower().contains(_query);
        if (shown)
            ++shownCount;
        CountLineRow* row = _rows.value(lineId);
        if (!row) {
            if (!shown)
                continue;
            if (shownCount > _rowLimit) {
                more = true;
                continue;
            }
            row = new CountLineRow(this, lineId);
            _rows.insert(lineId, row);
        }
        _placeRow(row, at);
        row->setVisible(shown);
        row->update(*_session, line, keptByItem.value(line.value(u"itemId"_s).toString()));
    }
    for (auto it = _rows.begin(); it != _rows.end();) {
        if (!present.contains(it.key())) {
            _rowIndex.remove(it.value());
            it.value()->deleteLater();
            it = _rows.erase(it);
        } else {
            ++it;
        }
    }
    if (more && !_moreRows) {
        _moreRows = new MoreRowsMark(this, _lines);
        _linesLayout->addWidget(_moreRows);
    }
    if (_moreRows)
        _moreRows->setVisible(more);
}

void InventorySessionScreen::_queueChanged() {
    const int now = _waitingNow();
    const int before = _waiting;
    _waiting = now;
    _rebuild();
    if (now < before)
        spawn(_load(), u"inventory count"_s);
}

void InventorySessionScreen::_moveFocusAfter(const QString& itemId) {
    if (!_session)
        return;
    const QList<QJsonObject> shown = _shown(*_session);
    bool after = false;
    std::optional<QString> next;
    int nextAt = 0;
    for (const QJsonObject& line : shown) {
        if (after && !_counted(line) && !line.value(u"notCounted"_s).toBool()) {
            next = line.value(u"itemId"_s).toString();
            break;
        }
        if (line.value(u"itemId"_s).toString() == itemId)
            after = true;
        ++nextAt;
    }
    if (!next)
        return;
    // The next line may lie past the rows made so far.
    if (nextAt >= _rowLimit) {
        _rowLimit = nextAt + kRowBlock;
        _updateLines();
    }
    const QString target = *next;
    QTimer::singleShot(0, this, [this, target] {
        if (QLineEdit* field = _inlineFields.value(target))
            field->setFocus(Qt::OtherFocusReason);
    });
}

QCoro::Task<void> InventorySessionScreen::_step(QString step, std::optional<QString> done) {
    return calls().runAwaited(u"step"_s, [this, step, done](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _countId;
        auto stepCall = guard(
            this, [c, id, step] { return StockApi(*c).inventoryStep(id, step); }, [this] { return _load(); });
        const std::optional<QJsonObject> answer = co_await ticket.step(stepCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
        if (done)
            showInfo(this, *done);
    });
}

QCoro::Task<void> InventorySessionScreen::_post() {
    return calls().runAwaited(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = confirmStep(this, t.postResultTitle(), t.postResultText(), t.post());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed)
            co_return;
        auto stepCall = _step(u"post"_s, Strings::of(this).stock().resultPosted());
        co_await ticket.step(stepCall);
    });
}

QCoro::Task<void> InventorySessionScreen::_approve() {
    return calls().runAwaited(u"approve"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = confirmStep(this, t.approveTitle(), t.approveText(), t.approveCount());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed || !_session)
            co_return;
        BusinessController* c = &controller();
        const QJsonObject count = *_session;
        auto approveCall = guard(
            this, [c, count] { return StockApi(*c).approveInventory(count); }, [this] { return _load(); });
        const std::optional<QJsonObject> answer = co_await ticket.step(approveCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
    });
}

QCoro::Task<void> InventorySessionScreen::_review() {
    return calls().runAwaited(u"review"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _countId;
        bool anyCounted = false;
        if (_session)
            for (const QJsonObject& line : objectsIn(_session->value(u"lines"_s)))
                if (!line.value(u"attempts"_s).toArray().isEmpty())
                    anyCounted = true;
        auto reviewCall = guard(
            this, [c, id, anyCounted] { return reviewStep(c, id, anyCounted); }, [this] { return _load(); });
        const std::optional<ReviewOutcome> outcome = co_await ticket.step(reviewCall);
        if (!outcome)
            co_return;
        if (outcome->count) {
            _session = *outcome->count;
            _rebuild();
            co_return;
        }
        if (!outcome->uncounted)
            co_return;
        auto askCall = _askFinishWithout(ticket, *outcome->uncounted);
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        const QString why = *reason;
        auto skipCall = guard(
            this, [c, id, why] { return StockApi(*c).reviewInventoryWithoutUncounted(id, why); },
            [this] { return _load(); });
        const std::optional<QJsonObject> answer = co_await ticket.step(skipCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
    });
}

QCoro::Task<std::optional<QString>> InventorySessionScreen::_askFinishWithout(TabroCallTicket& ticket,
                                                                              QList<QJsonObject> uncounted) {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const int n = int(uncounted.size());
    const bool required = controller().stockReasonRequired();
    // The dialog is the window's: it may outlive the screen.
    const QPointer<InventorySessionScreen> screen(this);
    TabroRoute* route = showTabroDialog(
        this,
        [&](TabroRoute* opened) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            column->addWidget(plainLabel(content, t.skipUncountedNote(n)));
            auto* scroll = new QScrollArea(content);
            scroll->setObjectName(u"uncountedLines"_s);
            scroll->setWidgetResizable(true);
            scroll->setMaximumHeight(220);
            auto* names = new QWidget;
            auto* namesLayout = new QVBoxLayout(names);
            for (const QJsonObject& line : uncounted) {
                auto* name = plainLabel(names, line.value(u"itemName"_s).toString());
                name->setObjectName(u"uncounted-"_s + line.value(u"itemId"_s).toString());
                namesLayout->addWidget(name);
            }
            namesLayout->addStretch(1);
            scroll->setWidget(names);
            column->addWidget(scroll);
            column->addWidget(
                plainLabel(content, required ? t.whyNotCounted() : s.optionalLabel(t.whyNotCounted())));
            auto* reason = new QLineEdit(content);
            reason->setObjectName(u"finishWithoutReason"_s);
            reason->setMaxLength(kReasonLimit);
            column->addWidget(reason);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = t.backToCounting(),
                                            .action = [opened] { opened->pop(QVariant()); },
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"backToCounting"_s},
                                           footer));
            auto* finish = new TabroButton({}, footer);
            const QPointer<QLineEdit> field(reason);
            const auto apply = [screen, finish, field, opened, t = &t, n] {
                if (!screen || !field)
                    return;
                const bool passes = screen->_reasonPasses(field->text());
                finish->setParams(
                    {.label = t->finishWithout(n),
                     .action =
                         [field, opened] {
                             if (field)
                                 opened->pop(QVariant(field->text().trimmed()));
                         },
                     .kind = TabroButtonKind::danger,
                     .missing = passes ? std::nullopt : std::optional<QString>(t->writeWhyNotCounted()),
                     .onMissing =
                         [field] {
                             if (field)
                                 field->setFocus(Qt::OtherFocusReason);
                         },
                     .key = u"finishWithout"_s});
            };
            apply();
            QObject::connect(reason, &QLineEdit::textChanged, finish, [apply] { apply(); });
            row->addWidget(finish);
            return dialogBody(u"finishWithoutDialog"_s, {.title = t.skipUncountedTitle(n),
                                                         .content = content,
                                                         .footer = footer,
                                                         .onClose = [opened] { opened->pop(QVariant()); }});
        },
        520);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    if (!answer || !answer->isValid() || answer->typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return answer->toString();
}

QCoro::Task<void> InventorySessionScreen::_cancel() {
    return calls().runAwaited(u"cancel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = askReason(
            this, ReasonAsk{.title = t.cancelCount(), .optional = !controller().stockReasonRequired()});
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = _countId;
        const QString why = *reason;
        auto cancelCall = guard(this, [c, id, why] { return StockApi(*c).cancelInventory(id, why); });
        const std::optional<QJsonObject> answer = co_await ticket.step(cancelCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
    });
}

QCoro::Task<void> InventorySessionScreen::_chooseFinal(QJsonObject line) {
    return calls().runAwaited(u"final"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog is the window's: it may outlive the screen.
        const QPointer<InventorySessionScreen> screen(this);
        const Strings& s = Strings::of(this);
        const StockTexts& t = s.stock();
        const StockTexts* texts = &t;
        const QList<QJsonObject> attempts = objectsIn(line.value(u"attempts"_s));
        if (attempts.isEmpty())
            co_return;
        auto state = std::make_shared<FinalChoice>();
        state->attemptId = chosenAttempt(line).value(u"id"_s).toString();
        state->code = textOf(line, u"reasonCode"_s);
        const QString unit = line.value(u"baseUnit"_s).toString();
        QList<QPair<QString, QString>> choices;
        for (const QJsonObject& attempt : attempts)
            choices.append({attempt.value(u"id"_s).toString(),
                            t.attempt(QString::number(attempt.value(u"attemptNo"_s).toInteger()),
                                      qtyText(t, textOf(attempt, u"actualQty"_s), unit),
                                      momentText(attempt.value(u"countedAt"_s)))});
        const bool required = controller().stockReasonRequired();
        BusinessController* c = &controller();
        const QString countId = _countId;
        const QString lineId = line.value(u"id"_s).toString();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionLabel = t.choose(),
                .actionKey = u"saveFinal"_s,
                .title = t.finalTitle(line.value(u"itemName"_s).toString()),
                .body = [state, choices, texts, required, s = &s](QWidget*,
                                                                  const FormEdit& edit) -> QList<QWidget*> {
                    auto holder = std::make_shared<QPointer<RedrawnChoice>>();
                    auto* list = new RedrawnChoice(
                        [state, choices, texts, edit, holder] {
                            return ChoiceList::Params{
                                .title = texts->whichRight(),
                                .choices = choices,
                                .current = state->attemptId,
                                .onChoose = [state, edit, holder](const QString& value) {
                                    edit([&] { state->attemptId = value; });
                                    if (*holder)
                                        (*holder)->redraw();
                                }};
                        },
                        u"finalAttempts"_s);
                    *holder = list;
                    std::vector<std::pair<QVariant, QString>> options{
                        {QVariant(QString()), texts->notSpecifiedCap()}};
                    for (const QString& code : kVarianceCodes)
                        options.push_back({QVariant(code), texts->varianceReason(code).value_or(code)});
                    auto* why = followingSelect({.value = QVariant(state->code.value_or(QString())),
                                                 .options = options,
                                                 .onChanged =
                                                     [state, edit](const QVariant& value) {
                                                         edit([&] {
                                                             const QString code = value.toString();
                                                             state->code = code.isEmpty()
                                                                               ? std::nullopt
                                                                               : std::optional<QString>(code);
                                                         });
                                                     },
                                                 .label = texts->whyDiff()},
                                                u"varianceReason"_s);
                    auto* reasonLabel =
                        plainLabel(nullptr, required ? texts->whyThis() : s->optionalLabel(texts->whyThis()));
                    auto* reason = new QLineEdit;
                    reason->setObjectName(u"finalReason"_s);
                    reason->setMaxLength(kReasonLimit);
                    QObject::connect(
                        reason, &QLineEdit::textEdited, reason,
                        [state, edit](const QString& text) { edit([&] { state->reason = text; }); });
                    return {list, why, reasonLabel, reason};
                },
                .valid = [screen, state] { return screen && screen->_reasonPasses(state->reason); },
                .submit = [c, countId, lineId, state]() -> QCoro::Task<void> {
                    return sendFinal(c, countId, lineId, state);
                }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved || !state->answer)
            co_return;
        _session = *state->answer;
        _rebuild();
    });
}

QCoro::Task<void> InventorySessionScreen::_countInline(QJsonObject line) {
    const QString itemId = line.value(u"itemId"_s).toString();
    const QPointer<QLineEdit> field(_field(itemId));
    const std::optional<QString> qty = qtyOrNull(field->text(), true);
    if (!qty || _saving.contains(itemId))
        return doneTask();
    _saving.insert(itemId);
    _rebuild();
    QString operationId = _attemptKeys.value(itemId);
    if (operationId.isEmpty()) {
        operationId = uuidV7();
        _attemptKeys.insert(itemId, operationId);
    }
    // A key per line: counts of other lines go on while this one is sent.
    return calls().runAwaited(
        u"inline-"_s + itemId,
        [this, line, itemId, field, operationId,
         amount = *qty](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const QString countId = _countId;
            const QString unit = line.value(u"baseUnit"_s).toString();
            auto countCall = guard(this, [c, countId, operationId, itemId, amount, unit] {
                return sendCount(c, countId, operationId, itemId, amount, unit, std::nullopt);
            });
            const std::optional<bool> kept = co_await ticket.step(countCall);
            _saving.remove(itemId);
            _rebuild();
            if (!kept)
                co_return;
            _attemptKeys.remove(itemId);
            if (*kept) {
                if (field)
                    field->clear();
                showInfo(this, Strings::of(this).stock().pressKept());
            } else {
                auto loadCall = _load();
                co_await ticket.step(loadCall);
            }
            _moveFocusAfter(itemId);
        });
}

QCoro::Task<void> InventorySessionScreen::_count(QJsonObject line) {
    return calls().runAwaited(u"count"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog is the window's: it may outlive the screen.
        const QPointer<InventorySessionScreen> screen(this);
        const Strings& s = Strings::of(this);
        const StockTexts& t = s.stock();
        const StockTexts* texts = &t;
        const QString itemId = line.value(u"itemId"_s).toString();
        const QString baseUnit = line.value(u"baseUnit"_s).toString();
        auto state = std::make_shared<CountEntry>();
        state->unit = baseUnit;
        const bool recount = _counted(line);
        const bool required = controller().stockReasonRequired();
        std::vector<std::pair<QVariant, QString>> offered;
        for (const QJsonObject& u : _units)
            if (u.value(u"baseCode"_s).toString() == baseUnit)
                offered.push_back({u.value(u"code"_s).toString(), t.unit(u.value(u"code"_s).toString())});
        const QString operationId = uuidV7();
        BusinessController* c = &controller();
        const QString countId = _countId;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionLabel = t.record(),
                .actionKey = u"saveCount"_s,
                .title = line.value(u"itemName"_s).toString(),
                .body = [state, texts, recount, required, offered,
                         s = &s](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    out << plainLabel(nullptr, recount ? texts->recountNote() : texts->howMuchThere());
                    out << plainLabel(nullptr, texts->colQty());
                    auto* qty = new QLineEdit;
                    qty->setObjectName(u"countQty"_s);
                    qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    QObject::connect(qty, &QLineEdit::textEdited, qty, [state, edit](const QString& text) {
                        edit([&] { state->qty = text; });
                    });
                    QTimer::singleShot(0, qty, [qty] { qty->setFocus(Qt::OtherFocusReason); });
                    out << qty;
                    auto* help = plainLabel(nullptr, texts->zeroHelp());
                    tabroStyleLabel(help, 12, 400, TabroTheme::of(qty).neutrals.muted);
                    out << help;
                    if (offered.size() >= 2) {
                        auto* unit = followingSelect({.value = QVariant(state->unit),
                                                      .options = offered,
                                                      .onChanged =
                                                          [state, edit](const QVariant& value) {
                                                              edit([&] { state->unit = value.toString(); });
                                                          },
                                                      .label = texts->unitField()},
                                                     u"countUnit"_s);
                        out << unit;
                    }
                    if (recount) {
                        out << plainLabel(nullptr, required ? texts->whyRecount()
                                                            : s->optionalLabel(texts->whyRecount()));
                        auto* reason = new QLineEdit;
                        reason->setObjectName(u"countReason"_s);
                        reason->setMaxLength(kReasonLimit);
                        QObject::connect(
                            reason, &QLineEdit::textEdited, reason,
                            [state, edit](const QString& text) { edit([&] { state->reason = text; }); });
                        out << reason;
                    }
                    return out;
                },
                .valid =
                    [screen, state, recount] {
                        return screen && qtyOrNull(state->qty, true) &&
                               (!recount || screen->_reasonPasses(state->reason));
                    },
                .submit = [c, countId, operationId, itemId, state, recount]() -> QCoro::Task<void> {
                    return sendEntry(c, countId, operationId, itemId, state, recount);
                }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        if (state->kept) {
            _rebuild();
            showInfo(this, Strings::of(this).stock().pressKept());
            co_return;
        }
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}
