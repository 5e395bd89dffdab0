/*
 * Lays out the dispatch board's controls and holds two longer flows of the dispatch screen:
 * automatic distribution of orders and editing of the settings. The toolbar keeps its own copy of
 * the last board handed to it and decides from that copy what to show; a press only calls the
 * matching callback, if one was given. The screen's coroutines talk to the server, reload the
 * board and only then report to the user. In between, distributionLines turns the server's answer
 * into plain rows of text for the result dialog.
 */
#include "ui/delivery/dispatch_toolbar.h"

#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/delivery/dispatch_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/delivery/delivery_card.h"
#include "ui/delivery/dispatch_screen.h"
#include "ui/delivery/dispatch_settings_sheet.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Two distinct keys, so that calls() can tell the distribution from the settings flow.
const QString kAuto = u"autoAssign"_s;
const QString kSettings = u"settings"_s;

// A number that is not known still gets a place in the list: 57 reads "№57", nothing reads "№?".
QString deliveryNumber(const std::optional<qint64>& number) {
    return u"№"_s + (number ? QString::number(*number) : u"?"_s);
}

// One line of the distribution dialog: its icon, the title and, under it, the subtitle.
QWidget* distributionRow(const DistributionLine& line, const QString& key) {
    const TabroTheme& t = TabroTheme::of();
    auto* row = new QWidget;
    row->setObjectName(key);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(12);
    // Any kind other than "batch" and "split" takes the hourglass, so a new kind needs its own
    // branch here.
    const TabroIcon icon = line.kind == u"batch"   ? TabroIcon::named(u"inventory_2")
                           : line.kind == u"split" ? TabroIcon::named(u"call_split")
                                                   : TabroIcon::named(u"hourglass_empty");
    auto* mark = new QLabel(row);
    // The pixmap is drawn once, in the icon colour of the theme in force now; it does not follow a
    // later theme change.
    mark->setPixmap(icon.toIcon(t.neutrals.icon).pixmap(22, 22));
    layout->addWidget(mark, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(tabroPlainLabel(line.title, 14, QFont::DemiBold, t.neutrals.text, key + u"-title"_s));
    // Without a subtitle no label is added, so no empty line stands under the title.
    if (!line.subtitle.isEmpty())
        texts->addWidget(
            tabroPlainLabel(line.subtitle, 13, QFont::Normal, t.neutrals.muted, key + u"-subtitle"_s));
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

// ---- the toolbar -----------------------------------------------------------------------------

DispatchToolbar::DispatchToolbar(DispatchToolbarActions actions, QWidget* parent)
    : TabroControl(parent), _actions(std::move(actions)) {
    setObjectName(u"boardToolbar"_s);
    // The same 12 stands in sizeHint() as the gap between controls; the two must change together.
    _row = new WrapLayout(this, 12, true);
    _row->setLineGap(8);
    // Made without a title or value: apply() fills both in once a board gives them.
    _autoAssign = new TabroSwitchRow({}, this);
    _autoAssign->setObjectName(u"autoAssign"_s);
    _autoAssign->titleLabel()->setWordWrap(false);
    _row->addWidget(_autoAssign);
    // The peak switch and the batch limit share one container, so they are shown, hidden and
    // wrapped as one item of the row.
    _peak = new QWidget(this);
    auto* peakRow = new QHBoxLayout(_peak);
    peakRow->setContentsMargins(0, 0, 0, 0);
    peakRow->setSpacing(0);
    _peakSwitch = new TabroSwitchRow({}, _peak);
    _peakSwitch->setObjectName(u"peakMode"_s);
    _peakSwitch->titleLabel()->setWordWrap(false);
    peakRow->addWidget(_peakSwitch);
    _batchLimit = themedLabel({}, 13, QFont::Normal, mutedInk, u"batchLimit"_s);
    _batchLimit->setWordWrap(false);
    peakRow->addWidget(_batchLimit);
    _row->addWidget(_peak);
    // In the icon colour of the theme in force as they are drawn: a toolbar made in one theme
    // kept that theme's colour in the next.
    const auto icon = [](const TabroIcon& glyph) { return glyph.toIcon(); };
    // Texts bound here are not touched by apply(), which words only the two switches and the batch
    // limit.
    BoundTexts& texts = boundTexts(this);
    _settings = new TabroRoundButton(
        icon(TabroIcon::named(u"tune")), QString(),
        [this] {
            // The board is looked up at the press, not when the button is made. The callback gets
            // a reference into _board, which the next setBoard() overwrites, so a receiver that
            // needs the settings for longer must copy them.
            if (_board && _board->settings && _actions.onSettings)
                _actions.onSettings(*_board->settings);
        },
        false, this);
    _settings->setObjectName(u"dispatchSettings"_s);
    _row->addWidget(texts.tip(_settings, &DeliveryTexts::dispatchSettings));
    _metrics = new TabroRoundButton(
        icon(TabroIcon::named(u"insights")), QString(),
        [this] {
            if (_actions.onMetrics)
                _actions.onMetrics();
        },
        false, this);
    _metrics->setObjectName(u"openMetrics"_s);
    _row->addWidget(texts.tip(_metrics, &DeliveryTexts::compareModes));
    _refresh = new TabroRoundButton(
        icon(TabroIcon::named(u"refresh")), QString(),
        [this] {
            if (_actions.onRefresh)
                _actions.onRefresh();
        },
        false, this);
    _refresh->setObjectName(u"boardRefresh"_s);
    _row->addWidget(texts.tip(_refresh, &DeliveryTexts::refresh));
    _runAuto = new TabroButton({.action =
                                    [this] {
                                        if (_actions.onRunAuto)
                                            _actions.onRunAuto();
                                    },
                                .compact = true,
                                .key = u"runAuto"_s},
                               this);
    _row->addWidget(texts.text(_runAuto, &DeliveryTexts::distributeNow));
    // There is no board and no assignment right yet, so this hides both switches, the settings and
    // "distribute now"; metrics and refresh stay.
    apply();
}

// An unset peak mode does not equal true, so a board that does not give it uses the ordinary
// limit. A limit the board leaves out falls back to 4 in peak mode and 2 otherwise: peak mode on
// with no peakBatchMax gives 4, even if batchMax is 3.
int DispatchToolbar::batchLimit(const Board& board) {
    if (board.peakMode == true)
        return int(board.peakBatchMax.value_or(4));
    return int(board.batchMax.value_or(2));
}

// The board is copied, so later changes to the caller's board show only after another call.
void DispatchToolbar::setBoard(const Board& board, bool wide, bool canAssign) {
    _board = board;
    _canAssign = canAssign;
    _row->setAlignEnd(wide);
    apply();
}

// Adds up the hints of the controls not hidden, with a gap between neighbours, and takes the
// tallest as the height. Controls 100, 40 and 40 wide give 180 + 2 * 12 = 204.
QSize DispatchToolbar::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QWidget* control : {static_cast<QWidget*>(_autoAssign), _peak,
                                   static_cast<QWidget*>(_settings), static_cast<QWidget*>(_metrics),
                                   static_cast<QWidget*>(_refresh), static_cast<QWidget*>(_runAuto)}) {
        // isHidden() asks only whether the control itself was hidden. isVisible() would be false
        // for all of them until the toolbar is on screen, and the hint would come out empty.
        if (control->isHidden())
            continue;
        const QSize hint = control->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    // The max keeps a row with nothing shown at width 0 instead of -12.
    return {width + 12 * std::max(0, shown - 1), height};
}

int DispatchToolbar::heightForWidth(int width) const {
    return _row->heightForWidth(width);
}

// Runs from the constructor, on each new board and on a language change, so it must cope with
// having no board. A switch the board does not give is hidden, which differs from one given as
// off.
void DispatchToolbar::apply() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const bool autoGiven = _board && _board->autoAssign.has_value();
    const bool peakGiven = _board && _board->peakMode.has_value();
    _autoAssign->setVisible(_canAssign && autoGiven);
    _peak->setVisible(_canAssign && peakGiven);
    _settings->setVisible(_canAssign && _board && _board->settings.has_value());
    // Needs the right alone; unlike the switches and the settings it does not wait for the board
    // to give a value.
    _runAuto->setVisible(_canAssign);
    // The switches show what the board says; a toggle shows once the reload brings it.
    if (autoGiven)
        _autoAssign->setParams(
            {.title = d.autoAssign(), .value = *_board->autoAssign, .onChanged = [this](bool on) {
                 if (_actions.onAutoAssign)
                     _actions.onAutoAssign(on);
             }});
    if (peakGiven) {
        _peakSwitch->setParams({.title = d.peak(), .value = *_board->peakMode, .onChanged = [this](bool on) {
                                    if (_actions.onPeakMode)
                                        _actions.onPeakMode(on);
                                }});
        _batchLimit->setText(d.batchUpTo(batchLimit(*_board)));
    }
    // Showing, hiding or rewording controls changes sizeHint() and the wrapped height, so the
    // parent layout has to ask for them again.
    updateGeometry();
}

