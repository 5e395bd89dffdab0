/*
 * Builds the shared pieces of the import screens: a preview page with a scrolling body and a foot
 * bar, and a tab that lists past uploads and starts new ones. In the tab, _pick gets a file, opens
 * the preview as a full page and reads the uploads again when a load went through. _loadHistory
 * keeps the batches in _history, and _drawHistory turns them into rows. Most texts are bound
 * through the owner's BoundTexts, so they are worded again on a language change. endColumn has to
 * run before setHistoryTexts, which writes to the panel made there.
 */
#include "ui/common/import_parts.h"

#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/common/bound_texts.h"
#include "ui/common/file_choice.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/worded_part.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxWidth = 1180;
constexpr int kHistoryShown = 20;

QWidget* centred(QWidget* content) {
    // At most the page's width, centred; the rest of the window stays empty.
    content->setMaximumWidth(kMaxWidth);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // The content takes 100 of the 102 stretch parts until it meets its maximum width; the outer
    // two then share what is left. A holder 1580 wide gives the content 1180 and leaves 200 on
    // each side.
    row->addWidget(content, 100);
    row->addStretch(1);
    return holder;
}

// The page's parts, as laid out on it.
struct ImportPage {
    TitledBar* bar = nullptr;
    QVBoxLayout* body = nullptr;
    QWidget* barHolder = nullptr;
    QVBoxLayout* barLayout = nullptr;
};

// Stacks the app bar, the scroll area and the foot. Only the scroll area has a stretch, so the
// foot stays at the bottom while the body scrolls. The body and the foot's layout come back empty
// for the caller to fill.
ImportPage importPage(QWidget* screen, const QString& title, QWidget* back, const ImportPageKeys& keys) {
    ImportPage parts;
    auto* page = new QVBoxLayout(screen);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    parts.bar = new TitledBar(title, {}, back, keys.title, screen);
    page->addWidget(parts.bar);
    auto* scroll = new QScrollArea(screen);
    scroll->setObjectName(keys.scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    parts.body = new QVBoxLayout(body);
    parts.body->setContentsMargins(16, 16, 16, 32);
    parts.body->setSpacing(12);
    auto* top = new QWidget;
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->addWidget(centred(body));
    // The scroll area resizes its widget to the viewport, so a short body would be pulled to the
    // full height without this stretch below it.
    topColumn->addStretch(1);
    scroll->setWidget(top);
    page->addWidget(scroll, 1);

    parts.barHolder = new QWidget(screen);
    if (!keys.bar.isEmpty())
        parts.barHolder->setObjectName(keys.bar);
    auto* barColumn = new QVBoxLayout(parts.barHolder);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    // The divider lies outside the centred content, so it spans the whole width, and outside
    // barLayout, so it survives when drawImportFootBar empties that layout.
    barColumn->addWidget(new TabroDivider(Qt::Horizontal, parts.barHolder));
    auto* barContent = new QWidget;
    parts.barLayout = new QVBoxLayout(barContent);
    parts.barLayout->setContentsMargins(16, 12, 16, 12);
    parts.barLayout->setSpacing(8);
    barColumn->addWidget(centred(barContent));
    page->addWidget(parts.barHolder);
    return parts;
}

} // namespace

ImportPreviewFrame::ImportPreviewFrame(BusinessController& c, const ImportPageKeys& keys, QWidget* parent)
    : AppScreen(c, parent) {
    BoundTexts& texts = boundTexts(this);
    // Stays null when no key for it is given; the bar then has no leading button.
    TabroButton* back = nullptr;
    if (!keys.back.isEmpty())
        // The app bar's back arrow leaves with no answer.
        back = texts.tip(new TabroButton({.action = [this] { closeWindowOf(this); },
                                          .glyph = TabroIcon::named(u"arrow_back"),
                                          .kind = TabroButtonKind::row,
                                          .compact = true,
                                          .key = keys.back}),
                         &TabroStrings::back);
    const ImportPage page = importPage(this, Strings::of(this).control().previewTitle(), back, keys);
    texts.text(page.bar->title(), &ControlTexts::previewTitle);
    _body = page.body;
    _barHolder = page.barHolder;
    _barLayout = page.barLayout;
}

