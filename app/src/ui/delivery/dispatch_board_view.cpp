/*
 * Builds the dispatch board once, either as columns side by side or as tabs over one scrolled
 * list, then refreshes the same widgets on each show(). A refresh asks the screen for the cards,
 * their actions and the problem count, and uses the board it is given for the comparison, the
 * toolbar and the couriers bar. The screen must therefore hold that board before show() is called.
 * Widgets that belong to the other form stay null, so later code has to check the form first. The
 * last shown state is kept, both to skip an equal refresh and to repeat one in a new language.
 */
#include "ui/delivery/dispatch_board_view.h"

#include "i18n/common/strings.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/theme_inks.h"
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

#include <utility>

using namespace Qt::StringLiterals;

// The hooks are moved into the member before the body runs, so the body reads _hooks; the
// parameter has already been moved from.
DispatchBoardView::DispatchBoardView(const DispatchScreen& screen, DispatchToolbar* toolbar, bool wide,
                                     const QString& tab, DispatchBoardHooks hooks, QWidget* parent)
    : QWidget(parent), _screen(screen), _toolbarView(toolbar), _wide(wide), _hooks(std::move(hooks)) {
    BoundTexts& texts = boundTexts(this);
    const BoardCardAction& onAction = _hooks.onAction;
    const auto& onReport = _hooks.onReport;
    const auto& onReturned = _hooks.onReturned;
    QWidget* view = this;
    setObjectName(u"dispatchBoard"_s);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QMargins padding = pagePadding(&_screen);
    // The wide form drops the top margin because the title stands directly above its page; the
    // narrow page asks for the padding again and keeps the top.
    padding.setTop(0);
    if (_wide) {
        outer->addWidget(new PageTitle(_toolbarView));
        auto* page = new QWidget(view);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(padding);
        column->setSpacing(12);
        _subtitleLabel = themedLabel(QString(), 13, QFont::Normal, mutedInk, u"boardSubtitle"_s);
        column->addWidget(_subtitleLabel);
        _couriersBar = new CouriersBar(onReport, page);
        column->addWidget(_couriersBar);
        auto* row = new QWidget(page);
        row->setObjectName(u"board"_s);
        auto* columns = new QHBoxLayout(row);
        columns->setContentsMargins(0, 0, 0, 0);
        columns->setSpacing(12);
        // Columns are appended in the order of columns() and the problems column comes last;
        // show() relies on this, reaching the first ones by the same index and the problems column
        // through last().
        for (const auto& [code, codes] : DispatchScreen::columns())
            _columns.append(new DispatchColumn(code, QString(), onAction, nullptr, row));
        // Made without a parent: the problems column puts it into its own list layout, which gives
        // it one.
        _returnedBlock = new ReturnedBlock(onReturned);
        _columns.append(new DispatchColumn(u"PROBLEMS"_s, QString(), onAction, _returnedBlock, row));
        for (int i = 0; i < int(_columns.size()); ++i) {
            DispatchColumn* frame = _columns.at(i);
            // With n entries in columns(), indexes 0 to n-1 carry a code and index n, the problems
            // column, carries none and takes its own title.
            const std::optional<QString> code = i < int(DispatchScreen::columns().size())
                                                    ? std::optional(DispatchScreen::columns().at(i).first)
                                                    : std::nullopt;
            texts.bind(frame, [frame, code](const Strings& s) {
                frame->setTitle(code ? s.delivery().column(*code) : s.delivery().problemsColumn());
            });
            columns->addWidget(frame, 1);
        }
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
        // Wheel events of a scroll area arrive at its viewport, so the filter is installed there
        // and not on the area.
        _list->viewport()->installEventFilter(this);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(pagePadding(&_screen));
        column->setSpacing(12);
        _subtitleLabel = themedLabel(QString(), 13, QFont::Normal, mutedInk, u"boardSubtitle"_s);
        _subtitleLabel->setWordWrap(true);
        column->addWidget(_subtitleLabel);
        column->addWidget(_toolbarView);
        _couriersBar = new CouriersBar(onReport, page);
        column->addWidget(_couriersBar);
        // The tabs start without segments; _retab() supplies them with the labels and counts.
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
        _tabEmpty = themedLabel(QString(), 14, QFont::Normal, mutedInk, u"emptyTab"_s);
        texts.text(_tabEmpty, &DeliveryTexts::emptyColumn);
        _tabEmpty->setAlignment(Qt::AlignCenter);
        column->addWidget(_tabEmpty);
        column->addStretch(1);
        _list->setWidget(page);
        outer->addWidget(_list, 1);
    }
    // The painted cards, their actions and the tabs' counts are worded from the board: worded
    // again in the new language, in the same views.
    texts.bind(this, [this](const Strings&) {
        if (!_appliedBoard)
            return;
        // Emptying _appliedBoard makes the comparison in show() fail, so the unchanged board goes
        // through the whole refresh again. The board is moved to a local first because show()
        // stores it back into the same member.
        const Board board = *std::exchange(_appliedBoard, std::nullopt);
        show(board, _appliedReturned, _appliedRights, _appliedTab, _subtitleLabel->text());
    });
}

