/*
 * Shows a page's documents as a table when wide() holds and as painted cards otherwise, with
 * filters, a search, a selection and menus over them. Inputs come whole through setParams, which
 * lays the controls out in applyWidth and ends in refresh; refresh sifts the given rows through
 * DocFilter::passes into _shown, and the head, filters, body and bulk bar are then written from
 * _shown, _filter and _selection. A user's choice changes _filter or _selection first and the
 * widgets are set again from it. The selection holds row ids and so outlives a refilter, while
 * taps and menus carry an index into _shown. Choosing a period and posting drafts are coroutines
 * that look again at whether the page is still shown after they wait.
 */
#include "ui/stock/doc_list.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_style.h"
#include "ui/common/announcers.h"
#include "ui/common/card_parts.h"
#include "ui/common/classic/classic.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/doc_print.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"

#include <QAction>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// A state not named here counts as unfinished: it passes the "draft" filter and adds to the number
// in that filter's label. A new DocState has to be placed on one side or the other here.
bool finished(DocState state) {
    return state == DocState::posted || state == DocState::reversed;
}

// Empty parts are left out, so no stray separator shows: a number "12" with an empty subject gives
// "12", and "12" with "Main" gives "12 · Main".
QString joined(std::initializer_list<QString> parts) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(u" · "_s);
}

// The rows as painted cards: number and subject over date, warehouse and author, the badge and
// the total on the right. Only the entries in view are painted.
class DocCards : public TabroControl {
public:
    // The texts come ready made from refreshBody. The painter uses all of them but key, and an
    // empty total leaves its place to the text lines.
    struct Entry {
        QString key;
        QString first;
        QString second;
        QString status;
        TabroStatus tone;
        QString total;
    };
    // Both get the index of the entry, which matches _shown only because refreshBody builds the
    // entries from it in the same order.
    std::function<void(int)> onTap;
    std::function<void(int, QPoint)> onMenu;

    DocCards() {
        setObjectName(u"docsCards"_s);
        // Qt does not clear the background under an opaque widget, so paintEvent has to fill the
        // whole exposed part itself before drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        _longPress.setSingleShot(true);
        _longPress.setInterval(500);
        // A press held for half a second opens the menu. _pressed is emptied before the handler
        // runs, so the release that follows finds no pressed row and does not count as a tap too.
        QObject::connect(&_longPress, &QTimer::timeout, this, [this] {
            if (_pressed >= 0 && onMenu) {
                const int row = std::exchange(_pressed, -1);
                onMenu(row, mapToGlobal(_pressPoint));
            }
        });
    }
    // The height is fixed to the rows, so the scroll area around can scroll over them; an empty
    // list keeps one pixel. The pressed row is forgotten because its index may mean another
    // document in the new entries: a press begun before the change ends in nothing.
    void setEntries(std::vector<Entry> entries) {
        _entries = std::move(entries);
        _pressed = -1;
        setFixedHeight(std::max(1, int(_entries.size()) * pitch()));
        update();
    }
    const std::vector<Entry>& entries() const { return _entries; }
    // One row's height: 10 above, two lines of 22 with 2 between them, and 10 below make 66.
    // paintEvent writes those offsets out, so a change here has to be made there too.
    static int pitch() { return 66; }
    // Gives -1 outside the rows. The test for a negative y is needed because integer division
    // rounds towards zero: y = -10 would give row 0. Inside, y = 140 gives row 2.
    int rowAt(const QPoint& p) const {
        const int row = p.y() / pitch();
        return p.y() >= 0 && row < int(_entries.size()) ? row : -1;
    }
    QRect entryRect(int row) const { return QRect(0, row * pitch(), width(), pitch()); }
    std::pair<int, int> lastPainted() const { return _painted; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        const QRect exposed = event->rect();
        p.fillRect(exposed, t.neutrals.surface);
        const int n = int(_entries.size());
        // Only rows touching the exposed rectangle are drawn. Exposed from y = 130 to y = 400,
        // that is rows 1 to 6, cut at the last entry. With no entries last is -1 and the loop does
        // not run.
        const int first = std::max(0, exposed.top() / pitch());
        const int last = std::min(n - 1, exposed.bottom() / pitch());
        const QFont strong = tabroKitFont(15, 600);
        const QFont small = tabroKitFont(13, 400);
        const QFont badge = tabroKitFont(12, 600);
        const QFontMetricsF strongM(strong), smallM(small), badgeM(badge);
        for (int i = first; i <= last; ++i) {
            const Entry& e = _entries[size_t(i)];
            const QRect box = entryRect(i).adjusted(16, 10, -16, -10);
            if (i == _pressed) {
                QColor tint = t.neutrals.text;
                tint.setAlphaF(0.06);
                p.fillRect(entryRect(i), tint);
            }
            // The badge is as wide as its text plus 8 on either side, and stands against the right
            // edge.
            const double badgeW = badgeM.horizontalAdvance(e.status) + 16;
            const QRectF pill(box.right() - badgeW, box.top(), badgeW, 22);
            p.setPen(Qt::NoPen);
            const StatusColors colors = t.status(e.tone);
            p.setBrush(colors.background);
            p.drawRoundedRect(pill, 11, 11);
            p.setFont(badge);
            p.setPen(colors.foreground);
            p.drawText(pill, Qt::AlignCenter, e.status);
            // From here right is the edge the text lines must stop at, 10 clear of whatever stands
            // to their right.
            double right = pill.left() - 10;
            if (!e.total.isEmpty()) {
                p.setFont(strong);
                p.setPen(t.neutrals.text);
                const QRectF totalBox(box.left(), box.top() + 24, box.width(), 22);
                p.drawText(totalBox, Qt::AlignRight | Qt::AlignVCenter, e.total);
                // Both lines share the tighter of the two limits. On a card 360 wide the box runs
                // from 16 to 343; a badge text of 70 puts the pill at 257 and its limit at 247, a
                // total of 80 gives 253, so 247 wins and the text gets 231.
                right = std::min(right, box.right() - strongM.horizontalAdvance(e.total) - 10);
            }
            // On a very narrow card the badge and the total can leave less than nothing; the width
            // then stays at zero instead of going negative.
            const double textW = std::max(0.0, right - box.left());
            p.setFont(strong);
            p.setPen(t.neutrals.text);
            p.drawText(QRectF(box.left(), box.top(), textW, 22), Qt::AlignLeft | Qt::AlignVCenter,
                       strongM.elidedText(e.first, Qt::ElideRight, textW));
            p.setFont(small);
            p.setPen(t.neutrals.muted);
            p.drawText(QRectF(box.left(), box.top() + 24, textW, 22), Qt::AlignLeft | Qt::AlignVCenter,
                       smallM.elidedText(e.second, Qt::ElideRight, textW));
            // The line under a row parts it from the next, so the last row has none.
            if (i + 1 < n)
                p.fillRect(QRect(16, entryRect(i).bottom(), width() - 32, 1), t.neutrals.border);
        }
        _painted = {first, last};
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Recorded for whichever button went down, since the release of the right button needs a
        // matching row as well. Only the left one starts the long press.
        _pressed = rowAt(event->position().toPoint());
        _pressPoint = event->position().toPoint();
        if (event->button() == Qt::LeftButton && _pressed >= 0)
            _longPress.start();
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Stopped before anything else, so a short tap does not open the menu half a second later.
        _longPress.stop();
        const int row = rowAt(event->position().toPoint());
        const int pressed = std::exchange(_pressed, -1);
        update();
        // A tap counts only when it goes down and up on the same row. Sliding to another row,
        // leaving the rows, or a long press that has already emptied _pressed all end here.
        if (row < 0 || row != pressed)
            return;
        if (event->button() == Qt::LeftButton && onTap) {
            // The handler is called through a copy, because what it does may replace the function
            // held in onTap or delete this widget while it still runs.
            auto tap = onTap;
            tap(row);
        } else if (event->button() == Qt::RightButton && onMenu) {
            auto menu = onMenu;
            menu(row, event->globalPosition().toPoint());
        }
    }

private:
    std::vector<Entry> _entries;
    int _pressed = -1;
    QPoint _pressPoint;
    QTimer _longPress;
    // The first and last row of the latest paint, or -1 and -1 before the first one. After a
    // partial repaint it covers just the part repainted.
    std::pair<int, int> _painted{-1, -1};
};