bool ImportPreviewFrame::wideLayout() const {
    return wideWidth();
}

void ImportPreviewFrame::widthChanged(WidthClass) {
    // A change of width class that keeps the page wide, or keeps it not wide, needs no new parts.
    // _drawnWide is set before the redraw, so that code run from there already reads the new
    // layout.
    if (wideLayout() != _drawnWide) {
        _drawnWide = wideLayout();
        _redraw();
    }
}

// Rebuilds the foot for one of three states: hidden, loaded (a single button that ends the page),
// or ready (cancel and load). Only the ready state returns a button; the other two give null. As
// the layout is emptied on each call, the caller should replace the pointer it holds from an
// earlier one.
TabroButton* drawImportFootBar(QWidget* holder, QVBoxLayout* layout, const ImportFootBar& bar,
                               QWidget* owner) {
    tabroEmptyLayout(layout);
    holder->setVisible(bar.shown);
    if (!bar.shown)
        return nullptr;
    QWidget* parent = layout->parentWidget();
    BoundTexts& texts = boundTexts(owner);
    if (bar.loaded) {
        // close is copied into the actions because bar is only a reference, while the buttons
        // outlive this call. This button reports true, and the cancel button below reports false.
        layout->addWidget(texts.text(
            new TabroButton(
                {.action = [close = bar.close] { close(true); }, .fullWidth = true, .key = bar.doneKey},
                parent),
            &TabroStrings::done));
        return nullptr;
    }
    if (bar.summary.error > 0)
        layout->addWidget(texts.text(
            inkedLabel(nullptr, QString(), bar.errorNoteSize, 400, LabelInk::muted, bar.errorNoteKey),
            bar.errorNote));
    auto* cancel = texts.text(new TabroButton({.action = [close = bar.close] { close(false); },
                                               .kind = TabroButtonKind::secondary,
                                               .key = bar.cancelKey}),
                              &TabroStrings::cancel);
    // Rows in error are left out of the count: 5 to create, 3 to update and 2 in error make 8. At
    // 0 the label comes from nothingToLoad instead.
    const qint64 count = bar.summary.create + bar.summary.update;
    auto* load =
        new TabroButton({.action = bar.onLoad, .glyph = TabroIcon::named(u"upload"), .key = bar.loadKey});
    texts.text(load, [count, rows = bar.loadRows, nothing = bar.nothingToLoad](const Strings& s) {
        return count > 0 ? rows(s, clampedInt(count)) : nothing(s);
    });
    layout->addWidget(new TabroButtonRow({.buttons = {cancel, load}, .flexes = bar.flexes}, parent));
    return load;
}

QWidget* importSourceLines(QWidget* owner, const QString& title, int titleSize, const QString& titleKey,
                           TextOf facts, const QString& factsKey, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The title is fixed text and stays as given on a language change; only the facts below it are
    // bound.
    column->addWidget(inkedLabel(nullptr, title, titleSize, 700, LabelInk::text, titleKey));
    column->addWidget(boundTexts(owner).text(
        inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, factsKey), std::move(facts)));
    return box;
}

TabroPanel* importPanel(QWidget* owner, TextOf title, QWidget* child, QWidget* trailing, QWidget* parent) {
    // Made with its title, since a panel made without one keeps none.
    auto* panel =
        new TabroPanel({.title = title(Strings::of(owner)), .trailing = trailing, .child = child}, parent);
    boundTexts(owner).text(panel, std::move(title));
    return panel;
}

