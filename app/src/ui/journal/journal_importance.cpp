#include "ui/journal/journal_importance.h"

#include "api/api_exception.h"
#include "i18n/journal_texts.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/journal_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/journal/journal_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;

QString nameOf(const QJsonObject& item, QStringView key) {
    return codeName(item.value(key));
}

QString sectionOf(const QJsonObject& item) {
    return nameOf(item, u"section");
}

bool own(const QJsonObject& item) {
    return item.value(u"own").toBool();
}

QString codeOf(const QJsonValue& level) {
    return journalText(level.toObject(), u"code");
}

} // namespace

Importance::Importance(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"journalImportanceScreen"_s);
    const JournalTexts& t = Strings::of(this).journal();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* intro = tabroPlainLabel(t.importanceIntro(), 14, 400, theme().neutrals.muted, u"importanceIntro"_s);
    intro->setWordWrap(true);
    column->addWidget(intro);
    _searchField = new QLineEdit;
    _searchField->setObjectName(u"importanceSearch"_s);
    _searchField->setPlaceholderText(t.importanceSearch());
    _searchField->setClearButtonEnabled(true);
    _searchField->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    connect(_searchField, &QLineEdit::textChanged, this, [this](const QString& text) { setSearch(text); });
    column->addWidget(_searchField);
    _switch = new TabroSwitchRow({.title = t.importanceOwnOnly(),
                                  .note = t.importanceCount(0),
                                  .onChanged = [this](bool on) { setOwnOnly(on); }});
    _switch->setObjectName(u"importanceOwnOnly"_s);
    column->addWidget(_switch);
    auto* list = new QWidget;
    _list = new QVBoxLayout(list);
    _list->setContentsMargins(0, 0, 0, 0);
    _list->setSpacing(0);
    column->addWidget(list);
    journalFormPage(this, content, u"journalImportance"_s);

    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    _load();
}

void Importance::retranslate() {
    _redraw();
}
void Importance::restyle() {
    _redraw();
}

void Importance::_load() {
    _error = nullptr;
    _redraw();
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto readCall = JournalApi(controller()).journalImportance();
        try {
            const QJsonObject answer = co_await ticket.step(readCall);
            QList<QJsonObject> items;
            for (const QJsonValue& item : answer.value(u"items").toArray())
                items << item.toObject();
            _items = std::move(items);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            _error = std::current_exception();
        }
        _redraw();
    });
}

int Importance::ownCount() const {
    if (!_items)
        return 0;
    return int(std::count_if(_items->begin(), _items->end(), own));
}

QList<QJsonObject> Importance::shown() const {
    QList<QJsonObject> kept;
    if (!_items)
        return kept;
    const QString needle = _search.trimmed().toLower();
    for (const QJsonObject& item : *_items) {
        if (_ownOnly && !own(item))
            continue;
        if (!needle.isEmpty() && !journalText(item, u"name").toLower().contains(needle) &&
            !sectionOf(item).toLower().contains(needle))
            continue;
        kept << item;
    }
    return kept;
}

void Importance::setSearch(const QString& text) {
    if (_searchField->text() != text)
        _searchField->setText(text); // comes back here through textChanged
    if (_search == text)
        return;
    _search = text;
    _redrawList();
}

void Importance::setOwnOnly(bool on) {
    if (_ownOnly == on)
        return;
    _ownOnly = on;
    _redraw();
}

void Importance::_redraw() {
    const JournalTexts& t = Strings::of(this).journal();
    _switch->setParams({.title = t.importanceOwnOnly(),
                        .note = t.importanceCount(ownCount()),
                        .value = _ownOnly,
                        .onChanged = [this](bool on) { setOwnOnly(on); }});
    _redrawList();
}

void Importance::_redrawList() {
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    tabroEmptyLayout(_list);
    if (_error) {
        _list->addWidget(new TabroNotice({.tone = TabroStatus::problem,
                                          .title = t.failed(),
                                          .text = errorMessage(_error, s),
                                          .key = u"importanceFailed"_s}));
        return;
    }
    if (!_items) {
        _list->addWidget(journalSpinner(u"importanceLoading"_s));
        return;
    }
    const QList<QJsonObject> kept = shown();
    if (kept.isEmpty()) {
        _list->addWidget(
            tabroPlainLabel(t.importanceNothing(), 14, 400, theme().neutrals.muted, u"importanceEmpty"_s));
        return;
    }
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QJsonObject& item = kept[i];
        const QString section = sectionOf(item);
        // Not sorted: a section that comes back after another gets its heading again.
        if (i == 0 || sectionOf(kept[i - 1]) != section) {
            auto* heading = tabroPlainLabel(section, 13, 600, theme().neutrals.muted, u"importanceHeading"_s);
            heading->setContentsMargins(0, i == 0 ? 0 : 16, 0, 6);
            _list->addWidget(heading);
        }
        const QString level = nameOf(item, u"importance");
        const bool last = i + 1 == kept.size() || sectionOf(kept[i + 1]) != section;
        auto* row = new TabroListRow(
            {.title = journalText(item, u"name"),
             .subtitle = own(item) ? t.importanceOwn(level, nameOf(item, u"defaultImportance")) : level,
             .onTap = [this, item] { _pick(item); },
             .last = last});
        row->setObjectName(u"importanceRow-"_s + journalText(item, u"action"));
        _list->addWidget(row);
    }
}

void Importance::_pick(const QJsonObject& item) {
    const QString action = journalText(item, u"action");
    calls().run(u"pick-"_s + action, [this, item, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto wordsCall = journalWordsOrNone(*c);
        const std::optional<QJsonObject> words = co_await ticket.step(wordsCall);
        if (!words)
            co_return;
        QList<QJsonObject> levels;
        for (const QJsonValue& level : words->value(u"importances").toArray())
            levels << level.toObject();
        const std::optional<QString> current =
            own(item) ? std::optional<QString>(codeOf(item.value(u"importance"))) : std::nullopt;
        const QString title = journalText(item, u"name");
        const QString defaultText =
            Strings::of(this).journal().importanceDefault(nameOf(item, u"defaultImportance"));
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
                for (int i = 0; i < int(levels.size()); ++i) {
                    const QString code = journalText(levels[i], u"code");
                    auto* row = new TabroRadioTile({.title = journalText(levels[i], u"name"),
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
        if (!choice)
            co_return;
        const int index = choice->toInt();
        if (index >= int(levels.size()))
            co_return;
        const std::optional<QString> picked =
            index < 0 ? std::nullopt : std::optional<QString>(journalText(levels[index], u"code"));
        if (picked == current)
            co_return;
        auto setCall =
            guard(this, [c, action, picked] { return JournalApi(*c).setJournalImportance(action, picked); });
        const std::optional<QJsonObject> answered = co_await ticket.step(setCall);
        if (!answered || !_items)
            co_return;
        for (QJsonObject& kept : *_items)
            if (journalText(kept, u"action") == action)
                kept = *answered;
        _redraw();
    });
}
