/*
 * Lists event types under section headings with the importance level in force, and lets the user
 * give one its own level or put it back to the default. _load and _pick write _items and then call
 * _redraw; the search and the switch only change which of those items shown() keeps. _redrawList
 * compares what it is about to show with what it last drew and leaves the widgets alone when
 * nothing differs. Reading and saving run as coroutines under calls(), so the widgets are
 * refreshed from the members once an answer arrives.
 */
#include "ui/journal/journal_importance.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/control/journal_texts.h"
#include "state/common/business_controller.h"
#include "state/control/journal_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/journal/journal_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;

bool own(const JournalImportanceItem& item) {
    return item.own;
}

} // namespace

// The switch and the list layout must exist before the closing _load(), which redraws through both
// of them before its read has an answer.
Importance::Importance(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"journalImportanceScreen"_s);
    BoundTexts& texts = boundTexts(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QLabel* intro =
        texts.text(_styles.make(content, 14, 400, TabroLabelStyles::Tone::muted, u"importanceIntro"_s),
                   &JournalTexts::importanceIntro);
    intro->setWordWrap(true);
    column->addWidget(intro);
    _searchField = texts.placeholder(new QLineEdit, &JournalTexts::importanceSearch);
    _searchField->setObjectName(u"importanceSearch"_s);
    _searchField->setClearButtonEnabled(true);
    _searchField->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    connect(_searchField, &QLineEdit::textChanged, this, [this](const QString& text) { setSearch(text); });
    column->addWidget(_searchField);
    // Made without title or note: _applySwitch supplies both, through the binding below and later
    // from _redraw.
    _switch = new TabroSwitchRow({.onChanged = [this](bool on) { setOwnOnly(on); }});
    _switch->setObjectName(u"importanceOwnOnly"_s);
    texts.bind(_switch, [this](const Strings&) { _applySwitch(); });
    column->addWidget(_switch);
    auto* list = new QWidget;
    _list = new QVBoxLayout(list);
    _list->setContentsMargins(0, 0, 0, 0);
    _list->setSpacing(0);
    column->addWidget(list);
    journalFormPage(this, content, u"journalImportance"_s);

    // Event, section and level names arrive inside the items, so showing them in another language
    // takes a new read; the bindings cover only the texts of JournalTexts.
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    // The labels made by the styles, and the list's headings and empty line, re-colour in place.
    restyleOnTheme(this, [this](const TabroTheme& theme) { _styles.restyle(theme); });
    _load();
}

// Items of an earlier read stay in place while a new one runs, so the spinner appears only when
// there are none yet. A failure is held in _error and is drawn instead of the rows until the next
// _load clears it.
void Importance::_load() {
    _error = nullptr;
    _redraw();
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto readCall = JournalApi(controller()).journalImportance();
        try {
            _items = co_await ticket.step(readCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow itself is passed on, or the catch below would show it as a
            // failed read.
            throw;
        } catch (...) {
            // Held as the exception, not as text, so that the notice can word it again in another
            // language.
            _error = std::current_exception();
        }
        _redraw();
    });
}

// Counts over the loaded items, whatever the search and the switch hide: with 40 items, 3 of them
// own, it gives 3 even if the search leaves one row. Before the first answer it is 0.
int Importance::ownCount() const {
    if (!_items)
        return 0;
    return int(std::count_if(_items->begin(), _items->end(), own));
}

QList<JournalImportanceItem> Importance::shown() const {
    QList<JournalImportanceItem> kept;
    if (!_items)
        return kept;
    // Spaces around the text and letter case don't matter, and a search of spaces alone filters
    // nothing. "  Till " becomes "till", which keeps an item named "Till opened" and also any item
    // whose section name contains it.
    const QString needle = _search.trimmed().toLower();
    for (const JournalImportanceItem& item : *_items) {
        if (_ownOnly && !item.own)
            continue;
        if (!needle.isEmpty() && !item.name.toLower().contains(needle) &&
            !item.sectionName.toLower().contains(needle))
            continue;
        kept << item;
    }
    return kept;
}