// The bar over the rows while some are chosen, on the brand's soft colour.
class BulkBar : public TabroControl {
public:
    BulkBar() { setObjectName(u"docsBulk"_s); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme().palette.soft);
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

// Made without a label: refreshBulk and refreshBody put the words in, so they follow the language.
TabroButton* textButton(const QString& key, std::function<void()> action) {
    return new TabroButton(
        {.action = std::move(action), .kind = TabroButtonKind::text, .compact = true, .key = key});
}

} // namespace

// ---- DocFilter -----------------------------------------------------------------------------

bool DocFilter::passes(const DocRow& row, const QDateTime& now) const {
    // "draft" means everything not finished, while "posted" and "reversed" each mean that one
    // state. Any other word, "all" among them, filters nothing by state.
    if (status == u"draft" && finished(row.state))
        return false;
    if (status == u"posted" && row.state != DocState::posted)
        return false;
    if (status == u"reversed" && row.state != DocState::reversed)
        return false;
    // Counts whole days of 24 hours back from now, not calendar days. With a window of 7, a row
    // from 6 days and 23 hours ago gives 6 and stays; one from exactly 7 days ago gives 7 and
    // goes. Rows without a time pass, and so do rows later than now, whose elapsed time is
    // negative.
    if (window > 0 && row.occurredAt) {
        const qint64 elapsed = row.occurredAt->msecsTo(now);
        if (elapsed / kDayMs >= window)
            return false;
    }
    // The chosen period is compared by local calendar date and includes both its ends. When the
    // page handles periods itself through onPeriod, its rows are taken as they come.
    if (window == -1 && range && !serverPeriod && row.occurredAt) {
        const QDate day = row.occurredAt->toLocalTime().date();
        if (day < range->first || day > range->second)
            return false;
    }
    if (subject && row.subtitle != *subject)
        return false;
    // With a server search the rows are already the answer, so they are not matched against the
    // text again; a second match could hide rows found by something the row does not show.
    if (!serverSearch && !row.matches(search.trimmed()))
        return false;
    return true;
}

// ---- DocList -------------------------------------------------------------------------------

