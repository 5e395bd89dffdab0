#include "ui/delivery/dispatch_board_view.h"

#include "i18n/common/strings.h"
#include "ui/common/page.h"
#include "ui/delivery/dispatch_columns.h"
#include "ui/delivery/dispatch_couriers.h"
#include "ui/delivery/dispatch_returned.h"
#include "ui/delivery/dispatch_screen.h"
#include "ui/delivery/dispatch_toolbar.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

DispatchBoardView::DispatchBoardView(const DispatchScreen& screen, DispatchToolbar* toolbar, bool wide,
                                     const QString& tab, DispatchBoardHooks hooks, QWidget* parent)
    : QWidget(parent), _screen(screen), _toolbarView(toolbar), _wide(wide), _hooks(std::move(hooks)) {
    const DeliveryTexts& d = Strings::of(&_screen).delivery();
    const TabroTheme& t = TabroTheme::of(&_screen);
    const BoardCardAction& onAction = _hooks.onAction;
    const auto& onReport = _hooks.onReport;
    const auto& onReturned = _hooks.onReturned;
    QWidget* view = this;
    setObjectName(u"dispatchBoard"_s);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QMargins padding = pagePadding(&_screen);
    padding.setTop(0);
    if (_wide) {
        outer->addWidget(new PageTitle(_toolbarView));
        auto* page = new QWidget(view);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(padding);
        column->setSpacing(12);
        _subtitleLabel = tabroPlainLabel(QString(), 13, QFont::Normal, t.neutrals.muted, u"boardSubtitle"_s);
        column->addWidget(_subtitleLabel);
        _couriersBar = new CouriersBar(onReport, page);
        column->addWidget(_couriersBar);
        auto* row = new QWidget(page);
        row->setObjectName(u"board"_s);
        auto* columns = new QHBoxLayout(row);
        columns->setContentsMargins(0, 0, 0, 0);
        columns->setSpacing(12);
        for (const auto& [code, codes] : DispatchScreen::columns())
            _columns.append(new DispatchColumn(code, d.column(code), onAction, nullptr, row));
        _returnedBlock = new ReturnedBlock(onReturned);
        _columns.append(new DispatchColumn(u"PROBLEMS"_s, d.problemsColumn(), onAction, _returnedBlock, row));
        for (DispatchColumn* frame : std::as_const(_columns))
            columns->addWidget(frame, 1);
        column->addWidget(row, 1);
        outer->addWidget(page, 1);
    } else {
        // A narrow page of the desktop's shell still heads itself; the phone's shell shows none.
        outer->addWidget(new PageTitle(nullptr, view));
        _list = new QScrollArea(view);
        _list->setObjectName(u"columns"_s);
        _list->setFrameShape(QFrame::NoFrame);
        _list->setWidgetResizable(true);
        _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _list->viewport()->installEventFilter(this);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(pagePadding(&_screen));
        column->setSpacing(12);
        _subtitleLabel = tabroPlainLabel(QString(), 13, QFont::Normal, t.neutrals.muted, u"boardSubtitle"_s);
        _subtitleLabel->setWordWrap(true);
        column->addWidget(_subtitleLabel);
        column->addWidget(_toolbarView);
        _couriersBar = new CouriersBar(onReport, page);
        column->addWidget(_couriersBar);
        _tabs = new TabroSegmented(
            {.selected = tab,
             .onChanged = [onTab = _hooks.onTab](const QVariant& value) { onTab(value.toString()); },
             .expand = true},
            page);
        _tabs->setObjectName(u"dispatchTabs"_s);
        column->addWidget(_tabs);
        _tabCards = new CardStack(onAction, page);
        column->addWidget(_tabCards);
        _returnedBlock = new ReturnedBlock(onReturned, page);
        column->addWidget(_returnedBlock);
        _tabEmpty = tabroPlainLabel(d.emptyColumn(), 14, QFont::Normal, t.neutrals.muted, u"emptyTab"_s);
        _tabEmpty->setAlignment(Qt::AlignCenter);
        column->addWidget(_tabEmpty);
        column->addStretch(1);
        _list->setWidget(page);
        outer->addWidget(_list, 1);
    }
}