// Serves both typing and calls from code. When the field differs, setText re-enters this method,
// and that inner call stores the text and redraws; the outer one then finds _search equal and
// stops, so the list is redrawn once.
void Importance::setSearch(const QString& text) {
    if (_searchField->text() != text)
        _searchField->setText(text); // comes back here through textChanged
    if (_search == text)
        return;
    _search = text;
    _redrawList();
}

// Needs the full _redraw, not just the list, because the switch takes its position from _ownOnly
// and has to follow when the call didn't come from it.
void Importance::setOwnOnly(bool on) {
    if (_ownOnly == on)
        return;
    _ownOnly = on;
    _redraw();
}

void Importance::_redraw() {
    _applySwitch();
    _redrawList();
}

// Reads the words, the own count and the position at the moment of the call, so the same method
// serves a language change and a change of the data.
void Importance::_applySwitch() {
    const JournalTexts& t = Strings::of(this).journal();
    _switch->setParams({.title = t.importanceOwnOnly(),
                        .note = t.importanceCount(ownCount()),
                        .value = _ownOnly,
                        .onChanged = [this](bool on) { setOwnOnly(on); }});
}

// The rows are made for the items shown, each with its words bound.
void Importance::_redrawList() {
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    BoundTexts& texts = boundTexts(this);
    // The same items again (a reload in a new language) keep their rows: their words are bound.
    Shown shown{.error = _error, .loaded = _items.has_value(), .kept = _error ? QList<JournalImportanceItem>() : this->shown()};
    // Before the first drawing _shown is empty and equals nothing, so the list gets built. During
    // an error the kept items are left out of the comparison, so typing in the search doesn't
    // rebuild the notice.
    if (_shown == shown)
        return;
    _shown = std::move(shown);
    tabroEmptyLayout(_list);
    if (_error) {
        auto* failed = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = t.failed(),
                                        .text = errorMessage(_error, s),
                                        .key = u"importanceFailed"_s});
        // The lambda holds its own copy of the error, since _load resets the member while the
        // notice may still be there.
        texts.bind(failed, [failed, error = _error](const Strings& now) {
            failed->setTexts(now.journal().failed(), errorMessage(error, now));
        });
        _list->addWidget(failed);
        return;
    }
    if (!_items) {
        _list->addWidget(journalSpinner(u"importanceLoading"_s));
        return;
    }
    // Refers into _shown, which must not be assigned again while the rows below are being made.
    const QList<JournalImportanceItem>& kept = _shown->kept;
    if (kept.isEmpty()) {
        _list->addWidget(
            texts.text(themedLabel(QString(), 14, 400, mutedInk, u"importanceEmpty"_s),
                       &JournalTexts::importanceNothing));
        return;
    }
    // Headings and last rows are judged between neighbours after filtering. Sections A, A, B, A
    // give headings at rows 0, 2 and 3 and last rows 1, 2 and 3; if the search drops the B item, a
    // single heading A with three rows remains.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const JournalImportanceItem& item = kept[i];
        const QString& section = item.sectionName;
        // Not sorted: a section that comes back after another gets its heading again.
        if (i == 0 || kept[i - 1].sectionName != section) {
            auto* heading = themedLabel(section, 13, 600, mutedInk, u"importanceHeading"_s);
            heading->setContentsMargins(0, i == 0 ? 0 : 16, 0, 6);
            _list->addWidget(heading);
        }
        const QString& level = item.importance.name;
        const bool last = i + 1 == kept.size() || kept[i + 1].sectionName != section;
        // The tap handler takes a copy of the item, so it doesn't depend on _shown, which the next
        // redraw replaces.
        auto* row = new TabroListRow(
            {.title = item.name,
             .subtitle = item.own ? t.importanceOwn(level, item.defaultImportance.name) : level,
             .onTap = [this, item] { _pick(item); },
             .last = last});
        row->setObjectName(u"importanceRow-"_s + item.action);
        // Only an own item's subtitle contains a phrase from JournalTexts; the other rows consist
        // of names out of the item and have nothing to translate here.
        if (item.own)
            texts.bind(row, [row, item](const Strings& now) {
                row->setTexts(item.name,
                              now.journal().importanceOwn(item.importance.name, item.defaultImportance.name));
            });
        _list->addWidget(row);
    }
}

