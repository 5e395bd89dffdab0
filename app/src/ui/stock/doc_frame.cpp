/*
 * Builds the page of one document: its menu, its frame and the place where it stands instead of a
 * list. The frame gets its widgets ready made and keeps them for its whole life; each arrangement
 * is a throwaway tree around them, so they are parked on a hidden shelf before the old tree is
 * deleted. A new arrangement follows a change of width class, of standing in a section tab, or of
 * words that need other parts. The place swaps the list and the document under a row of crumbs and
 * leaves the way back to its owner's callback.
 */
#include "ui/stock/doc_frame.h"
#include "ui/common/retext.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "ui/app_screen.h"
#include "ui/common/announcers.h"
#include "ui/common/bound_texts.h"
#include "ui/common/classic/classic.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "widgets/charts.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QScrollBar>
#include <QTimer>
#include <QHash>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

// ---- WidthSteps ----------------------------------------------------------------------------

WidthSteps::WidthSteps(QWidget* watched, std::function<void(int)> onStep)
    : QObject(watched), _watched(watched), _onStep(std::move(onStep)) {
    // The watcher is a child of the widget it watches, so the two go together and the filter needs
    // no removal.
    watched->installEventFilter(this);
    // The first step is stored without a call of _onStep: the owner reads step() and arranges
    // itself once, as the constructor of DocFrame does.
    _step = stepNow();
}

// The width class as a number. arrange() compares it with 1 and 2, so the order of the classes
// matters there.
int WidthSteps::stepNow() const {
    return int(AppScreen::widthClassFor(_watched));
}