// ---- the distribution ------------------------------------------------------------------------

QList<DistributionLine> distributionLines(const Distribution& answer, const Board& board,
                                          const std::function<QString(const QString&)>& courierName,
                                          const DeliveryTexts& d) {
    // Batches name their deliveries by id alone; the order numbers come from the board's cards. An
    // id with no card on this board is still listed, as "№?".
    QHash<QString, qint64> numbers;
    for (const BoardCard& card : board.cards)
        numbers.insert(card.deliveryId, card.orderNumber);
    // Batches come first, then orders split out, then those waiting, each group in the server's
    // order.
    QList<DistributionLine> out;
    for (const AssignedBatch& batch : answer.batches) {
        QStringList ids;
        for (const QString& id : batch.deliveryIds) {
            const auto found = numbers.constFind(id);
            ids << deliveryNumber(found != numbers.constEnd() ? std::optional<qint64>(*found) : std::nullopt);
        }
        // With card "a" numbered 12 and no card for "b", a batch of both for Anna is titled "Anna:
        // №12, №?".
        out.append({.kind = u"batch"_s,
                    .title = courierName(batch.courierUserId) + u": "_s + ids.join(u", "_s),
                    .subtitle = batchWhy(batch.explanation, d)});
    }
    // The reason of a split is shown as the server words it, while that of a waiting order below
    // is a code turned into a text.
    for (const DistributionNote& split : answer.split)
        out.append({.kind = u"split"_s,
                    .title = d.splitOut(clampedInt(split.orderNumber)),
                    .subtitle = split.reason});
    // Only NO_COURIER has a text of its own; any other reason, an empty one included, reads as not
    // ready soon.
    for (const DistributionNote& waiting : answer.waiting)
        out.append({.kind = u"waiting"_s,
                    .title = d.waits(clampedInt(waiting.orderNumber)),
                    .subtitle = waiting.reason == u"NO_COURIER" ? d.noFreeCourier() : d.notReadySoon()});
    return out;
}