DocList::DocList(BusinessController& c, DocListParams params, QWidget* parent)
    : TabroControl(parent), _c(c), _params(std::move(params)) {
    setObjectName(u"docList"_s);
    // A page that holds only its last days starts on that window; without such a limit 0 stands
    // for all time.
    _filter.window = _params.days.value_or(0);
    _searchTimer = new QTimer(this);
    _searchTimer->setSingleShot(true);
    _searchTimer->setInterval(250);
    // Sends the query left in "pending" once typing has paused for 250 ms. _lastSent is noted
    // before the handler runs, so searchEdited compares with the query that is on its way.
    connect(_searchTimer, &QTimer::timeout, this, [this] {
        _lastSent = _searchTimer->property("pending").toString();
        if (_params.onSearch) {
            auto onSearch = _params.onSearch;
            onSearch(_lastSent);
        }
    });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea;
    _scroll->setObjectName(_params.listKey);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    outer->addWidget(_scroll);
    _content = new QWidget;
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _scroll->setWidget(_content);

    // Head.
    _headRow = new QWidget;
    _headRow->setObjectName(u"docsHead"_s);
    _title = new QLabel;
    _title->setObjectName(u"docsTitle"_s);
    _title->setWordWrap(true);
    _count = new QLabel;
    _count->setObjectName(u"docsCount"_s);
    column->addWidget(_headRow);

    _underHeadBox = new QWidget;
    _underHeadLayout = new QVBoxLayout(_underHeadBox);
    _underHeadLayout->setContentsMargins(0, 0, 0, 0);
    _underHeadLayout->setSpacing(8);
    column->addWidget(_underHeadBox);

    buildFilterBar();
    column->addWidget(_filterBar);

    // Bulk bar.
    _bulk = new BulkBar;
    {
        auto* row = new QHBoxLayout(_bulk);
        row->setContentsMargins(14, 8, 14, 8);
        row->setSpacing(8);
        _bulkCount = new QLabel;
        _bulkCount->setObjectName(u"docsBulkCount"_s);
        row->addWidget(_bulkCount);
        row->addStretch(1);
        _bulkPost = new TabroButton(TabroButtonParams{.glyph = TabroIcon::named(u"check"),
                                                      .kind = TabroButtonKind::secondary,
                                                      .compact = true,
                                                      .key = u"bulkPost"_s});
        row->addWidget(_bulkPost);
        auto* print = new TabroButton(TabroButtonParams{
            .action =
                [this] {
                    // The chosen rows are gathered at the click, so the job works on that list
                    // even if the selection changes while it runs.
                    spawn(printDocs(this, _c, _params.title, chosenRows(), _params.sumTitle.has_value()),
                          u"printing documents"_s);
                },
            .kind = TabroButtonKind::secondary,
            .compact = true,
            .key = u"bulkPrint"_s});
        row->addWidget(print);
        auto* excel = new TabroButton(
            TabroButtonParams{.action =
                                  [this] {
                                      spawn(excelDocs(this, _c, _params.title, _params.subjectTitle,
                                                      chosenRows(), _params.sumTitle.has_value()),
                                            u"saving documents"_s);
                                  },
                              .glyph = TabroIcon::named(u"download"),
                              .kind = TabroButtonKind::secondary,
                              .compact = true,
                              .key = u"bulkExcel"_s});
        row->addWidget(excel);
        row->addWidget(textButton(u"bulkClear"_s, [this] { clearSelection(); }));
    }
    column->addWidget(_bulk);

    // Body.
    _table = new TabroTable(TabroTable::Params{.fitRows = true});
    _table->setObjectName(u"docsTable"_s);
    column->addWidget(_table);
    auto* cards = new DocCards;
    // The index is checked against _shown as it is at the tap. The handler is copied because it
    // may lead to setParams, which replaces _params and with it the function being run.
    cards->onTap = [this](int i) {
        if (i < _shown.size() && _params.onOpen) {
            auto onOpen = _params.onOpen;
            onOpen(_shown[i]);
        }
    };
    cards->onMenu = [this](int i, QPoint at) {
        if (i < _shown.size())
            openRowMenu(_shown[i], at);
    };
    _cards = cards;
    column->addWidget(_cards);
    _empty = new TabroPanel(TabroPanel::Params{.child = (_emptyText = new QLabel)});
    _empty->setObjectName(u"docsEmpty"_s);
    _emptyText->setWordWrap(true);
    column->addWidget(_empty);
    _pickAllRow = new QWidget;
    {
        auto* row = new QHBoxLayout(_pickAllRow);
        row->setContentsMargins(0, 0, 0, 0);
        _pickAll = textButton(u"pickAll"_s, [this] { pickAll(); });
        row->addWidget(_pickAll);
        row->addStretch(1);
    }
    column->addWidget(_pickAllRow);
    // Gets its label and its action in refreshBody, and is hidden there while there is nothing
    // more to load.
    _more = new TabroButton(
        TabroButtonParams{.kind = TabroButtonKind::secondary, .compact = true, .key = u"moreDocuments"_s});
    column->addWidget(_more, 0, Qt::AlignHCenter);
    _hint = new QLabel;
    _hint->setObjectName(u"docsHint"_s);
    _hint->setWordWrap(true);
    column->addWidget(_hint);
    column->addStretch(1);

    // Pull-to-refresh, on a desktop the refresh key.
    auto* reload = new QAction(this);
    reload->setShortcut(QKeySequence::Refresh);
    // The key works only while the focus is in the list or a control inside it, so other parts of
    // the window keep their own refresh. A shortcut needs its action added to a widget, hence
    // addAction below.
    reload->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(reload, &QAction::triggered, this, [this] {
        if (_params.onRefresh)
            spawn(_params.onRefresh(), u"reloading documents"_s);
    });
    addAction(reload);

    // The head's, the note's and the hint's colours are set with their words: a new theme sets
    // them again, on the same widgets.
    restyleOnTheme(this, [this](const TabroTheme&) {
        refreshHead();
        refreshBody();
        refreshBulk();
    });
    _steps = new WidthSteps(this, [this](int) { applyWidth(); });
    // The given controls are taken over before applyWidth, which lays out whatever _filters holds
    // and then fills every part through refresh.
    adopt(_underHead, _params.underHead, _underHeadLayout);
    adoptFilters(_params.filters);
    applyWidth();
}

DocList::~DocList() {
    // A search still waiting for its pause is dropped with the list, not sent.
    _searchTimer->stop();
}

// Both forms of the status choice are made once and kept. applyWidth puts one of them in the bar
// and hides the other, and refreshFilters fills only the one in use.
void DocList::buildFilterBar() {
    _filterBar = new QWidget;
    _filterBar->setObjectName(u"docsFilters"_s);
    _filterLayout = new WrapLayout(_filterBar, 8, true);
    _statusSegments = new TabroSegmented(
        TabroSegmented::Params{.onChanged = [this](const QVariant& v) { setStatus(v.toString()); },
                               .compact = true},
        _filterBar);
    _statusSelect = new TabroSelect(TabroSelectParams{}, _filterBar);
    _period = new TabroSelect(TabroSelectParams{}, _filterBar);
    _period->setObjectName(u"docsPeriod"_s);
    _subject = new TabroSelect(TabroSelectParams{}, _filterBar);
    _subject->setObjectName(u"docsCounterparty"_s);
    _search = new QLineEdit(_filterBar);
    _search->setObjectName(u"docsSearch"_s);
    _search->setClearButtonEnabled(true);
    _search->setMinimumWidth(220);
    // textEdited comes from the user's edits and not from setText, so refreshFilters can write the
    // text back without starting another search. That is also why setSearchText calls searchEdited
    // itself.
    connect(_search, &QLineEdit::textEdited, this, [this](const QString& text) { searchEdited(text); });
}