// Runs from the level names through the dialog to the saved answer in one coroutine, and leaves
// without changing anything at each point where there is nothing to go on with.
void Importance::_pick(const JournalImportanceItem& item) {
    const QString action = item.action;
    // The key contains the action, so picks for different event types run under different keys.
    calls().run(u"pick-"_s + action, [this, item, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto wordsCall = journalWordsOrNone(*c);
        const std::optional<JournalWords> words = co_await ticket.step(wordsCall);
        if (!words)
            co_return;
        const QList<JournalCode> levels = words->importances;
        // Empty means the default is in force, even though the item still carries a level in
        // importance. The dialog marks the default tile then, and the same form is sent to the
        // server.
        const std::optional<QString> current =
            item.own ? std::optional<QString>(item.importance.code) : std::nullopt;
        const QString title = item.name;
        const QString defaultText = Strings::of(this).journal().importanceDefault(item.defaultImportance.name);
        TabroRoute* dialog = showTabroDialog(
            this,
            [title, defaultText, levels, current](TabroRoute* opened) -> QWidget* {
                auto* list = new QWidget;
                auto* rows = new QVBoxLayout(list);
                rows->setContentsMargins(0, 0, 0, 0);
                rows->setSpacing(6);
                // -1 is the default: a choice, told apart from closing without one.
                auto* first = new TabroRadioTile(
                    {.title = defaultText, .selected = !current, .onTap = [opened] { opened->pop(-1); }});
                first->setObjectName(u"importance-default"_s);
                rows->addWidget(first);
                // A tile answers with its position in levels, so the list must stay the same until
                // the index is read back below; the coroutine keeps its own copy for that.
                for (int i = 0; i < int(levels.size()); ++i) {
                    const QString code = levels[i].code;
                    auto* row = new TabroRadioTile({.title = levels[i].name,
                                                    .selected = current == code,
                                                    .onTap = [opened, i] { opened->pop(i); }});
                    row->setObjectName(u"importance-"_s + code);
                    rows->addWidget(row);
                }
                return new TabroDialogFrame(
                    {.title = title, .titleSize = 20, .content = list, .onClose = [opened] {
                         opened->dismiss();
                     }});
            },
            480);
        if (!dialog)
            co_return;
        dialog->setObjectName(u"importanceDialog"_s);
        auto choiceCall = TabroRoute::result(dialog);
        const std::optional<QVariant> choice = co_await ticket.step(choiceCall);
        // Closing the dialog without a choice gives an empty result, which must not be read as the
        // default.
        if (!choice)
            co_return;
        const int index = choice->toInt();
        if (index >= int(levels.size()))
            co_return;
        // With three levels, index 1 gives the code of the second, -1 gives an empty value that
        // resets to the default, and 3 has already been turned away above.
        const std::optional<QString> picked =
            index < 0 ? std::nullopt : std::optional<QString>(levels[index].code);
        // Choosing what is already in force sends nothing. Picking the level that equals the
        // default on an item without its own setting does count as a change, since a code differs
        // from an empty value.
        if (picked == current)
            co_return;
        auto setCall =
            guard(this, [c, action, picked] { return JournalApi(*c).setJournalImportance(action, picked); });
        const std::optional<JournalImportanceItem> answered = co_await ticket.step(setCall);
        // Without an answer the items stay as they were, so the list never shows a level before
        // the server has returned it.
        if (!answered || !_items)
            co_return;
        // Matched by action rather than by position, because _items may have been read anew while
        // the dialog was open.
        for (JournalImportanceItem& kept : *_items)
            if (kept.action == action)
                kept = *answered;
        // Both parts need it: the own count in the switch's note may change, and with the switch
        // on a row reset to the default drops out.
        _redraw();
    });
}

#include "moc_journal_importance.cpp"