QWidget* importPanelNote(QWidget* owner, TextOf text) {
    auto* note = new TabroPanelNote(text(Strings::of(owner)));
    // The binding goes to the label inside the note. If none is found, the note keeps the words it
    // was made with.
    if (auto* label = note->findChild<QLabel*>())
        boundTexts(owner).text(label, std::move(text));
    return note;
}

// The notice is made with its words and then bound to the same callables. Pass the body through
// text and not through params: when text is empty, the binding sets the notice's text to none.
TabroNotice* importNotice(QWidget* owner, TabroNoticeParams params, TextOf title, TextOf text,
                          QWidget* parent) {
    const Strings& now = Strings::of(owner);
    params.title = title(now);
    if (text)
        params.text = text(now);
    auto* notice = new TabroNotice(std::move(params), parent);
    boundTexts(owner).bind(notice,
                           [notice, title = std::move(title), text = std::move(text)](const Strings& s) {
                               notice->setTexts(title(s), text ? std::optional(text(s)) : std::nullopt);
                           });
    return notice;
}

void bindSegmentLabel(QWidget* owner, TabroSegmented* segments, size_t index, TextOf label) {
    boundTexts(owner).bind(segments, [segments, index, label = std::move(label)](const Strings& s) {
        // The part's own params, so the choice as it stands stays.
        TabroSegmented::Params params = segments->params();
        const QString words = label(s);
        // The index is tested on each rewording, as the segments may have been replaced since the
        // binding, and it has to be tested first because the second condition reads that segment.
        // Equal words return early and spare the control a needless setParams.
        if (index >= params.segments.size() || params.segments[index].label == words)
            return;
        params.segments[index].label = words;
        segments->setParams(std::move(params));
    });
}

// Fills the grid line by line: with 3 per line, the fifth tile (i = 4) goes to row 1, column 1.
// perLine divides here, so it must be at least 1.
void addImportCountTiles(QWidget* owner, QGridLayout* grid, const std::vector<ImportCountTile>& tiles,
                         int perLine, const ImportTileKeys& keys, QWidget* parent) {
    const Strings& now = Strings::of(owner);
    int i = 0;
    for (const ImportCountTile& tile : tiles) {
        const QString value = QString::number(tile.count);
        // The error tile takes the problem tone only when it counts something, so an import with 0
        // errors does not look alarming. The value gets a key of its own only when a prefix for it
        // is given.
        auto* card = new TabroMetricCard(
            {.label = tile.label(now),
             .value = value,
             .note = tile.note(now),
             .tone =
                 tile.key == u"error" && tile.count > 0 ? std::optional(TabroStatus::problem) : std::nullopt,
             .valueKey = keys.value.isEmpty() ? QString() : keys.value + tile.key},
            parent);
        card->setObjectName(keys.card + tile.key);
        // The binding keeps the count as drawn and words only the label and note again. New counts
        // need new tiles.
        boundTexts(owner).bind(card, [card, value, label = tile.label, note = tile.note](const Strings& s) {
            card->setTexts({.label = label(s), .value = value, .note = note(s)});
        });
        grid->addWidget(card, i / perLine, i % perLine);
        ++i;
    }
    // Columns without a tile get a stretch too, so two tiles at 4 per line stay about a quarter
    // wide each instead of filling the line.
    for (int c = 0; c < perLine; ++c)
        grid->setColumnStretch(c, 1);
}