// A wheel turn upwards while the list already stands at its top counts as a pull. The event is
// still passed on, so scrolling is not affected. In the wide form _list is null and nothing is
// watched.
bool DispatchBoardView::eventFilter(QObject* watched, QEvent* event) {
    if (_list && watched == _list->viewport() && event->type() == QEvent::Wheel &&
        static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 && _list->verticalScrollBar()->value() == 0)
        _hooks.onPull();
    return QWidget::eventFilter(watched, event);
}

void DispatchBoardView::show(const Board& board, const QList<ReturnedOrder>& returned,
                             const BoardRights& rights, const QString& tab, const QString& subtitle) {
    // Set before the comparison, so a changed subtitle appears even when the board is the same.
    _subtitleLabel->setText(subtitle);
    // An empty optional equals no board, so the first call gets past this check.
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
    // This must come before the narrow form's setVisible() below: on a changed list setOrders()
    // shows or hides the block by itself, which would otherwise bring it up under a tab it does
    // not belong to.
    _returnedBlock->setOrders(returned);
    if (_wide) {
        for (int i = 0; i < int(DispatchScreen::columns().size()); ++i) {
            const QList<BoardCard> cards = _screen.inColumn(DispatchScreen::columns().at(i).first);
            _columns.at(i)->setCards(cards, false, actions, int(cards.size()));
        }
        DispatchColumn* problemsColumn = _columns.last();
        // The count comes from the screen and is not derived from the number of cards passed,
        // unlike in the other columns.
        problemsColumn->setCards(_screen.problemCards(), true, actions, problems);
        problemsColumn->setTinted(problems > 0);
        return;
    }
    _retab(Strings::of(&_screen), tab);
    const bool problemsTab = tab == u"PROBLEMS";
    const QList<BoardCard> cards = problemsTab ? _screen.problemCards() : _screen.inColumn(tab);
    _tabCards->setCards(cards, problemsTab, actions);
    _returnedBlock->setVisible(problemsTab && !returned.isEmpty());
    // The problems tab is empty only without cards and without returned orders: no cards and one
    // returned order show the block and no empty text.
    _tabEmpty->setVisible(cards.isEmpty() && (!problemsTab || returned.isEmpty()));
}

// Each label is the tab's name, a space and its count, so a changed count alone gives a new label
// and remakes the segments.
void DispatchBoardView::_retab(const Strings& strings, const QString& tab) {
    const DeliveryTexts& d = strings.delivery();
    const int problems = _screen.problemsCount();
    QStringList labels;
    const QStringList& tabs = DispatchScreen::tabs();
    for (const QString& code : tabs)
        labels << d.phoneTab(code) + u' ' +
                      QString::number(code == u"PROBLEMS" ? problems : int(_screen.inColumn(code).size()));
    // The control's own selection is compared too, since a tap may have moved it away from the tab
    // asked for while the labels stayed equal.
    if (labels == _tabLabels && _tabs->params().selected.toString() == tab)
        return;
    _tabLabels = labels;
    std::vector<TabroSegment> segments;
    for (int i = 0; i < int(tabs.size()); ++i)
        segments.push_back({.value = tabs.at(i), .label = labels.at(i), .key = u"tab-"_s + tabs.at(i)});
    // Starting from the current parameters keeps the change handler and the expand setting given
    // at construction.
    TabroSegmented::Params params = _tabs->params();
    params.segments = std::move(segments);
    params.selected = tab;
    _tabs->setParams(std::move(params));
}
