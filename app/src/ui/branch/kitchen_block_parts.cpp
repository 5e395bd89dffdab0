/*
 * Lays out, rewords, redraws and saves the rows that kitchen blocks are built from. A split row
 * decides its direction again on every resize, and its note takes its colour from both the theme
 * and the warning flag. Switch rows are matched by object name against the keys asked for, then
 * either updated in place or dropped and built anew. A station change is a coroutine with two
 * awaited steps, the reason and then the save, and it ends early when no reason comes back.
 */
#include "ui/branch/kitchen_block_parts.h"

#include "async/screen_calls.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTimer>

KitchenSplitRow::KitchenSplitRow(const QString& key, int beside, int sideWidth, QWidget* parent)
    : QWidget(parent), _beside(beside), _sideWidth(sideWidth) {
    setObjectName(key);
    _layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    _layout->setContentsMargins(0, 8, 0, 8);
    _layout->setSpacing(8);
    auto* texts = new QWidget(this);
    auto* lines = new QVBoxLayout(texts);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    _title = tabroMakeLabel(texts, {});
    _subtitle = tabroMakeLabel(texts, {});
    _subtitle->setObjectName(key + QStringLiteral("-note"));
    followTheme(_title, 14, 500, textInk);
    // Reads _warning on each run, so a change of theme keeps the tone that setWarning() chose.
    followTheme(_subtitle, 12, 400, [this](const TabroTheme& theme) {
        return _warning ? theme.attention.foreground : theme.neutrals.muted;
    });
    lines->addWidget(_title);
    lines->addWidget(_subtitle);
    lines->addStretch(1);
    _side = new QWidget(this);
    _layout->addWidget(texts, 1);
    _layout->addWidget(_side, 0, Qt::AlignTop);
    arrange(width());
}

void KitchenSplitRow::setWarning(bool warning) {
    _warning = warning;
    const TabroTheme& theme = TabroTheme::of(this);
    // Uses the same size, weight and colours as the followTheme() call in the constructor; change
    // the two together, or the note would look different after a change of theme.
    tabroStyleLabel(_subtitle, 12, 400, _warning ? theme.attention.foreground : theme.neutrals.muted);
}

void KitchenSplitRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

// The threshold grows with the text scale: with _beside at 480 and a scale of 1.25, the side
// column stands beside the texts from a width of 600.
void KitchenSplitRow::arrange(int width) {
    const bool besides = width >= _beside * tabroTextScale(this);
    if (besides == _besides &&
        _layout->direction() == (besides ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom))
        return;
    _besides = besides;
    _layout->setDirection(besides ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (besides)
        _side->setFixedWidth(_sideWidth);
    else {
        // setFixedWidth() pins both bounds, so both are released here; otherwise the stacked side
        // column would stay _sideWidth wide.
        _side->setMinimumWidth(0);
        _side->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void kitchenRelabel(TabroSegmented* choice, const std::function<QString(const QString& value)>& labelOf) {
    TabroSegmented::Params params = choice->params();
    for (TabroSegment& segment : params.segments)
        segment.label = labelOf(segment.value.toString());
    choice->setParams(std::move(params));
}

QWidget* kitchenDivider(QWidget* parent) {
    return new TabroDivider(Qt::Horizontal, parent);
}

void kitchenLater(QObject* context, std::function<void()> action) {
    // The context bounds the action's life: if that object is destroyed first, the action does not
    // run.
    QTimer::singleShot(0, context, std::move(action));
}

void kitchenDrop(QWidget*& rows) {
    if (!rows)
        return;
    rows->hide();
    // Losing the parent takes the rows out of its layout and out of findChildren() at once, while
    // deleteLater() keeps a row alive until its running handler has returned.
    rows->setParent(nullptr);
    rows->deleteLater();
    rows = nullptr;
}

void kitchenSwitchRows(QWidget*& rows, QBoxLayout* into, std::vector<KitchenSwitchLine> lines) {
    if (rows) {
        const QList<TabroSwitchRow*> shown = rows->findChildren<TabroSwitchRow*>(Qt::FindDirectChildrenOnly);
        // The count is compared first, which keeps lines[i] in range below; shown keys a, b
        // against new keys b, a count as different.
        bool same = shown.size() == qsizetype(lines.size());
        for (qsizetype i = 0; same && i < shown.size(); ++i)
            same = shown[i]->objectName() == lines[size_t(i)].key;
        if (same) {
            for (qsizetype i = 0; i < shown.size(); ++i)
                shown[i]->setParams(std::move(lines[size_t(i)].params));
            return;
        }
    }
    kitchenDrop(rows);
    rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (KitchenSwitchLine& line : lines) {
        auto* row = new TabroSwitchRow(std::move(line.params), rows);
        row->setObjectName(line.key);
        column->addWidget(row);
    }
    into->addWidget(rows);
}

QCoro::Task<bool> changeKitchenStation(QWidget* block, BusinessController* c, TabroCallTicket& ticket,
                                       KitchenStationChange change) {
    auto reasonCall = askReason(block, {.title = change.title});
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    if (!reason)
        co_return false;
    const QString id = change.id;
    KitchenStationEdit edit = change.edit;
    edit.reason = reason;
    auto saveCall =
        guard(block, [c, id, edit] { return BranchSettingsApi::setKitchenStation(*c, id, edit); });
    const bool done = co_await ticket.step(saveCall);
    co_return done;
}

#include "moc_kitchen_block_parts.cpp"
