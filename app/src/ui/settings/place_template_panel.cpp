/*
 * Shows the server's types of place as a list of cards with a preview of the highlighted one, and
 * applies it on request. The first show and a change of language start _load, which fills
 * _templates and, if nothing is highlighted yet, _selected. Taps, width changes, loads and _apply
 * set state and then call _rebuild, which draws the page anew from that state unless nothing it
 * depends on has changed. _apply holds _busy while the server works, takes the list it answers
 * with, then has the rights read again and runs the caller's callback, in that order.
 */
#include "ui/settings/place_template_panel.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/worded_part.h"
#include "ui/entry/setup_parts.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

PlaceTemplatePanel::PlaceTemplatePanel(BusinessController& controller,
                                       std::function<QCoro::Task<void>()> applied, QWidget* parent)
    : AppScreen(controller, parent), _applied(std::move(applied)) {
    setObjectName(QStringLiteral("placeTemplatePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _holder = new QWidget;
    (new QVBoxLayout(_holder))->setContentsMargins(0, 0, 0, 0);
    // The page added first is the current one in a QStackedWidget, so the loading page shows until
    // the first list has been drawn.
    _stack->addWidget(_loading);
    _stack->addWidget(_holder);
    // Titles, hints and item names come from the server in the user's language.
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
}

void PlaceTemplatePanel::firstShow() {
    _load();
}

// Wide and medium classes draw alike, so a redraw is needed just when the panel enters or leaves
// the narrow class.
void PlaceTemplatePanel::widthChanged(WidthClass) {
    const bool narrow = widthClass() == WidthClass::narrow;
    if (narrow != _narrow) {
        _narrow = narrow;
        _rebuild();
    }
}

void PlaceTemplatePanel::_load() {
    calls().run(QStringLiteral("templates"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return OnboardingApi(*c).placeTemplates(); });
        const std::optional<QList<PlaceTemplate>> list = co_await ticket.step(loadCall);
        // Without a list nothing is touched: the page already drawn, or the loading page, stays as
        // it is.
        if (!list)
            co_return;
        _templates = *list;
        // A highlight survives later reads. The first read takes the network's own type: of A, B
        // and C with B chosen it is B, with none chosen it is A. An empty list leaves it unset,
        // and the next read tries again.
        if (!_selected) {
            const auto chosen =
                std::find_if(list->begin(), list->end(), [](const auto& t) { return t.chosen; });
            if (chosen != list->end())
                _selected = chosen->id;
            else if (!list->isEmpty())
                _selected = list->first().id;
        }
        _rebuild();
    });
}

// The result points into _templates and holds until that list is replaced. An id the list no
// longer has falls back to the first type, so null means no list or an empty one.
const PlaceTemplate* PlaceTemplatePanel::_highlighted() const {
    if (!_templates || _templates->isEmpty())
        return nullptr;
    for (const PlaceTemplate& t : *_templates)
        if (t.id == _selected)
            return &t;
    return &_templates->first();
}