// Falls back to the general word for a courier when there is no board or the id is not on it, so a
// line never starts with a bare id.
QString DispatchScreen::_courierName(const QString& userId) const {
    if (_board)
        for (const Courier& courier : _board->couriers)
            if (courier.userId == userId)
                return courier.name;
    return Strings::of(this).delivery().courier();
}

QCoro::Task<void> DispatchScreen::_autoAssign() {
    return calls().runAwaited(kAuto, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Checked before the request: when the action is not offered, the flow ends with no call
        // and no dialog.
        if (!offersAction(controller(), u"dispatch/assign"_s))
            co_return;
        BusinessController* c = &controller();
        auto assignCall = guard(this, [c] { return DispatchApi(*c).autoAssign(); });
        const std::optional<Distribution> answer = co_await ticket.step(assignCall);
        // A failure shows its error only: no reload, no dialog.
        if (!answer)
            co_return;
        // The reload comes before the lines are built, because their order numbers and courier
        // names are looked up in _board.
        auto loadCall = _load(false);
        co_await ticket.step(loadCall);
        // The user may have left the screen during the two awaits, and a dialog should not open
        // over another one. The lines below also need a board to read from.
        if (!isVisible() || !_board)
            co_return;
        const DeliveryTexts& d = Strings::of(this).delivery();
        // Worked out now and handed to the dialog by value, so the builder below reads neither the
        // board nor the screen.
        const QList<DistributionLine> lines = distributionLines(
            *answer, *_board, [this](const QString& id) { return _courierName(id); }, d);
        // Kept apart from the lines, which may hold split or waiting orders when no batch was
        // made; the note then stands above them.
        const bool noBatches = answer->batches.isEmpty();
        const QString title = d.distribution();
        const QString none = d.noNewBatches();
        const QString close = Strings::of(this).common().close();
        TabroRoute* route = showTabroDialog(
            this,
            [lines, noBatches, title, none, close](TabroRoute* r) -> QWidget* {
                auto* body = new QWidget;
                body->setObjectName(u"distributionList"_s);
                auto* column = new QVBoxLayout(body);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(0);
                if (noBatches)
                    column->addWidget(tabroPlainLabel(none, 14, QFont::Normal,
                                                      TabroTheme::of().neutrals.muted, u"noNewBatches"_s));
                // Numbers the rows within each kind, a missing count starting at 0: two batches
                // and a waiting order get the keys batch-0, batch-1 and waiting-0.
                QHash<QString, int> counts;
                for (const DistributionLine& line : lines)
                    column->addWidget(
                        distributionRow(line, line.kind + u'-' + QString::number(counts[line.kind]++)));
                auto* footer = new TabroButton({.label = close,
                                                .action = [r] { r->pop(QVariant()); },
                                                .kind = TabroButtonKind::secondary,
                                                .key = u"distributionClose"_s});
                auto* frame = new TabroDialogFrame(
                    {.title = title, .content = body, .footer = footer, .onClose = [r] { r->dismiss(); }});
                frame->setObjectName(u"distributionDialog"_s);
                return frame;
            },
            480);
        // The result is not used; awaiting it keeps this call running until the dialog is closed.
        auto closedCall = TabroRoute::result(route);
        co_await ticket.step(closedCall);
    });
}