// The comparison is exact and case-sensitive; an action that is not one of the three gets the
// neutral tone.
TabroStatus importActionTone(const QString& action) {
    if (action == u"CREATE")
        return TabroStatus::success;
    if (action == u"UPDATE")
        return TabroStatus::info;
    if (action == u"ERROR")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

// The choice between table and list is made once, when the part is built, so a page that changes
// between wide and narrow must build it again. views runs for each wording, possibly long after
// this call returns, so it must own what it reads or capture something that outlives the part.
QWidget* importRowsView(QWidget* owner, std::function<std::vector<ImportRowView>(const Strings& s)> views,
                        bool wide, const ImportRowsLook& look) {
    if (wide) {
        auto* table = wordedPart<TabroTable>(owner, [views, look](const Strings& s) -> TabroTable::Params {
            std::vector<TabroTableRow> rows;
            // Styles match cells by position: the third one shows the action as a badge in the
            // row's tone, and the other three stay plain.
            for (const ImportRowView& view : views(s))
                rows.push_back({.cells = {view.number, view.title, view.action, view.detail},
                                .key = view.key,
                                .styles = {{}, {}, {.badge = view.tone}, {}}});
            return {.columns = {{.caption = look.rowCaption(s), .width = 70},
                                {.caption = look.titleCaption(s), .share = 2},
                                {.caption = look.actionCaption(s), .width = 150},
                                {.caption = look.detailCaption(s), .share = 3}},
                    .rows = std::move(rows),
                    .spacing = 10,
                    .fitRows = true};
        });
        table->setObjectName(look.tableKey);
        return table;
    }
    // The narrow list has no place for number and detail, so the subtitle has to carry whatever
    // matters of them. A failed row is marked as a whole, besides the tone of its badge.
    auto* list = wordedPart<TabroRowList>(
        owner,
        [views](const Strings& s) {
            std::vector<TabroRowValues> rows;
            for (const ImportRowView& view : views(s))
                rows.push_back(
                    {.key = view.key,
                     .title = view.title,
                     .subtitle = view.subtitle,
                     .tone = view.failed ? std::optional<TabroStatus>(TabroStatus::problem) : std::nullopt,
                     .badge = view.action,
                     .badgeTone = view.tone});
            return rows;
        },
        [](TabroRowList* part, std::vector<TabroRowValues> rows) { part->setRows(std::move(rows)); });
    list->setObjectName(look.listKey);
    return list;
}

int importColumnsPerLine(int width, bool wide) {
    if (!wide)
        return 1;
    // n columns need 252n - 12 px: 240 for each tile and 12 between them. So 491 gives 1, 492
    // gives 2, and 1180 gives 4 (1192 / 252, rounded down). The clamp keeps at least one column
    // when the width is still 0, and at most six.
    return std::clamp((width + 12) / 252, 1, 6);
}

std::vector<TabroRowValues>
importBatchRows(const QList<GuestImportBatch>& history,
                const std::function<ImportBatchTexts(const GuestImportBatch&)>& texts) {
    std::vector<TabroRowValues> rows;
    // Takes the first 20 batches in the order given; nothing is sorted here, so the caller's list
    // decides which ones show.
    const int shown = std::min<int>(kHistoryShown, int(history.size()));
    rows.reserve(size_t(shown));
    for (int i = 0; i < shown; ++i) {
        const GuestImportBatch& batch = history[i];
        const ImportBatchTexts t = texts(batch);
        QStringList facts;
        // Empty facts are dropped before joining, so that no separator stands alone: "a", "" and
        // "b" become "a · b".
        for (const QString& fact : t.facts)
            if (!fact.isEmpty())
                facts << fact;
        TabroRowValues row{
            .key = t.key, .title = batch.fileName, .subtitle = facts.join(u" · "_s), .value = t.counts};
        // Only a batch with failed rows carries a badge; the others keep the row's defaults.
        if (batch.failed > 0) {
            row.badge = t.errors;
            row.badgeTone = TabroStatus::attention;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

ImportHistoryList::ImportHistoryList(const Keys& keys, std::function<void()> retry, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _progress = new QProgressBar(this);
    _progress->setObjectName(keys.loading);
    // A range of 0 to 0 makes the bar a busy indicator, since the progress of the read is not
    // known.
    _progress->setRange(0, 0);
    _progress->setTextVisible(false);
    _progress->setFixedHeight(4);
    column->addWidget(_progress);
    _empty = tabroMakeLabel(this, QString());
    _empty->setObjectName(keys.empty);
    inkLabel(_empty, 14, 400, LabelInk::muted);
    column->addWidget(_empty);
    // Without a key for the failure line, neither it nor its retry button is made and the retry
    // callback is dropped. setTexts and draw therefore test _failure before they touch these
    // parts.
    if (!keys.failed.isEmpty()) {
        _failure = new QWidget(this);
        _failure->setObjectName(keys.failed);
        auto* failureRow = new QHBoxLayout(_failure);
        failureRow->setContentsMargins(0, 0, 0, 0);
        _failureText = tabroMakeLabel(_failure, QString());
        inkLabel(_failureText, 14, 400, LabelInk::muted);
        failureRow->addWidget(_failureText, 1);
        _retry = new TabroButton(
            {.action = std::move(retry), .kind = TabroButtonKind::text, .key = keys.retry}, _failure);
        failureRow->addWidget(_retry);
        column->addWidget(_failure);
    }
    _rows = new TabroRowList({}, this);
    _rows->setObjectName(keys.rows);
    column->addWidget(_rows);
}

void ImportHistoryList::setTexts(const QString& empty, const QString& failed, const QString& retry) {
    _empty->setText(empty);
    if (_failure) {
        _failureText->setText(failed);
        _retry->setLabel(retry);
    }
}

// A history of none means still reading and shows only the progress bar. An empty history shows
// the empty line, or the failure line in its place when the read failed and that line exists. A
// history with batches shows the rows.
void ImportHistoryList::draw(const std::optional<QList<GuestImportBatch>>& history, bool failed,
                             std::vector<TabroRowValues> rows) {
    _progress->setVisible(!history);
    // Without a failure line a failed read shows as no uploads.
    _empty->setVisible(history && history->isEmpty() && !(failed && _failure));
    if (_failure)
        _failure->setVisible(history && failed);
    _rows->setVisible(history && !history->isEmpty());
    // While a read is running the rows passed in are ignored; the list is hidden and keeps its old
    // ones until the next result.
    if (history)
        _rows->setRows(std::move(rows));
}

ImportTabFrame::ImportTabFrame(BusinessController& c, Settings settings, QWidget* parent)
    : AppScreen(c, parent), _settings(std::move(settings)) {
    setObjectName(_settings.key);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(_settings.scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setSpacing(16);
    _intro = tabroMakeLabel(body, QString());
    _intro->setObjectName(_settings.intro);
    inkLabel(_intro, 13, 400, LabelInk::muted);
    _column->addWidget(_intro);
    // The list is made without a parent and finds its place in endColumn. The retry clears the
    // history first and draws, so the failure line gives way to the progress bar before the new
    // read starts.
    _list = new ImportHistoryList(_settings.history, [this] {
        _history.reset();
        _historyFailed = false;
        _drawHistory();
        _loadHistory();
    });
    // The uploads are painted rows, worded from the batches read in the language of the moment.
    boundTexts(this).bind(_list->rows(), [this](const Strings&) { _drawHistory(); });
    scroll->setWidget(body);
    root->addWidget(scroll, 1);
}

QWidget* ImportTabFrame::body() const {
    return _column->parentWidget();
}

// Call this once, after the tab's own parts were added to the column: the uploads come last, and
// the closing stretch keeps everything at the top when the tab is taller than its content.
void ImportTabFrame::endColumn(const QString& title) {
    _panel = new TabroPanel({.title = title, .child = _list}, body());
    _panel->setObjectName(_settings.panel);
    _column->addWidget(_panel);
    _column->addStretch(1);
}

void ImportTabFrame::setHistoryTexts(const QString& title, const QString& empty, const QString& failed,
                                     const QString& retry) {
    _panel->setTitle(title);
    _list->setTexts(empty, failed, retry);
}

TabroRowList* ImportTabFrame::historyRows() const {
    return _list->rows();
}

void ImportTabFrame::_loadHistory() {
    BusinessController* c = &controller();
    calls().run(u"history"_s,
                [this, c, read = _settings.readHistory](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto historyCall = read(*c);
                    try {
                        const QList<GuestImportBatch> batches = co_await ticket.step(historyCall);
                        _history = batches;
                        _historyFailed = false;
                    } catch (const TabroFlowEnded&) {
                        // This has to stand before the catch-all, which would otherwise take the
                        // end of the flow for a failed read and go on to draw.
                        throw;
                    } catch (...) {
                        // No red message: the panel says so (with a retry where the import offers one).
                        _history = QList<GuestImportBatch>();
                        // The list above is set to empty and not to none, because draw takes none
                        // as still reading and would leave the progress bar running.
                        _historyFailed = true;
                    }
                    // Success and failure both arrive here, so historyShown also follows a failed
                    // read.
                    _drawHistory();
                    Q_EMIT historyShown();
                });
}

void ImportTabFrame::_template(const QString& kind) {
    BusinessController* c = &controller();
    // The kind is part of the key, so the templates of different kinds are separate calls.
    calls().run(u"template-"_s + kind,
                [this, c, kind, read = _settings.readTemplate, save = _settings.save,
                 name = _settings.templateName(kind)](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto saveCall = saveFetched(
                        this, [c, kind, read] { return read(*c, kind); },
                        [c, save, name](QWidget* page, QByteArray bytes) {
                            return (*save)(page, *c, name, std::move(bytes));
                        });
                    // False means that nothing was saved; then neither the message nor
                    // templateSaved follows.
                    const bool saved = co_await ticket.step(saveCall);
                    if (!saved)
                        co_return;
                    showInfo(this, templateSavedText(kind));
                    Q_EMIT templateSaved();
                });
}

void ImportTabFrame::_pick(const std::optional<QString>& kind) {
    BusinessController* c = &controller();
    calls().run(
        u"pick-"_s + kind.value_or(QString()),
        [this, c, kind, pick = _settings.pick, preview = _settings.preview,
         pageKey = _settings.previewKey](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // guard may run the action again on a retry, so the action holds the frame through a
            // QPointer and copies the rest, and using it once does not spend it.
            QPointer<QWidget> asking(this);
            auto pickCall = guard(this, [asking, c, pick] { return (*pick)(asking, *c); });
            const std::optional<std::optional<PickedGuestFile>> picked = co_await ticket.step(pickCall);
            // Two levels of none: the outer one means the pick failed or the page is gone, the
            // inner one that no file came back. Both end the flow without a message from here.
            if (!picked || !*picked)
                co_return;
            // Once a load went through, the uploads change however the page is left.
            auto loaded = std::make_shared<bool>(false);
            auto pageCall =
                openFullPage(this, pageKey, [c, kind, file = **picked, loaded, preview](QWidget* holder) {
                    // The flag latches: a false reported after a true does not clear it. It is
                    // shared because both the callback and this flow hold it, whichever ends
                    // first.
                    return preview(*c, kind, file, holder, [loaded](bool ok) { *loaded = *loaded || ok; });
                });
            const std::optional<QVariant> result = co_await ticket.step(pageCall);
            // Either sign is enough. Leaving by the back arrow gives no answer, so in that case
            // only the flag can tell that a load went through.
            if ((result && result->toBool()) || *loaded)
                _loadHistory();
        });
}

// Also runs on each language change, to word the batches already read again without a new read.
// Until the first read ends there are no batches, so batchTexts is not called.
void ImportTabFrame::_drawHistory() {
    if (!_history) {
        _list->draw(_history, _historyFailed, {});
        return;
    }
    _list->draw(_history, _historyFailed, importBatchRows(*_history, [this](const GuestImportBatch& batch) {
                    return batchTexts(batch);
                }));
}

#include "moc_import_parts.cpp"