// Takes ownership of the given controls and keeps those passed again: from A and B to B and C, A
// is deleted, B stays as it is and C is added. Adding a widget the layout already holds moves it
// to the end, so the order follows the new list. deleteLater lets a control whose own signal led
// here finish its work first.
void DocList::adopt(std::vector<QWidget*>& mine, const std::vector<QWidget*>& given, QVBoxLayout* into) {
    for (QWidget* w : mine)
        if (std::find(given.begin(), given.end(), w) == given.end())
            w->deleteLater();
    mine = given;
    for (QWidget* w : mine)
        into->addWidget(w);
}

// Keeps and drops controls as adopt does, but only gives them their parent. A widget that changes
// parent becomes hidden, so applyWidth has to follow, to lay them out and show them.
void DocList::adoptFilters(const std::vector<QWidget*>& given) {
    for (QWidget* w : _filters)
        if (std::find(given.begin(), given.end(), w) == given.end())
            w->deleteLater();
    _filters = given;
    for (QWidget* w : _filters)
        w->setParent(_filterBar);
}

// New inputs leave the filter, the search text and the selection as they are. A control missing
// from the new lists is deleted, so a caller must pass again the ones it wants to keep.
void DocList::setParams(DocListParams params) {
    const std::vector<QWidget*> underHead = params.underHead;
    const std::vector<QWidget*> filters = params.filters;
    _params = std::move(params);
    adopt(_underHead, underHead, _underHeadLayout);
    adoptFilters(filters);
    applyWidth();
}

void DocList::applyWidth() {
    // The filter bar: one wrapping line from medium pages up, a column of full-width controls
    // on narrow ones.
    const bool isWide = wide();
    const bool flow = _steps->step() >= 1;
    // The order in this list is the order on the page: status, period, subject, the page's own
    // filters, then the search.
    std::vector<QWidget*> controls{isWide ? static_cast<QWidget*>(_statusSegments) : _statusSelect, _period,
                                   _subject};
    controls.insert(controls.end(), _filters.begin(), _filters.end());
    controls.push_back(_search);
    (isWide ? _statusSelect : static_cast<QWidget*>(_statusSegments))->hide();
    // Only the status control in use carries the name, so a lookup of "docsStatus" finds the one
    // on screen at either width.
    _statusSegments->setObjectName(isWide ? u"docsStatus"_s : QString());
    _statusSelect->setObjectName(isWide ? QString() : u"docsStatus"_s);
    // A widget takes no second layout while it has one, so the old one goes first. Deleting a
    // layout leaves its widgets alive under the bar, ready for the new one.
    delete _filterBar->layout();
    QLayout* layout =
        flow ? static_cast<QLayout*>(new WrapLayout(_filterBar, 8, true)) : new QVBoxLayout(_filterBar);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!flow)
        layout->setSpacing(8);
    for (QWidget* w : controls) {
        layout->addWidget(w);
        w->show();
    }
    // Null for the column form, so the pointer does not go on naming the layout deleted above.
    _filterLayout = flow ? static_cast<WrapLayout*>(layout) : nullptr;
    // The head: inside a section tab the new-document button stands in a bar of its own. It is
    // laid out again only when that form changes: new inputs (a new language's words among them)
    // keep the bar and the button.
    const HeadForm form = !_params.onNew                          ? HeadForm::bare
                          : isWide && OpenDocument::inTabOf(this) ? HeadForm::bar
                                                                  : HeadForm::line;
    // The form is stored before layHead, which reads _headForm to decide on the button and the
    // bar.
    if (form != _headForm) {
        _headForm = form;
        layHead();
    }
    // Has to come last: the loop above showed every control, and refreshFilters hides the subject
    // choice again when it has fewer than two subjects. It also gives a newly made button its
    // label and action.
    refresh();
}