void DispatchBoardView::retranslate() {
    const DeliveryTexts& d = Strings::of(&_screen).delivery();
    const auto& columns = DispatchScreen::columns();
    for (int i = 0; i < int(_columns.size()); ++i) {
        _columns.at(i)->setTitle(i < int(columns.size()) ? d.column(columns.at(i).first)
                                                         : d.problemsColumn());
        _columns.at(i)->stack()->invalidate();
    }
    if (_tabCards)
        _tabCards->invalidate();
    if (_tabEmpty)
        _tabEmpty->setText(d.emptyColumn());
    _couriersBar->retranslate();
    // The returned orders' cards word themselves; the painted cards and the tabs take their words
    // from the next show, which nothing skips.
    _tabLabels.clear();
    _appliedBoard.reset();
}

void DispatchBoardView::restyle() {
    const TabroTheme& t = TabroTheme::of(this);
    tabroStyleLabel(_subtitleLabel, 13, QFont::Normal, t.neutrals.muted);
    if (_tabEmpty)
        tabroStyleLabel(_tabEmpty, 14, QFont::Normal, t.neutrals.muted);
    _couriersBar->restyle();
}

bool DispatchBoardView::eventFilter(QObject* watched, QEvent* event) {
    if (_list && watched == _list->viewport() && event->type() == QEvent::Wheel &&
        static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 && _list->verticalScrollBar()->value() == 0)
        _hooks.onPull();
    return QWidget::eventFilter(watched, event);
}

void DispatchBoardView::show(const Board& board, const QList<ReturnedOrder>& returned,
                             const BoardRights& rights, const QString& tab, const QString& subtitle) {
    _subtitleLabel->setText(subtitle);
    if (_appliedBoard == board && _appliedReturned == returned && _appliedRights == rights &&
        _appliedTab == tab)
        return;
    _appliedBoard = board;
    _appliedReturned = returned;
    _appliedRights = rights;
    _appliedTab = tab;
    _toolbarView->setBoard(board, _wide, rights.assign);
    _couriersBar->setBoard(board, _wide, rights.assign);
    const DispatchScreen* screen = &_screen;
    const CardStack::Actions actions = [screen](const BoardCard& card) { return screen->cardActions(card); };
    const int problems = _screen.problemsCount();
    _returnedBlock->setOrders(returned);
    if (_wide) {
        for (int i = 0; i < int(DispatchScreen::columns().size()); ++i) {
            const QList<BoardCard> cards = _screen.inColumn(DispatchScreen::columns().at(i).first);
            _columns.at(i)->setCards(cards, false, actions, int(cards.size()));
        }
        DispatchColumn* problemsColumn = _columns.last();
        problemsColumn->setCards(_screen.problemCards(), true, actions, problems);
        problemsColumn->setTinted(problems > 0);
        return;
    }
    const DeliveryTexts& d = Strings::of(&_screen).delivery();
    QStringList labels;
    const QStringList& tabs = DispatchScreen::tabs();
    for (const QString& code : tabs)
        labels << d.phoneTab(code) + u' ' +
                      QString::number(code == u"PROBLEMS" ? problems : int(_screen.inColumn(code).size()));
    if (labels != _tabLabels || _tabs->params().selected.toString() != tab) {
        _tabLabels = labels;
        std::vector<TabroSegment> segments;
        for (int i = 0; i < int(tabs.size()); ++i)
            segments.push_back({.value = tabs.at(i), .label = labels.at(i), .key = u"tab-"_s + tabs.at(i)});
        TabroSegmented::Params params = _tabs->params();
        params.segments = std::move(segments);
        params.selected = tab;
        _tabs->setParams(std::move(params));
    }
    const bool problemsTab = tab == u"PROBLEMS";
    const QList<BoardCard> cards = problemsTab ? _screen.problemCards() : _screen.inColumn(tab);
    _tabCards->setCards(cards, problemsTab, actions);
    _returnedBlock->setVisible(problemsTab && !returned.isEmpty());
    _tabEmpty->setVisible(cards.isEmpty() && (!problemsTab || returned.isEmpty()));
}