// Asks for the edited settings, sends them, then reloads the board. The settings are taken by
// value because they are still needed, to compare and to send, after the sheet closes.
QCoro::Task<void> DispatchScreen::_settings(DispatchSettings settings) {
    return calls().runAwaited(kSettings, [this, settings](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!offersAction(controller(), u"dispatch/assign"_s))
            co_return;
        auto sheetCall = DispatchSettingsSheet::ask(this, settings);
        const std::optional<DispatchSettings> edited = co_await ticket.step(sheetCall);
        // Save with nothing changed ends like closing the sheet: no request, no reload and no
        // message.
        if (!edited || differingKeys(settings, *edited).isEmpty())
            co_return;
        BusinessController* c = &controller();
        // Both versions go along: the settings the sheet started from and the edited ones, copied
        // out of the optional.
        auto saveCall = guard(this, [c, settings, edited = *edited] {
            return DispatchApi(*c).patchDispatchSettings(settings, edited);
        });
        const bool saved = co_await ticket.step(saveCall);
        // Also after a refusal: the next opening shows what the server holds.
        auto loadCall = _load(false);
        co_await ticket.step(loadCall);
        // The confirmation waits for the reload and appears only if the save succeeded and the
        // screen is still in view.
        if (saved && isVisible())
            showInfo(this, Strings::of(this).delivery().settingsSaved());
    });
}

#include "moc_dispatch_toolbar.cpp"