// Rebuilds the head for _headForm around the same title and count. _new exists exactly when the
// form is not bare, so the other methods can test the pointer alone.
void DocList::layHead() {
    delete _headRow->layout();
    // A bar deletes its children with itself, so they are moved back to the head first; otherwise
    // the new-document button would go with the bar and _new would point at nothing.
    for (auto* bar : _headRow->findChildren<ClassicBar*>(Qt::FindDirectChildrenOnly)) {
        for (QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->setParent(_headRow);
        delete bar;
    }
    if (_headForm != HeadForm::bare && !_new) {
        _new = new TabroButton(TabroButtonParams{.glyph = TabroIcon::named(u"add"), .compact = true}, _headRow);
    } else if (_headForm == HeadForm::bare && _new) {
        delete _new;
        _new = nullptr;
    }
    auto* head = new QVBoxLayout(_headRow);
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(8);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(_title, 0, Qt::AlignVCenter);
    line->addWidget(_count, 0, Qt::AlignVCenter);
    line->addStretch(1);
    // The title and the count were put in a layout that had no widget yet; joining it to the
    // head's layout gives them _headRow as their parent.
    head->addLayout(line);
    if (_headForm == HeadForm::bar)
        head->addWidget(new ClassicBar({_new}, _headRow));
    else if (_new)
        line->addWidget(_new, 0, Qt::AlignVCenter);
    // Moving the button between the bar and the head hides it, as any change of parent does.
    if (_new)
        _new->show();
}

// The order has to match the cells and styles refreshBody makes for each row: tick, number, date,
// subject, warehouse, the sum if there is one, author, status. That is seven columns, or eight
// with sumTitle, and both places test the same field.
std::vector<TabroTableColumn> DocList::columns() const {
    const DocsTexts& d = Strings::of(this).docs();
    std::vector<TabroTableColumn> out{{.caption = QString(), .width = 28, .tick = true},
                                      {.caption = d.colNo(), .share = 0.8},
                                      {.caption = d.colDate(), .share = 1.1},
                                      {.caption = _params.subjectTitle, .share = 2.4},
                                      {.caption = d.colWarehouse(), .share = 1.4}};
    if (_params.sumTitle)
        out.push_back({.caption = *_params.sumTitle, .share = 1.2, .numeric = true});
    out.push_back({.caption = d.colWho(), .share = 1.3});
    out.push_back({.caption = d.colStatus(), .share = 1.3});
    return out;
}

// Works everything out anew from _params.rows and _filter, then writes all four parts. Anything
// that changes the rows or the filter must end here; a change of the selection alone needs only
// refreshBody and refreshBulk.
void DocList::refresh() {
    // Subjects, and a choice whose subject went.
    _subjects.clear();
    if (_params.rows) {
        QSet<QString> seen;
        for (const DocRow& row : *_params.rows)
            if (!row.subtitle.isEmpty() && !seen.contains(row.subtitle)) {
                seen.insert(row.subtitle);
                _subjects << row.subtitle;
            }
        std::sort(_subjects.begin(), _subjects.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    }
    // Without this, a subject that has left the rows would go on filtering them all away, while
    // the drop-down no longer offered it.
    if (_filter.subject && !_subjects.contains(*_filter.subject))
        _filter.subject.reset();
    // Set before the rows are sifted, because passes reads both flags to leave out the tests the
    // page's own handlers answer for.
    _filter.serverSearch = bool(_params.onSearch);
    _filter.serverPeriod = bool(_params.onPeriod);
    _shown.clear();
    if (_params.rows) {
        // One moment is taken for all the rows, so two rows of the same time cannot fall on
        // different sides of the window.
        const QDateTime now = _c.viewToday();
        for (const DocRow& row : *_params.rows)
            if (_filter.passes(row, now))
                _shown.append(row);
    }
    refreshHead();
    refreshFilters();
    refreshBody();
    refreshBulk();
}

void DocList::refreshHead() {
    const bool isWide = wide();
    _title->setText(_params.title);
    tabroStyleLabel(_title, isWide ? 24 : 20, 700, theme().neutrals.text);
    // Counts all the loaded rows, whatever the filter shows, with a plus when more can be loaded:
    // 50 rows with hasMore read "50+". While the rows are not there the count is hidden.
    _count->setVisible(_params.rows.has_value());
    if (_params.rows)
        _count->setText(QString::number(_params.rows->size()) + (_params.hasMore ? u"+"_s : QString()));
    const StatusColors tone = theme().status(TabroStatus::neutral);
    tabroSetBox(_count, {.fill = tone.background, .radius = 10, .padding = QMargins(8, 2, 8, 2)});
    tabroSetTextColor(_count, tone.foreground);
    QFont countFont = _count->font();
    countFont.setWeight(QFont::DemiBold);
    _count->setFont(countFont);
    if (_new) {
        _new->setObjectName(_params.newKey);
        // The button's own params are changed and set back, so the glyph and the compact size
        // given in layHead stay.
        auto params = _new->params();
        params.label = _params.newLabel;
        params.action = _params.onNew;
        params.key = _params.newKey;
        _new->setParams(params);
    }
}

// Windows in days, with 0 for all time and -1 for a chosen period. Without a limit this gives 0,
// 7, 30, 90, -1; with days at 30 it gives 7 and 30, since a page holding 30 days cannot answer for
// more.
QList<int> DocList::periodChoices() const {
    QList<int> out;
    if (!_params.days)
        out << 0;
    for (int n : {7, 30, 90})
        if (!_params.days || n <= *_params.days)
            out << n;
    if (!_params.days)
        out << -1;
    return out;
}

// Writes the choices and their current values from _filter, so it also puts a control back when a
// choice was not carried through.
void DocList::refreshFilters() {
    const DocsTexts& d = Strings::of(this).docs();
    // Counted over all the loaded rows, so the number in the label stays the same whichever filter
    // is on.
    int unfinished = 0;
    if (_params.rows)
        for (const DocRow& row : *_params.rows)
            if (!finished(row.state))
                ++unfinished;
    const QString draftLabel = _params.unpostedWording ? d.unpostedOf(unfinished) : d.drafts(unfinished);
    const std::vector<std::pair<QString, QString>> statuses{{u"all"_s, d.allStatuses()},
                                                            {u"draft"_s, draftLabel},
                                                            {u"posted"_s, d.posted()},
                                                            {u"reversed"_s, d.reversed()}};
    // Only the form in use is filled. The other may hold old words and an old value, which does no
    // harm, as a change of width goes through applyWidth and refresh and fills it then.
    if (wide()) {
        std::vector<TabroSegment> segments;
        for (const auto& [value, label] : statuses)
            segments.push_back({value, label, u"docsStatus-"_s + value});
        auto params = _statusSegments->params();
        params.segments = segments;
        params.selected = _filter.status;
        _statusSegments->setParams(params);
        _statusSegments->show();
    } else {
        std::vector<std::pair<QVariant, QString>> options;
        for (const auto& [value, label] : statuses)
            options.push_back({value, label});
        _statusSelect->setParams(TabroSelectParams{
            .value = QVariant(_filter.status),
            .options = options,
            .onChanged = [this](const QVariant& v) { setStatus(v.isValid() ? v.toString() : u"all"_s); },
            .label = d.colStatus()});
        _statusSelect->show();
    }
    std::vector<std::pair<QVariant, QString>> periods;
    // A period already chosen shows its two dates in place of the general words, as long as it is
    // the one in force.
    for (int n : periodChoices()) {
        if (n == 0)
            periods.push_back({0, d.allTime()});
        else if (n > 0)
            periods.push_back({n, d.lastDays(n)});
        else
            periods.push_back({-1, _filter.range ? d.periodOf(_filter.range->first, _filter.range->second)
                                                 : d.customPeriod()});
    }
    _period->setParams(TabroSelectParams{.value = QVariant(_filter.window),
                                         .options = periods,
                                         .onChanged =
                                             [this](const QVariant& v) {
                                                 // No value means the page's default window. Choosing
                                                 // -1 only opens the picker: _filter keeps its old
                                                 // window until a period is really picked.
                                                 if (!v.isValid())
                                                     setWindow(_params.days.value_or(0));
                                                 else if (v.toInt() == -1)
                                                     spawn(choosePeriod(), u"choosing a period"_s);
                                                 else
                                                     setWindow(v.toInt());
                                             },
                                         .label = d.colDate()});
    // The two dates of a chosen period need more room than the short window names.
    _period->setMinimumWidth(_filter.range && _filter.window == -1 ? 260 : 180);
    _subject->setVisible(_subjects.size() >= 2);
    // The empty string stands for all subjects. It cannot clash with a real one, because refresh
    // leaves rows with an empty subject out of the list.
    std::vector<std::pair<QVariant, QString>> subjects{{QString(), _params.allSubjects}};
    for (const QString& s : _subjects)
        subjects.push_back({s, s});
    _subject->setParams(TabroSelectParams{.value = QVariant(_filter.subject.value_or(QString())),
                                          .options = subjects,
                                          .onChanged =
                                              [this](const QVariant& v) {
                                                  const QString s = v.toString();
                                                  setSubject(s.isEmpty() ? std::nullopt
                                                                         : std::optional<QString>(s));
                                              },
                                          .label = _params.subjectTitle});
    _search->setPlaceholderText(_params.searchHint);
    // Written only when it differs, since setText moves the cursor to the end and would disturb
    // someone typing in the middle of the text.
    if (_search->text() != _filter.search)
        _search->setText(_filter.search);
}

// Shows one of three states: the loading part while there are no rows yet, a message when nothing
// is shown, or the table or the cards. Only the one for this width is filled.
void DocList::refreshBody() {
    const DocsTexts& d = Strings::of(this).docs();
    const bool isWide = wide();
    const bool loading = !_params.rows.has_value();
    // Made when loading begins and deleted when rows arrive, so a repeated refresh keeps the same
    // one. It is put just above the table, where the rows will appear.
    if (loading && !_loading) {
        _loading = new PageLoading(this, new QWidget);
        static_cast<QVBoxLayout*>(_content->layout())
            ->insertWidget(_content->layout()->indexOf(_table), _loading);
    } else if (!loading && _loading) {
        delete _loading;
        _loading = nullptr;
    }
    const bool any = !_shown.isEmpty();
    _table->setVisible(any && isWide);
    _cards->setVisible(any && !isWide);
    _empty->setVisible(!loading && !any);
    // Two different messages: the page's own text when there are no documents at all, and "nothing
    // found" when the filter hides those there are.
    if (!loading && !any)
        _emptyText->setText(_params.rows->isEmpty() ? _params.emptyText : d.nothingFound());
    tabroStyleLabel(_emptyText, 14, 400, theme().neutrals.muted);
    if (isWide) {
        const auto cols = columns();
        const bool sums = _params.sumTitle.has_value();
        std::vector<TabroTableRow> lines;
        lines.reserve(size_t(_shown.size()));
        for (int i = 0; i < _shown.size(); ++i) {
            const DocRow& row = _shown[i];
            const bool picked = _selection.contains(row.id);
            // Cells and styles are matched by position, so each addition below goes to both lists.
            // The first cell is empty because that column holds the tick.
            QStringList cells{QString(), row.number, row.date, row.subtitle, row.warehouse};
            std::vector<TabroTableCellStyle> styles{{}, {.weight = 600}, {.shrink = true}, {}, {}};
            if (sums) {
                cells << row.total.value_or(QString());
                styles.push_back({.weight = 600});
            }
            cells << row.author << DocStatusBadge::label(d, row.state, row.type);
            styles.push_back({});
            styles.push_back({.badge = DocStatusBadge::tone(row.state)});
            // Opening and the menu hold the row's index, checked against _shown when they are
            // called; the tick holds the id, since the selection is kept by id.
            lines.push_back(TabroTableRow{.cells = cells,
                                          .onTap =
                                              [this, i] {
                                                  if (_params.onOpen && i < _shown.size()) {
                                                      auto onOpen = _params.onOpen;
                                                      onOpen(_shown[i]);
                                                  }
                                              },
                                          .onMenu =
                                              [this, i](QPoint at) {
                                                  if (i < _shown.size())
                                                      openRowMenu(_shown[i], at);
                                              },
                                          .selected = picked,
                                          .key = u"doc-"_s + row.id,
                                          .styles = std::move(styles),
                                          .ticked = picked,
                                          .onTick = [this, id = row.id](bool on) { setTicked(id, on); }});
        }
        _table->setParams(TabroTable::Params{.columns = cols, .rows = std::move(lines), .fitRows = true});
    } else {
        std::vector<DocCards::Entry> entries;
        entries.reserve(size_t(_shown.size()));
        for (const DocRow& row : _shown)
            entries.push_back({u"doc-"_s + row.id, joined({row.number, row.subtitle}),
                               joined({row.date, row.warehouse, row.author}),
                               DocStatusBadge::label(d, row.state, row.type), DocStatusBadge::tone(row.state),
                               _params.sumTitle ? row.total.value_or(QString()) : QString()});
        static_cast<DocCards*>(_cards)->setEntries(std::move(entries));
    }
    // The test for any rows is needed because all_of is true for an empty list, and the button
    // would then offer to unselect nothing.
    const bool allPicked = any && std::all_of(_shown.begin(), _shown.end(),
                                              [this](const DocRow& r) { return _selection.contains(r.id); });
    _pickAllRow->setVisible(any && isWide);
    _pickAll->setLabel(allPicked ? d.unselect() : d.selectAll());
    _more->setVisible(_params.hasMore);
    if (_params.hasMore) {
        auto params = _more->params();
        params.label = _params.loadingMore ? Strings::of(this).stock().loading() : d.loadMore();
        // While more rows are on their way the button has no action, so a second click cannot ask
        // for the same rows again.
        params.action = _params.loadingMore ? std::function<void()>() : _params.onMore;
        _more->setParams(params);
    }
    _hint->setVisible(any);
    _hint->setText(isWide ? d.hintMouse() : d.hintFinger());
    tabroStyleLabel(_hint, 13, 400, theme().neutrals.muted);
}

// The bar's count covers the chosen rows the filter hides as well, since chosenRows looks through
// all the loaded rows.
void DocList::refreshBulk() {
    const DocsTexts& d = Strings::of(this).docs();
    const QList<DocRow> chosen = chosenRows();
    _bulk->setVisible(wide() && !_selection.isEmpty());
    _bulkCount->setText(d.selected(int(chosen.size())));
    tabroStyleLabel(_bulkCount, 14, 600, theme().neutrals.text);
    _bulkPost->setVisible(bool(_params.onBulkPost));
    auto post = _bulkPost->params();
    post.label = d.postDrafts();
    // With no draft among the chosen rows that may be posted, the button stays but has nothing to
    // do.
    post.action = postableRows().isEmpty() ? std::function<void()>()
                                           : [this] { spawn(bulkPost(), u"posting drafts"_s); };
    _bulkPost->setParams(post);
    // The three buttons are looked up by the names given as their keys in the constructor, and the
    // result is used without a test. A key changed there has to be changed here as well.
    auto* print = _bulk->findChild<TabroButton*>(u"bulkPrint"_s);
    auto printParams = print->params();
    printParams.label = d.print();
    print->setParams(printParams);
    auto* excel = _bulk->findChild<TabroButton*>(u"bulkExcel"_s);
    auto excelParams = excel->params();
    excelParams.label = d.excel();
    excel->setParams(excelParams);
    _bulk->findChild<TabroButton*>(u"bulkClear"_s)->setLabel(d.unselect());
}

// The rows, their filter and the selection stay: only the words of the parts shown, and of the
// table's and cards' lines, which hold them, are set again.
void DocList::retranslate() {
    refreshHead();
    refreshFilters();
    refreshBody();
    refreshBulk();
}

// In the order of the page's rows, not of the ticks. Rows hidden by the filter are included, and
// an id whose row is no longer loaded is passed over.
QList<DocRow> DocList::chosenRows() const {
    QList<DocRow> out;
    if (_params.rows)
        for (const DocRow& row : *_params.rows)
            if (_selection.contains(row.id))
                out.append(row);
    return out;
}

// Without canPost nothing may be posted. Being a draft is not enough: the page also has to agree
// for each row.
QList<DocRow> DocList::postableRows() const {
    QList<DocRow> out;
    if (!_params.canPost)
        return out;
    for (const DocRow& row : chosenRows())
        if (row.state == DocState::draft && _params.canPost(row))
            out.append(row);
    return out;
}

void DocList::setStatus(const QString& status) {
    _filter.status = status;
    refresh();
}

// For the windows in days and all time; a chosen period is set by choosePeriod, as it comes with
// its dates.
void DocList::setWindow(int window) {
    // Read before the window changes. The page hears of a window only when a chosen period is
    // given up, so that it can drop the dates: from -1 to 30 it gets an empty period, from 7 to 30
    // nothing, as that filtering is done here.
    const bool wasCustom = _filter.window == -1;
    _filter.window = window;
    _filter.range.reset();
    if (wasCustom && _params.onPeriod) {
        auto onPeriod = _params.onPeriod;
        onPeriod(std::nullopt);
    }
    refresh();
}

void DocList::setSubject(std::optional<QString> subject) {
    _filter.subject = std::move(subject);
    refresh();
}

void DocList::setSearchText(const QString& text) {
    _search->setText(text);
    searchEdited(text);
}

void DocList::searchEdited(const QString& text) {
    _filter.search = text;
    // A new keystroke stops the wait, and a query under two characters counts as empty. After "ab"
    // and a quick step back to "a" the query is empty again; if the last one sent was empty too,
    // nothing is sent.
    if (_params.onSearch) {
        _searchTimer->stop();
        QString query = text.trimmed();
        if (query.size() < 2)
            query.clear();
        if (query != _lastSent) {
            _searchTimer->setProperty("pending", query);
            _searchTimer->start();
        }
    }
    // The text is applied at once to the rows at hand, without the pause; with a server search
    // passes leaves it alone and the rows change when the page brings new ones.
    refresh();
}

// The filter does not depend on the selection, so _shown is left as it is and only the marks, the
// "select all" label and the bulk bar are set again.
void DocList::setTicked(const QString& id, bool ticked) {
    if (ticked)
        _selection.insert(id);
    else
        _selection.remove(id);
    refreshBody();
    refreshBulk();
}

// Turns between two states. If every shown row is chosen, the whole selection is emptied, rows
// hidden by the filter included; otherwise the shown rows are added to those already chosen.
void DocList::pickAll() {
    const bool allPicked =
        !_shown.isEmpty() && std::all_of(_shown.begin(), _shown.end(),
                                         [this](const DocRow& r) { return _selection.contains(r.id); });
    if (allPicked) {
        _selection.clear();
    } else {
        for (const DocRow& row : _shown)
            _selection.insert(row.id);
    }
    refreshBody();
    refreshBulk();
}

void DocList::clearSelection() {
    _selection.clear();
    refreshBody();
    refreshBulk();
}

QCoro::Task<void> DocList::choosePeriod() {
    return _calls.runAwaited(u"period"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _c.viewToday().date();
        // Opens on the period in force, or else on this month so far: on the 17th that is the 1st
        // to the 17th. The picker reaches back to the first of January five years ago and not past
        // today.
        const DocRange initial =
            _filter.range.value_or(DocRange(QDate(today.year(), today.month(), 1), today));
        TabroDateRangeParams picker{.title = Strings::of(this).docs().customPeriod(),
                                    .first = QDate(today.year() - 5, 1, 1),
                                    .last = today,
                                    .initial = initial};
        auto pickCall = showTabroDateRangePicker(this, picker, wide());
        const std::optional<DocRange> picked = co_await ticket.step(pickCall);
        if (!picked || !OpenDocument::shownOf(this)) {
            // The drop-down shows the window as it was.
            refreshFilters();
            co_return;
        }
        // The filter is set before the page is told, because the page may answer with setParams at
        // once, and the refresh that follows has to see the new period.
        _filter.window = -1;
        _filter.range = picked;
        if (_params.onPeriod) {
            auto onPeriod = _params.onPeriod;
            onPeriod(picked);
        }
        // The page may have replaced the list meanwhile.
        if (ticket.newest())
            refresh();
    });
}

QCoro::Task<void> DocList::bulkPost() {
    return _calls.runAwaited(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DocsTexts& d = Strings::of(this).docs();
        // Gathered once, before the question: the rows counted in the question are the very ones
        // posted, even if ticks change while it is open.
        const QList<DocRow> rows = postableRows();
        if (rows.isEmpty()) {
            showInfo(this, d.noDraftsToPost());
            co_return;
        }
        auto askCall = confirmKeyed(this, u"confirmPostDrafts"_s, d.postDraftsTitle(int(rows.size())),
                                    d.postDraftsText(), TabroStrings::of(this).back(), d.post(),
                                    u"confirmPostDrafts-yes"_s);
        const bool yes = co_await ticket.step(askCall);
        // Looked at again after the wait: the page may have gone out of sight, or have been given
        // inputs without a posting handler, while the question was open.
        if (!yes || !OpenDocument::shownOf(this) || !_params.onBulkPost)
            co_return;
        // The handler is held here: the page may go while it runs.
        auto onBulkPost = _params.onBulkPost;
        auto postCall = onBulkPost(rows);
        co_await ticket.step(postCall);
        // The ticks are dropped only after the posting has ended, and only if the page is still
        // shown.
        if (OpenDocument::shownOf(this))
            clearSelection();
    });
}