bool WidthSteps::eventFilter(QObject* watched, QEvent* event) {
    // Shown too: a part made before it was placed in its page learns the page's class there.
    if (watched == _watched && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        const int step = stepNow();
        // A drag of the window's edge sends a stream of resizes; only one that crosses into
        // another class goes on to the callback.
        if (step != _step) {
            // Stored before the call: a resize caused by the callback itself then compares with
            // the new step and does not start the same arrangement again.
            _step = step;
            _onStep(step);
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- docMenu -------------------------------------------------------------------------------

std::vector<TabroMenuItem> docMenu(const QWidget* context, const DocActs& acts,
                                   std::function<void(const QString&)> onAct, std::function<void()> onPrint,
                                   bool inList) {
    const Strings& s = Strings::of(context);
    const DocsTexts& d = s.docs();
    const StockTexts& st = s.stock();
    struct Entry {
        QString id;
        QString label;
        TabroIcon glyph;
        std::optional<QString> note;
        bool danger = false;
    };
    // Keeps the entries that have an act of the same id, in the order of the entries and not of
    // the acts. An act whose id stands in none of the lists below gets no line in the menu.
    auto offered = [&](const std::vector<Entry>& entries) {
        std::vector<TabroMenuItem> out;
        for (const Entry& e : entries) {
            const auto act =
                std::find_if(acts.begin(), acts.end(), [&](const DocAction& a) { return a.id == e.id; });
            // No act means no line at all; an act with a reason still gets its line, with that
            // reason as disabledReason.
            if (act == acts.end())
                continue;
            // The action takes copies of onAct and of the id, since the entries are gone by the
            // time a line is chosen. A reason drops the note, so a line never carries both.
            out.push_back(TabroMenuItem{.id = e.id,
                                        .label = e.label,
                                        .glyph = e.glyph,
                                        .action = [onAct, id = e.id] { onAct(id); },
                                        .disabledReason = act->reason,
                                        .note = act->reason ? std::nullopt : e.note,
                                        .danger = e.danger});
        }
        return out;
    };
    // "open" makes sense only from a list, where the document is not on the page yet; it too needs
    // its act.
    std::vector<Entry> actionEntries;
    if (inList)
        actionEntries.push_back({u"open"_s, d.open()});
    actionEntries.insert(actionEntries.end(),
                         {{u"post"_s, d.post(), TabroIcon::named(u"check")},
                          {u"send"_s, st.send()},
                          {u"accept"_s, st.accept()},
                          {u"edit"_s, d.edit(), std::nullopt, d.editNote()},
                          {u"unpost"_s, d.unpost(), std::nullopt, d.unpostNote()},
                          {u"restore"_s, d.restore(), TabroIcon::named(u"refresh"), d.restoreNote()},
                          {u"fix"_s, d.fixNew(), std::nullopt, d.fixNote()},
                          {u"reverse"_s, d.reverse(), std::nullopt, d.reverseNote(), true},
                          {u"reversal"_s, d.openReversal(), TabroIcon::named(u"chevron_right")},
                          {u"pay"_s, s.suppliers().pay()}});
    const auto actions = offered(actionEntries);
    // Not const like the other two groups: two lines that depend on no act are added to it below.
    auto info = offered({{u"moves"_s, d.moves()},
                         {u"history"_s, d.history()},
                         {u"versions"_s, d.versions()},
                         {u"copy"_s, d.copy()}});
    // Printing goes to its own callback and not through onAct. As this line and the next are added
    // in any case, the middle group is never empty.
    info.push_back(TabroMenuItem{.id = u"print"_s, .label = d.print(), .action = std::move(onPrint)});
    info.push_back(TabroMenuItem{
        .id = u"favorite"_s, .label = d.favorite(), .action = [] {}, .disabledReason = d.favoriteLater()});
    const auto danger = offered({{u"cancel"_s, st.cancelDraft(), TabroIcon::named(u"close"), std::nullopt, true},
                                 {u"delete"_s, d.del(), TabroIcon::named(u"close"), d.deleteNote(), true}});
    std::vector<TabroMenuItem> out = actions;
    // A separator is added only after a group that has lines, so a menu without actions starts
    // with the middle group and not with a rule.
    if (!actions.empty())
        out.push_back(TabroMenuItem::separator());
    out.insert(out.end(), info.begin(), info.end());
    // The same for the last group: without a cancel or a delete the menu ends at the favourite
    // line, with no separator after it.
    if (!danger.empty()) {
        out.push_back(TabroMenuItem::separator());
        out.insert(out.end(), danger.begin(), danger.end());
    }
    return out;
}

// ---- DocFrame ------------------------------------------------------------------------------

namespace {

// A scrolling column of widgets, the gap between them.
QScrollArea* scrollingColumn(const QString& key, const std::vector<QWidget*>& widgets, int gap) {
    auto* scroll = new QScrollArea;
    // The name is more than a label: setWords() stores scroll positions by it and looks for the
    // same name in the new arrangement.
    scroll->setObjectName(key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    for (QWidget* w : widgets) {
        column->addWidget(w);
        // Changing a widget's parent hides it, and these come from the shelf, so each has to be
        // shown again explicitly.
        w->show();
    }
    // Takes the spare height, so that a short column stays at the top instead of spreading its
    // widgets apart.
    column->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

// The entries of the history as pairs of caption and text, then the extra widgets. The labels are
// kept in _entries so that new words can be set without building the panel again. The extras are
// only lent by the frame, which takes them back before this body is deleted.
class HistoryBody : public TabroControl {
    Q_OBJECT
public:
    HistoryBody(const QList<DocHistoryEntry>& history, const std::vector<QWidget*>& extras) {
        setObjectName(u"docHistoryBody"_s);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        // The line for an empty history appears only when there are no extras either; one extra
        // alone is enough to leave it out.
        if (history.isEmpty() && extras.empty())
            column->addWidget(boundTexts(this).text(
                _styles.make(this, 14, 400, TabroLabelStyles::Tone::muted, u"docNoHistory"_s),
                &DocsTexts::noHistory));
        for (qsizetype i = 0; i < history.size(); ++i) {
            auto* pair = new QVBoxLayout;
            pair->setSpacing(2);
            QLabel* caption = _styles.make(this, 12, 400, TabroLabelStyles::Tone::muted);
            QLabel* text = _styles.make(this, 14, 400, TabroLabelStyles::Tone::text);
            pair->addWidget(caption);
            pair->addWidget(text);
            column->addLayout(pair);
            _entries.emplace_back(caption, text);
        }
        // The labels were made empty above, one pair per entry, so the counts agree here and the
        // call fills them all.
        setEntries(history);
        for (QWidget* extra : extras) {
            column->addWidget(extra);
            extra->show();
        }
    }
    // The entries' words in place; false where their number differs from those shown.
    bool setEntries(const QList<DocHistoryEntry>& history) {
        // The check comes before any label is touched: with 3 pairs shown and 4 entries given
        // nothing changes, and the caller has to arrange anew.
        if (size_t(history.size()) != _entries.size())
            return false;
        for (qsizetype i = 0; i < history.size(); ++i) {
            _entries[size_t(i)].first->setText(history.at(i).caption);
            _entries[size_t(i)].second->setText(history.at(i).text);
        }
        return true;
    }

protected:
    void restyle() override { _styles.restyle(theme()); }

private:
    TabroLabelStyles _styles;
    std::vector<std::pair<QLabel*, QLabel*>> _entries;
};

// The title with its badge, the subtitle and the buttons, in one of three forms: wide in a section
// tab, a bar under the texts; wide elsewhere, the buttons on one line beside the title; narrow,
// the buttons wrapped under the texts. The action buttons belong to the frame and have to be taken
// out before the head is deleted.
class FrameHead : public TabroControl {
public:
    FrameHead(const DocFrameParams& params, bool wide, bool inTab, QWidget* more, QWidget* shelf) {
        setObjectName(u"docHead"_s);
        auto* title = _styles.make(nullptr, wide ? 24 : 20, 700, TabroLabelStyles::Tone::text, u"docTitle"_s);
        title->setText(params.title);
        title->setWordWrap(true);
        auto* badge = new DocStatusBadge(params.state);
        auto* line = new QWidget;
        auto* lineLayout = new WrapLayout(line, 8, true);
        lineLayout->addWidget(title);
        lineLayout->addWidget(badge);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addWidget(line);
        // An empty subtitle counts as none and gets no label. setWords() uses the same test to
        // decide whether the labels can stay, so the two must agree.
        if (params.subtitle && !params.subtitle->isEmpty()) {
            auto* sub = _styles.make(nullptr, 14, 400, TabroLabelStyles::Tone::muted, u"docSubtitle"_s);
            sub->setText(*params.subtitle);
            sub->setWordWrap(true);
            texts->addWidget(sub);
        }
        std::vector<QWidget*> buttons;
        if (more)
            buttons.push_back(more);
        // The button for the menu comes first, then the actions in the order given.
        buttons.insert(buttons.end(), params.actions.begin(), params.actions.end());
        for (QWidget* b : buttons)
            b->show();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        if (wide && inTab && !buttons.empty()) {
            column->addLayout(texts);
            // The bar runs the other way round: with the actions A, B and the menu button M, the
            // other forms show M, A, B and the bar shows B, A, M.
            std::vector<QWidget*> bar(params.actions.rbegin(), params.actions.rend());
            if (more)
                bar.push_back(more);
            auto* classic = new ClassicBar(bar);
            classic->setObjectName(u"docClassicBar"_s);
            column->addWidget(classic);
        } else if (wide) {
            // The texts get all the stretch, so a long title wraps in what the buttons leave free.
            auto* row = new QHBoxLayout;
            row->setSpacing(12);
            row->addLayout(texts, 1);
            if (!buttons.empty()) {
                // Beside the title the buttons keep one line at their own widths.
                auto* group = new QWidget;
                group->setObjectName(u"docButtons"_s);
                auto* line = new QHBoxLayout(group);
                line->setContentsMargins(0, 0, 0, 0);
                line->setSpacing(8);
                for (QWidget* b : buttons)
                    line->addWidget(b);
                row->addWidget(group, 0, Qt::AlignTop | Qt::AlignRight);
            }
            column->addLayout(row);
        } else {
            column->addLayout(texts);
            if (!buttons.empty()) {
                auto* group = new QWidget;
                group->setObjectName(u"docButtons"_s);
                // A wrapping layout, as a narrow page may not hold all the buttons on one line.
                auto* wrap = new WrapLayout(group, 8, true);
                for (QWidget* b : buttons)
                    wrap->addWidget(b);
                column->addWidget(group);
            }
        }
        (void)shelf;
        // Called once the labels exist, so that they have the theme's look from the start.
        restyle();
    }

protected:
    void restyle() override { _styles.restyle(theme()); }

private:
    TabroLabelStyles _styles;
};

} // namespace

DocFrame::DocFrame(DocFrameParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(u"docFrame"_s);
    // The hidden home of the given widgets between two arrangements. As a child of the frame it
    // also makes the frame their owner: they are deleted with it, and must not be deleted
    // elsewhere before, because _params keeps plain pointers to them.
    _shelf = new QWidget(this);
    _shelf->hide();
    auto keep = [this](const std::vector<QWidget*>& widgets) {
        for (QWidget* w : widgets)
            w->setParent(_shelf);
    };
    keep(_params.actions);
    keep(_params.notes);
    keep(_params.blocks);
    keep(_params.historyExtras);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // historyFirst only picks the first tab, 0 for the document and 1 for the history. From then
    // on _tab holds the reader's choice and outlasts every arrangement.
    _tab = _params.historyFirst ? 1 : 0;
    // Arranged first for the page's width: made into a page already shown, the frame would be
    // arranged narrow and again when placed, measuring its blocks at every width between.
    if (parent)
        resize(parent->width(), height());
    // Made after the resize above, so that its first step is already that of the parent's width.
    _steps = new WidthSteps(this, [this](int step) { arrange(step); });
    arrange(_steps->step());
}

DocFrame::~DocFrame() = default;

void DocFrame::showEvent(QShowEvent* event) {
    // Whether the frame stands in a section tab is known once it is placed.
    const bool inTab = OpenDocument::inTabOf(this);
    // Arranges again only if the answer differs from what the last arrangement assumed; otherwise
    // each showing of the page would rebuild it.
    if (inTab != _inTab) {
        _inTab = inTab;
        arrange(_steps->step());
    }
    TabroControl::showEvent(event);
}

// Makes a new panel on each call and moves the extras into it. A widget has one parent, so
// arrange() calls this once per arrangement, after the extras are back on the shelf.
QWidget* DocFrame::historyPanel() {
    auto* body = new HistoryBody(_params.history, _params.historyExtras);
    auto* panel =
        new TabroPanel(TabroPanel::Params{.title = Strings::of(this).docs().historyTitle(), .child = body});
    panel->setObjectName(u"docHistory"_s);
    return boundTexts(this).text(panel, &DocsTexts::historyTitle);
}

// Builds the page for a width step from _params and _tab alone: 0 is narrow with tabs, 1 has the
// wide head and still the tabs, 2 and above shows the history beside the blocks.
void DocFrame::arrange(int step) {
    // The given controls go back to the shelf before the old arrangement goes.
    for (auto* list : {&_params.actions, &_params.notes, &_params.blocks, &_params.historyExtras})
        for (QWidget* w : *list)
            w->setParent(_shelf);
    // Everything still inside goes with it: the head, the tabs, the pages and the history panel. A
    // given widget left off the shelf would be deleted too, while _params still pointed to it.
    delete _arranged;
    // Both pointed into the tree just deleted. They stay null in the widest form, and showTab()
    // relies on that.
    _tabs = nullptr;
    _pages = nullptr;
    const bool wide = step >= 1;
    QWidget* more = nullptr;
    // Without items there is no button, which is why setWords() treats a change between no items
    // and some as another shape.
    if (!_params.moreItems.empty()) {
        more = boundTexts(this).text(new TabroButton(TabroButtonParams{.label = Strings::of(this).docs().more(),
                                                 .action = [this] { openMore(); },
                                                 .kind = TabroButtonKind::secondary,
                                                 .compact = true,
                                                 .key = u"docMore"_s}),
                                     &DocsTexts::more);
    }
    // The head moves the action buttons out of the shelf and into itself.
    auto* head = new FrameHead(_params, wide, _inTab, more, _shelf);
    std::vector<QWidget*> top{head};
    top.insert(top.end(), _params.notes.begin(), _params.notes.end());
    if (step >= 2) {
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(16);
        auto* blocks = new QVBoxLayout;
        blocks->setSpacing(12);
        for (QWidget* b : _params.blocks) {
            blocks->addWidget(b);
            b->show();
        }
        blocks->addStretch(1);
        rowLayout->addLayout(blocks, 1);
        QWidget* history = historyPanel();
        // The history keeps its width and the blocks take the rest. Both stand in the same
        // scrolling column as the head, so they scroll together.
        history->setFixedWidth(historyWidth);
        rowLayout->addWidget(history, 0, Qt::AlignTop);
        top.push_back(row);
        _arranged = scrollingColumn(_params.listKey, top, 12);
    } else {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        const DocsTexts& d = Strings::of(this).docs();
        _tabs = new TabroSegmented(
            TabroSegmented::Params{.segments = {{0, d.tabDocument(), u"docTab-document"_s},
                                                {1, d.tabHistory(), u"docTab-history"_s}},
                                   .selected = _tab,
                                   .onChanged = [this](const QVariant& v) { showTab(v.toInt()); }});
        _tabs->setObjectName(u"docTabs"_s);
        boundTexts(this).bind(_tabs, [tabs = _tabs](const Strings& s) {
            auto params = tabs->params();
            // Leaves the control alone when its words are already right, as they are just after it
            // was made. The size is tested first because the two labels are reached by index.
            if (params.segments.size() != 2 || (params.segments[0].label == s.docs().tabDocument() &&
                                                params.segments[1].label == s.docs().tabHistory()))
                return;
            params.segments[0].label = s.docs().tabDocument();
            params.segments[1].label = s.docs().tabHistory();
            tabs->setParams(std::move(params));
        });
        column->addWidget(_tabs);
        _pages = new QStackedWidget;
        // The head and the notes go into the document's page, so the history's page shows only the
        // history under the tabs.
        std::vector<QWidget*> document = top;
        document.insert(document.end(), _params.blocks.begin(), _params.blocks.end());
        _pages->addWidget(scrollingColumn(_params.listKey, document, 12));
        _pages->addWidget(scrollingColumn(u"docHistoryList"_s, {historyPanel()}, 0));
        // A new stack starts at its first page; this brings back the tab the reader was on.
        _pages->setCurrentIndex(_tab);
        column->addWidget(_pages, 1);
        _arranged = box;
    }
    layout()->addWidget(_arranged);
}

// Puts new words into the page, in place where the same parts can carry them and by a new
// arrangement where they cannot. The badge, the buttons and the blocks are not among the arguments
// and stay as they were given.
void DocFrame::setWords(QString title, std::optional<QString> subtitle, QList<DocHistoryEntry> history,
                        std::vector<TabroMenuItem> moreItems) {
    const auto hasSubtitle = [](const std::optional<QString>& text) { return text && !text->isEmpty(); };
    // Compared before the moves below, which overwrite the old values. A subtitle that appears, an
    // entry more or a first menu item each needs a part that is not there now. Other menu items
    // alone do not: openMore() reads them from _params when it opens.
    const bool sameShape = hasSubtitle(subtitle) == hasSubtitle(_params.subtitle) &&
                           history.size() == _params.history.size() &&
                           moreItems.empty() == _params.moreItems.empty();
    _params.title = std::move(title);
    _params.subtitle = std::move(subtitle);
    _params.history = std::move(history);
    _params.moreItems = std::move(moreItems);
    if (sameShape) {
        // The same parts in other words: the labels take them in place.
        for (QLabel* label : findChildren<QLabel*>(u"docTitle"_s))
            label->setText(_params.title);
        for (QLabel* label : findChildren<QLabel*>(u"docSubtitle"_s))
            label->setText(_params.subtitle.value_or(QString()));
        bool worded = true;
        // setEntries() stands before the && so that it runs for each body, even after one has
        // refused.
        for (HistoryBody* entries : findChildren<HistoryBody*>(u"docHistoryBody"_s))
            worded = entries->setEntries(_params.history) && worded;
        if (worded)
            return;
    }
    const KeepFocus keep(this);
    // Positions are kept by name and not by pointer, as the scroll areas themselves are deleted in
    // the arrangement.
    QHash<QString, int> scrolled;
    for (const QScrollArea* area : findChildren<QScrollArea*>())
        if (area->verticalScrollBar())
            scrolled.insert(area->objectName(), area->verticalScrollBar()->value());
    arrange(_steps->step());
    // Back to where the reader was once the new arrangement has its height.
    QTimer::singleShot(0, this, [this, scrolled] {
        // A scroll bar limits the value to its own range, so a column that has become shorter ends
        // up at its bottom. An area whose name was not there before stays at the top.
        for (QScrollArea* area : findChildren<QScrollArea*>())
            if (scrolled.contains(area->objectName()) && area->verticalScrollBar())
                area->verticalScrollBar()->setValue(scrolled.value(area->objectName()));
    });
}

// Serves the tabs' own callback and calls from elsewhere. In the widest form there are no tabs to
// switch, but the choice is stored and holds when the page becomes narrower.
void DocFrame::showTab(int tab) {
    _tab = tab;
    if (_pages)
        _pages->setCurrentIndex(tab);
    if (_tabs) {
        auto params = _tabs->params();
        params.selected = tab;
        _tabs->setParams(params);
    }
}

void DocFrame::openMore() {
    auto* button = findChild<TabroButton*>(u"docMore"_s);
    // The button exists only with items, and it is not visible while the history's page covers the
    // document's. The menu then opens at the window's top left corner instead of at the button.
    if (button && button->isVisible()) {
        const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
        _moreMenu = showTabroMenu(this, _params.moreItems, rect.bottomRight(), _params.title);
    } else {
        _moreMenu =
            showTabroMenu(this, _params.moreItems, window()->mapToGlobal(QPoint(0, 0)), _params.title);
    }
}

// ---- DocPlace ------------------------------------------------------------------------------

DocPlace::DocPlace(QWidget* list, TextOf listTitle, std::function<void()> onBack, QWidget* parent)
    : TabroControl(parent), _list(list), _listTitle(std::move(listTitle)), _onBack(std::move(onBack)) {
    setObjectName(u"docPlace"_s);
    // Without a focus policy the place could not take the focus itself, and the keys for going
    // back reach keyPressEvent() only through the focus.
    setFocusPolicy(Qt::StrongFocus);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(8);
    _layout->addWidget(_list, 1);
    _say = new SayDocument(this, std::nullopt);
}

DocPlace::~DocPlace() = default;

std::optional<QString> DocPlace::tabTitle() const {
    return tabTitleIn(Strings::of(this));
}

// Takes the strings as an argument so that a change of language can word the title from the
// strings it is handed. A list "Orders" with a document "No. 7" gives "Orders › No. 7"; a document
// without a title gives "Orders", and no document gives nothing.
std::optional<QString> DocPlace::tabTitleIn(const Strings& strings) const {
    if (!_document)
        return std::nullopt;
    const QString list = _listTitle(strings);
    const QString document = _documentTitle ? _documentTitle(strings) : QString();
    return document.isEmpty() ? list : list + u" › "_s + document;
}

// Shows the document in place of the list, or the list again when given null. The place takes the
// document over and deletes it when another one, or none, follows.
void DocPlace::setDocument(QWidget* document, TextOf documentTitle) {
    delete _crumbs;
    _crumbs = nullptr;
    // The same document may be given again, for example with another title, and must then survive.
    // An old one goes by deleteLater(), so a handler of its own that led here can still finish.
    if (_document && _document != document)
        _document->deleteLater();
    _document = document;
    _documentTitle = std::move(documentTitle);
    // Back to the list: it was only hidden, so it returns as it was left.
    if (!document) {
        _list->show();
        _say->setTitle(std::nullopt);
        return;
    }
    _crumbs = new QWidget(this);
    _crumbs->setObjectName(u"docCrumbs"_s);
    auto* row = new QHBoxLayout(_crumbs);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    BoundTexts& texts = boundTexts(this);
    auto* backButton = new QToolButton(_crumbs);
    backButton->setObjectName(u"masterBack"_s);
    backButton->setIcon(TabroIcon::named(u"arrow_back").toIcon());
    // The button shows only an arrow; the tooltip puts it into words.
    texts.toolTip(backButton, &TabroStrings::back);
    backButton->setAutoRaise(true);
    connect(backButton, &QToolButton::clicked, this, [this] { back(); });
    row->addWidget(backButton);
    auto* listLink = texts.text(new QPushButton(_crumbs), _listTitle);
    listLink->setObjectName(u"docCrumbList"_s);
    listLink->setFlat(true);
    listLink->setCursor(Qt::PointingHandCursor);
    // A link: without a fill of its own it took the main button's, the colour of its text.
    followTheme(listLink, [listLink](const TabroTheme& t) {
        tabroSetButtonLook(listLink, {.ink = t.action(), .fill = QColor(Qt::transparent),
                                      .border = QColor(Qt::transparent), .borderWidth = 0, .padding = QMargins(),
                                      .underlineOnHover = true});
    });
    connect(listLink, &QPushButton::clicked, this, [this] { back(); });
    row->addWidget(listLink);
    // The same rule as in tabTitleIn(): without a title there is no separator either, and the
    // crumbs end at the list's link.
    if (_documentTitle && !_documentTitle(Strings::of(this)).isEmpty()) {
        auto* title = texts.text(new QLabel(_crumbs), [words = _documentTitle](const Strings& s) -> QString {
            return u"  ›  "_s + words(s);
        });
        title->setObjectName(u"docCrumbTitle"_s);
        followTheme(title, 14, 400, mutedInk);
        row->addWidget(title);
    }
    row->addStretch(1);
    _list->hide();
    // The hidden list keeps its place in the layout, so the order is crumbs, list, document, and
    // only the first and the last take up room.
    _layout->insertWidget(0, _crumbs);
    _layout->addWidget(document, 1);
    document->show();
    // The tab's title is worded again with the crumbs, for as long as they stand.
    texts.bind(_crumbs, [this](const Strings& s) { _say->setTitle(tabTitleIn(s)); });
}

// Tells whether there was a document to leave; the key and mouse handlers pass the event on when
// there was none. The document is not removed here: that is up to the callback, which has to be
// given.
bool DocPlace::back() {
    if (!_document)
        return false;
    // A copy is called, so the function stays alive even if the callback replaces _onBack or
    // deletes this place. For the same reason no member is used after the call.
    auto onBack = _onBack;
    onBack();
    return true;
}

void DocPlace::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be exactly Alt: Ctrl+Alt+Left is not a way back and goes on to the base
    // class.
    const bool backKey = event->key() == Qt::Key_Back ||
                         (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier);
    // back() runs only for one of these keys, and its answer decides whether the event is used up;
    // over the plain list the key keeps its usual meaning.
    if (backKey && back()) {
        event->accept();
        return;
    }
    TabroControl::keyPressEvent(event);
}

void DocPlace::mouseReleaseEvent(QMouseEvent* event) {
    // The mouse's own back button follows the same rule as the keys, at its release.
    if (event->button() == Qt::BackButton && back()) {
        event->accept();
        return;
    }
    TabroControl::mouseReleaseEvent(event);
}

// ---- DocFact -------------------------------------------------------------------------------

DocFact::DocFact(const QString& label, const QString& value, QWidget* parent) : TabroControl(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* captionLabel = new QLabel(label);
    inkLabel(captionLabel, 12, 400, LabelInk::muted);
    captionLabel->setObjectName(u"factLabel"_s);
    auto* valueLabel = new QLabel(value);
    inkLabel(valueLabel, 14, 400, LabelInk::text);
    valueLabel->setObjectName(u"factValue"_s);
    // Only the value may wrap; the caption stays on one line.
    valueLabel->setWordWrap(true);
    // Both are the server's text: never read as markup.
    captionLabel->setTextFormat(Qt::PlainText);
    valueLabel->setTextFormat(Qt::PlainText);
    column->addWidget(captionLabel, 0, Qt::AlignLeft);
    column->addWidget(valueLabel, 0, Qt::AlignLeft);
    // The height hint is the upper limit, so in a taller column a fact stays as high as its two
    // lines need instead of being stretched.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

#include "moc_doc_frame.cpp"
#include "doc_frame.moc"