void PlaceTemplatePanel::_rebuild() {
    if (!_templates) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    // Read here as well, so that the first drawing uses the class in force and widthChanged
    // compares with what was really drawn.
    _narrow = widthClass() == WidthClass::narrow;
    // The same read again (in a new language, or with nothing new) keeps the page: its words
    // follow the language by themselves.
    Drawn drawn{.templates = *_templates, .selected = _selected, .busy = _busy, .narrow = _narrow};
    if (_content && _drawn == drawn)
        return;
    _drawn = std::move(drawn);
    BoundTexts& texts = boundTexts(this);
    if (_content) {
        // Hidden at once but deleted later: a tap on a card of this very page may have led here,
        // and its handler is still running.
        _content->hide();
        _content->deleteLater();
    }
    QVBoxLayout* column = nullptr;
    _content = setupColumn(_holder, &column);
    _holder->layout()->addWidget(_content);
    _stack->setCurrentWidget(_holder);

    auto* intro = tabroMakeLabel(nullptr, QString());
    intro->setObjectName(QStringLiteral("templatesIntro"));
    texts.text(intro, &SettingsTexts::templateIntro);
    followTheme(intro, 14, 400, mutedInk);
    column->addWidget(intro);
    const PlaceTemplate* shown = _highlighted();
    const bool narrow = _narrow;
    for (const PlaceTemplate& option : *_templates) {
        // Two separate marks: mine is the type the network has according to the server, selected
        // is the card highlighted here. The latter is compared with shown, not _selected, so that
        // the fallback to the first type is marked too.
        const bool mine = option.chosen;
        const bool selected = shown && shown->id == option.id;
        std::function<void()> onTap;
        if (!_busy)
            onTap = [this, id = option.id] {
                _selected = id;
                _rebuild();
            };
        auto* card = wordedPart<TabroOptionCard>(this, [option, mine, narrow, selected, onTap](const Strings& strings) {
            const SettingsTexts& s = strings.settings();
            return TabroOptionCardParams{
                .title = option.title,
                .subtitle = mine && narrow ? s.templateNow() + QStringLiteral(". ") + option.hint : option.hint,
                .trailing = mine && !narrow ? std::optional(s.templateNow()) : std::nullopt,
                .selected = selected,
                .onTap = onTap};
        });
        card->setObjectName(QStringLiteral("template-") + option.id);
        column->addWidget(card);
    }
    if (!shown)
        return;

    std::vector<QWidget*> lines;
    const auto line = [&lines, &texts](const QString& key, TextOf text, double size, int weight, bool muted) {
        auto* label = tabroMakeLabel(nullptr, QString());
        label->setObjectName(key);
        texts.text(label, std::move(text));
        followTheme(label, size, weight, muted ? mutedInk : textInk);
        lines.push_back(label);
    };
    QList<TemplateItem> changes;
    QList<TemplateItem> kept;
    for (const TemplateItem& item : shown->items) {
        // Items in another state get no line of their own, though they may still get one below for
        // their overrides.
        if (item.state == u"CHANGE")
            changes.append(item);
        else if (item.state == u"KEPT")
            kept.append(item);
    }
    for (const TemplateItem& item : changes)
        line(QStringLiteral("templateItem-") + item.key, [item](const Strings& strings) -> QString {
            const SettingsTexts& s = strings.settings();
            return item.title + QStringLiteral(": ") + s.wasWillBe(s.valueWords(item.current), s.valueWords(item.value));
        }, 14, 400, false);
    // Places with values of their own are told of even where the network's value does not change.
    // Kept items are passed over here.
    for (const TemplateItem& item : shown->items)
        if (item.overrides >= 1 && item.state != u"KEPT")
            line(QStringLiteral("templateOverrides-") + item.key, [item](const Strings& s) {
                return s.settings().templateOverrides(item.title, item.overrides);
            }, 13, 400, true);
    if (!kept.isEmpty()) {
        line(QStringLiteral("templateKept"), &SettingsTexts::keptByOwner, 14, 600, false);
        for (const TemplateItem& item : kept)
            line(QStringLiteral("templateItem-") + item.key, [item](const Strings& s) -> QString {
                return item.title + QStringLiteral(": ") + s.settings().valueWords(item.current);
            }, 14, 400, false);
    }
    // A type the network does not have can be applied even when it changes no value: that still
    // makes it the network's type. With no changes on the type it already has, the button gets no
    // action.
    const bool nothing = changes.isEmpty() && shown->chosen;
    auto* apply =
        new TabroButton({.action = _busy || nothing ? std::function<void()>() : [this] { _apply(); },
                         .kind = TabroButtonKind::secondary,
                         .key = QStringLiteral("templateApply")});
    apply->setObjectName(QStringLiteral("templateApply"));
    texts.text(apply, [title = shown->title](const Strings& s) { return s.settings().applyTemplate(title); });
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(apply);
    lines.push_back(buttons);
    const bool changing = !changes.isEmpty();
    const bool chosen = shown->chosen;
    // The note is created empty when there will be one; the binding below words it, and the title,
    // in the current language.
    auto* preview = new TabroFormSection(
        {.note = changing ? std::nullopt : std::optional(QString()), .fields = lines});
    preview->setObjectName(QStringLiteral("templatePreview"));
    texts.bind(preview, [preview, changing, chosen](const Strings& strings) {
        const SettingsTexts& s = strings.settings();
        preview->setTitle(changing ? s.whatChanges() : chosen ? s.templateIsNow() : s.nothingChanges());
        if (!changing)
            preview->setNote(s.sameAsType());
    });
    column->addWidget(preview);
}

void PlaceTemplatePanel::_apply() {
    const PlaceTemplate* shown = _highlighted();
    if (_busy || !shown)
        return;
    _busy = true;
    // Drawn before the call so that the cards and the button lose their actions. This leaves
    // _templates alone, so shown is still valid when its id is copied below.
    _rebuild();
    calls().run(QStringLiteral("apply"),
                [this, id = shown->id, applied = _applied](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    BusinessController* c = &controller();
                    auto applyCall =
                        guard(this, [c, id] { return OnboardingApi(*c).applyPlaceTemplate(id); });
                    const std::optional<QList<PlaceTemplate>> list = co_await ticket.step(applyCall);
                    // Cleared on failure too; as _busy is part of Drawn, the redraw then brings
                    // the actions back.
                    _busy = false;
                    if (list)
                        _templates = *list;
                    _rebuild();
                    // After a failure the rights are not read again and the callback does not run.
                    if (!list)
                        co_return;
                    // Modules and rights changed on the server: these follow whatever becomes of the panel.
                    auto accessCall = c->refreshAccess();
                    co_await ticket.through(accessCall);
                    if (applied) {
                        auto appliedCall = applied();
                        co_await ticket.through(appliedCall);
                    }
                });
}

#include "moc_place_template_panel.cpp"