QString DocList::rowMenuTitle(const DocRow& row) const {
    // A menu speaks for the whole selection only when at least two rows are chosen and this is one
    // of them. rowMenuItems and openRowMenu use the same test, so the title, the items and the
    // rows acted on agree.
    const bool bulk = _selection.size() >= 2 && _selection.contains(row.id);
    const DocsTexts& d = Strings::of(this).docs();
    if (bulk)
        return d.selected(int(chosenRows().size()));
    // A document without a number goes by its subject. The state follows after a comma.
    const QString name = row.number.isEmpty() ? row.subtitle : row.number;
    return QStringList{name, DocStatusBadge::label(d, row.state, row.type)}.join(u", "_s);
}

std::vector<TabroMenuItem> DocList::rowMenuItems(const DocRow& row) {
    const DocsTexts& d = Strings::of(this).docs();
    const bool sums = _params.sumTitle.has_value();
    const bool bulk = _selection.size() >= 2 && _selection.contains(row.id);
    if (!bulk) {
        const DocActs acts = _params.actsOf ? _params.actsOf(row) : DocActs{};
        return docMenu(
            this, acts,
            [this, row](const QString& id) {
                // "open" goes to onOpen when the page gives one. Every other id, and "open"
                // without that handler, goes to onAct.
                if (id == u"open" && _params.onOpen) {
                    auto onOpen = _params.onOpen;
                    onOpen(row);
                } else if (_params.onAct) {
                    auto onAct = _params.onAct;
                    onAct(row, id);
                }
            },
            [this, row, sums] {
                spawn(printDocs(this, _c, _params.title, {row}, sums), u"printing a document"_s);
            });
    }
    std::vector<TabroMenuItem> out;
    if (_params.onBulkPost) {
        // The item stays in the menu when no chosen row can be posted, and gives the reason
        // instead of acting.
        const bool none = postableRows().isEmpty();
        out.push_back(TabroMenuItem{.id = u"postDrafts"_s,
                                    .label = d.postDrafts(),
                                    .glyph = TabroIcon::named(u"check"),
                                    .action = [this] { spawn(bulkPost(), u"posting drafts"_s); },
                                    .disabledReason =
                                        none ? std::optional<QString>(d.noDraftsToPost()) : std::nullopt});
    }
    out.push_back(TabroMenuItem{.id = u"print"_s, .label = d.print(), .action = [this, sums] {
                                    spawn(printDocs(this, _c, _params.title, chosenRows(), sums),
                                          u"printing documents"_s);
                                }});
    out.push_back(TabroMenuItem{
        .id = u"excel"_s, .label = d.toExcel(), .glyph = TabroIcon::named(u"download"), .action = [this, sums] {
            spawn(excelDocs(this, _c, _params.title, _params.subjectTitle, chosenRows(), sums),
                  u"saving documents"_s);
        }});
    out.push_back(TabroMenuItem::separator());
    // Reversing is done one document at a time, so for several rows the item only shows that
    // reason and its action does nothing.
    out.push_back(TabroMenuItem{.id = u"reverse"_s,
                                .label = d.reverse(),
                                .action = [] {},
                                .disabledReason = d.oneByOne(),
                                .danger = true});
    return out;
}

TabroRoute* DocList::openRowMenu(const DocRow& row, const QPoint& globalPosition) {
    const bool bulk = _selection.size() >= 2 && _selection.contains(row.id);
    // A menu on a row outside the selection drops the selection: with A and B chosen, a menu on C
    // clears both and is for C alone. The row is often a reference into _shown, which
    // clearSelection leaves in place; a full refresh here would rebuild that list under it.
    if (!bulk && !_selection.isEmpty() && !_selection.contains(row.id))
        clearSelection();
    const QString title = rowMenuTitle(row);
    _menu = showTabroMenu(this, rowMenuItems(row), globalPosition, title);
    return _menu;
}

#include "moc_doc_list.cpp"
