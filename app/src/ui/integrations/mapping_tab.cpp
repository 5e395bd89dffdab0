/*
 * Shows the aggregator positions waiting to be matched with the menu, above a table of one
 * integration's mappings, and a dialog to set a match. Loaded lists are kept as optionals, where
 * none means not loaded yet, and apply() paints all parts from them, so data is stored first and
 * apply() called after. A press in the queue or the table ends in the same path: the dialog opens,
 * its route returns a MappingTarget, the target is sent to the server, and the tab loads again.
 * The dialog loads its own options and hands back only a choice; saving is the tab's work.
 */
#include "ui/integrations/mapping_tab.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/tab_page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/table.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <limits>

using namespace Qt::StringLiterals;
using integrations::columnOf;
using integrations::loadingLine;
using integrations::scrollingTab;

namespace {

// Narrows a 64-bit count for the texts, which take an int. None and negatives give 0, and too
// large a count stops at the int maximum: 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int whole(const std::optional<qint64>& n) {
    return int(std::clamp<qint64>(n.value_or(0), 0, std::numeric_limits<int>::max()));
}

} // namespace

// ---- the tab ----------------------------------------------------------------------------------

MappingTab::MappingTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    // Builds the widgets once; later changes only show, hide or refill them. Titles and
    // empty-state lines are bound through BoundTexts, while the cards, the chooser and the table
    // get their words in apply().
    setObjectName(u"mappingTab"_s);
    auto* page = new QWidget;
    auto* column = columnOf(page);
    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(inkedLabel(page, {}, 16, 700, LabelInk::text), &SitesTexts::unmappedTitle));
    column->addWidget(texts.text(inkedLabel(page, {}, 13, 400, LabelInk::muted), &SitesTexts::unmappedNote));
    _progress = loadingLine(u"exceptionsProgress"_s);
    column->addWidget(_progress);
    _empty = texts.text(inkedLabel(page, {}, 14, 400, LabelInk::muted, u"noExceptions"_s), &SitesTexts::queueEmpty);
    column->addWidget(_empty);
    _cards = new IntegrationCardList(page);
    _cards->setObjectName(u"exceptionsList"_s);
    column->addWidget(_cards);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);
    auto* head = new QWidget;
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = texts.text(inkedLabel(head, {}, 16, 700, LabelInk::text), &SitesTexts::mappingTitle);
    heading->setWordWrap(false);
    headRow->addWidget(heading, 1);
    _chooser = new TabroSelect({});
    _chooser->setObjectName(u"mappingIntegration"_s);
    _chooser->setMinimumWidth(240);
    headRow->addWidget(_chooser);
    column->addWidget(head);
    _noMappings = texts.text(inkedLabel(page, {}, 14, 400, LabelInk::muted, u"noMappings"_s), &SitesTexts::noMappings);
    column->addWidget(_noMappings);
    _table = new TabroTable({.fitRows = true}, page);
    _table->setObjectName(u"mappingTable"_s);
    column->addWidget(_table);
    column->addStretch(1);

    // The page is handed over with _load as its reload action, so a reload asked for there takes
    // the same path as the first load.
    scrollingTab(this, page, u"mappingPage"_s, [this] { _load(); });

    // Must come last: it uses every widget pointer set above. With nothing loaded it leaves the
    // progress line visible and hides both empty texts, the cards, the chooser and the table.
    apply();
}

void MappingTab::firstShow() {
    _load();
}

// The queue's cards and the table are painted from words taken when they were set: set again.
void MappingTab::retranslate() {
    apply();
}

void MappingTab::apply() {
    // The two halves depend on different data: the queue on _exceptions, the lower half on
    // _integrations, _chosen and _mappings. Each copes with its data being absent, so this can be
    // called at any stage of a load.
    _showQueue();
    _showMappings();
}

void MappingTab::_load() {
    // Loads in two stages, since the mappings can be asked for only once an integration is chosen.
    // The tab is painted after each stage, so the queue and the chooser do not wait for the
    // mappings.
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The two requests run one after the other inside one guarded call and give one result. If
        // either fails, neither list is replaced and what was shown before stays.
        auto bothCall = guard(this, [c]() -> QCoro::Task<std::pair<QList<IntegrationMapping>, QList<Integration>>> {
            auto exceptionsCall = IntegrationsApi(*c).integrationExceptions();
            QList<IntegrationMapping> exceptions = co_await std::move(exceptionsCall);
            auto integrationsCall = IntegrationsApi(*c).integrations();
            QList<Integration> integrations = co_await std::move(integrationsCall);
            co_return std::pair{std::move(exceptions), std::move(integrations)};
        });
        const auto both = co_await ticket.step(bothCall);
        if (!both)
            co_return;
        _exceptions = both->first;
        _integrations = both->second;
        // The first integration is taken only while nothing is chosen, so a reload after saving a
        // mapping keeps the user's choice. With no integrations at all there is no id to ask for,
        // and the load ends below after painting.
        if (!_chosen && !_integrations->isEmpty())
            _chosen = _integrations->first().id;
        apply();
        if (!_chosen)
            co_return;
        // A copy, because the request outlives this statement and choose() may change _chosen
        // while it runs.
        const QString id = *_chosen;
        auto mappingsCall = guard(this, [c, id] { return IntegrationsApi(*c).integrationMappings(id); });
        const std::optional<QList<IntegrationMapping>> mappings = co_await ticket.step(mappingsCall);
        if (!mappings)
            co_return;
        _mappings = *mappings;
        apply();
    });
}

void MappingTab::choose(const QString& integrationId) {
    // Choosing the current integration again does nothing; otherwise it would clear the table and
    // load it anew.
    if (_chosen == integrationId)
        return;
    _chosen = integrationId;
    // Cleared before painting so that the former integration's rows never stand under the new
    // one's name. Until the new mappings arrive, neither the table nor the line for no mappings is
    // visible.
    _mappings.reset();
    apply();
    _load();
}

IntegrationCard MappingTab::_row(const IntegrationMapping& record, bool manage) const {
    const SitesTexts& t = Strings::of(this).sites();
    IntegrationCard card{.key = u"exception-"_s + record.id};
    card.lines.push_back({.text = t.exceptionTitle(record.externalName.value_or(t.noNameTitle()), record.externalSku),
                          .size = 15,
                          .weight = 600,
                          .color = theme().neutrals.text,
                          .key = u"exceptionTitle"_s});
    // Missing numbers count as 0 here: whole() does it for the seen count, and the waiting orders
    // come as text, for which toInt() gives 0 when it is empty or not a number.
    card.lines.push_back({.text = t.exceptionLine(partnerName(record.integrationCode, t),
                                                  integrations::dmyHm(record.lastSeenAt, t), record.isProduct(),
                                                  whole(record.seenCount), record.waitingOrders.value_or(QString()).toInt()),
                          .key = u"exceptionLine"_s});
    if (manage) {
        // This method is const since it only describes a card, but the press handler has to call
        // _map, which is not. The handler keeps its own copy of the record, so a reload that
        // replaces _exceptions does not affect it.
        auto* self = const_cast<MappingTab*>(this);
        card.parts.push_back({.key = u"mapException-"_s + record.id,
                              .kind = TabroPartKind::button,
                              .text = t.map(),
                              .onPress = [self, record] { self->_map(record); }});
    }
    return card;
}

void MappingTab::_showQueue() {
    // Exactly one of the three is visible: the progress line before the first load, the empty text
    // for an empty list, the cards otherwise. During a reload the old cards stay, as _exceptions
    // is replaced only on success.
    _progress->setVisible(!_exceptions);
    _empty->setVisible(_exceptions && _exceptions->isEmpty());
    _cards->setVisible(_exceptions && !_exceptions->isEmpty());
    const QList<IntegrationMapping> queue = _exceptions.value_or(QList<IntegrationMapping>());
    const bool manage = IntegrationsApi::canManageIntegrations(controller());
    // The callback holds copies of the list and the permission, so the rows it makes always match
    // the count given with it, even if _exceptions changes afterwards.
    _cards->setCards(int(queue.size()), [this, queue, manage](int at) { return _row(queue[at], manage); });
}

void MappingTab::_showMappings() {
    const SitesTexts& t = Strings::of(this).sites();
    const bool any = _integrations && !_integrations->isEmpty();
    _chooser->setVisible(any);
    if (any) {
        std::vector<std::pair<QVariant, QString>> options;
        for (const Integration& i : *_integrations)
            options.push_back({i.id, i.name});
        _chooser->setParams({.value = _chosen ? std::optional<QVariant>(*_chosen) : std::nullopt,
                             .options = std::move(options),
                             .onChanged = [this](const QVariant& v) { choose(v.toString()); },
                             .label = t.aggregator()});
    }
    // Not loaded and loaded but empty are kept apart: the first hides both widgets, the second
    // shows the text for no mappings. In both cases the table keeps its old contents while hidden,
    // as the method returns before setting them.
    const bool loaded = _mappings.has_value();
    _noMappings->setVisible(loaded && _mappings->isEmpty());
    _table->setVisible(loaded && !_mappings->isEmpty());
    if (!loaded || _mappings->isEmpty())
        return;
    const bool manage = IntegrationsApi::canManageIntegrations(controller());
    const QStringList head = t.mappingHead();
    const QString edit = t.editMapping();
    const QList<IntegrationMapping> all = *_mappings;
    // Rows are made when first painted: a connection may hold thousands of positions.
    _table->setParams(
        {.columns = {{.caption = head.value(0), .share = 1},
                     {.caption = head.value(1), .share = 1.6},
                     {.caption = head.value(2), .share = 0.7},
                     {.caption = head.value(3), .share = 1.6},
                     {.caption = head.value(4), .share = 1},
                     {.caption = head.value(5), .share = 0.6, .numeric = true},
                     {.caption = head.value(6), .width = manage ? 110 : 8}},
         .fitRows = true,
         .rowCount = int(all.size()),
         .makeRow = [this, all, manage, edit, tp = &t](int at) {
             // The callback indexes its own copy of the list, whose size was given as rowCount, so
             // the index stays in range after _mappings is replaced. The texts are held by
             // pointer, and retranslate() sets the table again for a new language.
             const IntegrationMapping& m = all[at];
             TabroTableRow row;
             row.key = u"mapping-"_s + m.id;
             // Seven cells to match the seven columns. The fourth shows the menu size's name if
             // there is one, else the modifier's name, else the words for nothing chosen. The last
             // stays blank and carries the edit link for those who may manage integrations.
             row.cells = {m.externalSku,
                          m.externalName.value_or(tp->noName()),
                          tp->kind(m.isProduct()),
                          m.productVariantName ? *m.productVariantName : m.modifierName.value_or(tp->notChosen()),
                          tp->mappingStatus(m.status),
                          QString::number(m.seenCount.value_or(0)),
                          QString()};
             // Needed before styles[6] is touched below, since indexing does not grow the list.
             row.styles.resize(7);
             if (manage)
                 row.styles[6].parts.push_back({.key = u"map-"_s + m.id,
                                                .kind = TabroPartKind::link,
                                                .text = edit,
                                                .onPress = [this, m] { _map(m); }});
             return row;
         }});
}

void MappingTab::_map(const IntegrationMapping& record) {
    // The call is named after the record, so it is distinct from the tab's "load" call, which it
    // starts at the end.
    calls().run(u"map-"_s + record.id, [this, record](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroRoute* dialog = MapDialog::show(this, controller(), record);
        if (!dialog)
            co_return;
        auto resultCall = TabroRoute::result(dialog);
        const std::optional<QVariant> result = co_await ticket.step(resultCall);
        if (!result)
            co_return;
        // Cancelling or closing the dialog dismisses the route without a MappingTarget, so nothing
        // is sent. Only the ignore and save buttons deliver one.
        if (!result->canConvert<MappingTarget>())
            co_return;
        BusinessController* c = &controller();
        const QString id = record.id;
        const MappingTarget sent = result->value<MappingTarget>();
        auto setCall = guard(this, [c, id, sent] { return IntegrationsApi(*c).setMapping(id, sent); });
        // On failure it stops here: no success message, no reload, and the tab stays as it was. On
        // success the reload refreshes both the queue and the table, as one mapping can appear in
        // both.
        if (!co_await ticket.step(setCall))
            co_return;
        const SitesTexts& t = Strings::of(this).sites();
        showInfo(this, sent.ignore ? t.mappedIgnored() : t.mappedOk());
        _load();
    });
}

// ---- the dialog -------------------------------------------------------------------------------

QString MapDialog::sizeOption(const MenuSizeOption& size) {
    // Adds the size label only when the name does not already contain it. Category "Pizza", name
    // "Margherita" and label "30" give "Pizza · Margherita 30"; with the name "Margherita 30" the
    // label is left out and the text is the same.
    QString label = size.category + u" · "_s + size.name;
    if (size.sizeLabel && !size.sizeLabel->isEmpty() && !size.name.contains(*size.sizeLabel))
        label += u' ' + *size.sizeLabel;
    return label;
}

MapDialog::MapDialog(BusinessController& controller, IntegrationMapping record, TabroRoute* route)
    : AppScreen(controller), _record(std::move(record)), _route(route) {
    setObjectName(u"mapDialog"_s);
    auto* content = new QWidget;
    auto* column = columnOf(content, 6);
    _progress = loadingLine(u"mapProgress"_s);
    column->addWidget(_progress);
    BoundTexts& texts = boundTexts(this);
    // Read after _record is initialised, as product() depends on it. The value is then captured by
    // the label's text function, which asks for the wording in the current language.
    const bool isProduct = product();
    _label = tabroMakeLabel(content, QString(), false);
    inkLabel(_label, 13, 500, LabelInk::muted);
    texts.text(_label, [isProduct](const Strings& s) { return isProduct ? s.sites().menuSize() : s.sites().modifier(); });
    column->addWidget(_label);
    _target = new TabroSelect({});
    _target->setObjectName(u"mapTarget"_s);
    // A long label is cut, not widening the dialog.
    _target->combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _target->combo()->setMinimumContentsLength(20);
    column->addWidget(_target);
    content->setMinimumWidth(432);

    // Becomes null when the route is destroyed, so a cancel or close handler that runs late does
    // nothing instead of using a dead pointer.
    QPointer<TabroRoute> closing(route);
    auto* cancel = texts.text(new TabroButton({.action =
                                                   [closing] {
                                                       if (closing)
                                                           closing->dismiss();
                                                   },
                                               .kind = TabroButtonKind::secondary,
                                               .key = u"mapCancel"_s}),
                              &TabroStrings::cancel);
    auto* ignore = texts.text(new TabroButton({.action = [this] { _close(MappingTarget{.ignore = true}); },
                                               .kind = TabroButtonKind::secondary,
                                               .key = u"mapIgnore"_s}),
                              &SitesTexts::notSold);
    // Made without an action; apply() gives it one once there is a choice.
    _save = texts.text(new TabroButton({.kind = TabroButtonKind::main, .key = u"mapSave"_s}), &SitesTexts::map);
    QString title = _record.externalSku + u" · "_s + _record.externalName.value_or(QString());
    auto* frame = new TabroDialogFrame({.title = title,
                                   .titleSize = 20,
                                   .content = content,
                                   .footer = new TabroButtonRow({.buttons = {cancel, ignore, _save}, .flexes = {1, 1, 1}}),
                                   .onClose = [closing] {
                                       if (closing)
                                           closing->dismiss();
                                   }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    apply();
}

TabroRoute* MapDialog::show(QWidget* context, BusinessController& controller,
                            const IntegrationMapping& record) {
    BusinessController* c = &controller;
    // The record is captured by copy because the builder is a stored function. The builder passes
    // the opened route to the dialog, which needs it to return its result. A null route is
    // returned as it is, and the caller must check for it.
    TabroRoute* route = showTabroDialog(
        context, [c, record](TabroRoute* opened) -> QWidget* { return new MapDialog(*c, record, opened); },
        480);
    if (route)
        route->setObjectName(u"mapDialogRoute"_s);
    return route;
}

void MapDialog::firstShow() {
    _load();
}

void MapDialog::_load() {
    calls().run(u"options"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        QList<std::pair<QString, QString>> options;
        // A product is matched with a menu size, anything else with a modifier, and only the list
        // needed is requested. Both are brought to the same id and label pairs, so the rest of the
        // dialog treats them alike.
        if (product()) {
            auto sizesCall = guard(this, [c] { return IntegrationsApi(*c).aggregatorMenuSizes(); });
            const std::optional<QList<MenuSizeOption>> sizes = co_await ticket.step(sizesCall);
            for (const MenuSizeOption& size : sizes.value_or(QList<MenuSizeOption>()))
                options.append({size.id, sizeOption(size)});
        } else {
            auto modifiersCall = guard(this, [c] { return IntegrationsApi(*c).modifiers(); });
            const std::optional<QList<MenuModifier>> modifiers = co_await ticket.step(modifiersCall);
            for (const MenuModifier& m : modifiers.value_or(QList<MenuModifier>()))
                options.append({m.id, m.name + u" ("_s + m.code + u')'});
        }
        // A request that gave nothing still stores an empty list, not none, so the progress line
        // goes away and the select appears without options.
        _options = std::move(options);
        // Starts from the target the record already has, if any, so editing an existing mapping
        // opens with it selected. It is set before apply(), which reads it for both the select and
        // the save button.
        _choice = product() ? _record.productVariantId : _record.modifierId;
        apply();
    });
}

// The choice's label is given with its options.
void MapDialog::retranslate() {
    apply();
}

void MapDialog::apply() {
    // None in _options means still loading: the select and its label stay hidden and are not
    // filled. A language change during the load is therefore harmless.
    const bool loading = !_options;
    _progress->setVisible(loading);
    _label->setVisible(!loading);
    _target->setVisible(!loading);
    if (!loading) {
        std::vector<std::pair<QVariant, QString>> options;
        bool listed = false;
        for (const auto& [id, label] : *_options) {
            options.push_back({id, label});
            listed = listed || (_choice && *_choice == id);
        }
        // The value is passed only if the choice is among the options; an id that is not listed
        // leaves the select without a value.
        _target->setParams({.value = listed ? std::optional<QVariant>(*_choice) : std::nullopt,
                            .options = std::move(options),
                            .onChanged =
                                [this](const QVariant& v) {
                                    _choice = v.toString();
                                    // Painted again so that the save button gets its action after
                                    // the first choice.
                                    apply();
                                },
                            .label = product() ? Strings::of(this).sites().menuSize()
                                               : Strings::of(this).sites().modifier()});
    }
    TabroButtonParams save = _save->params();
    // Without a choice the action is empty and a press has nothing to run. With one, exactly one
    // field of the target is set, the menu size or the modifier, by the record's kind. The
    // button's other parameters are kept by starting from its current ones.
    save.action = _choice ? std::function<void()>([this] {
        _close(product() ? MappingTarget{.productVariantId = *_choice}
                         : MappingTarget{.modifierId = *_choice});
    })
                          : std::function<void()>();
    _save->setParams(save);
}

void MapDialog::_close(MappingTarget target) {
    // Closes the route with the target wrapped in a QVariant, which MappingTab::_map unwraps with
    // the same type. With no route left, the choice is dropped.
    if (_route)
        _route->pop(QVariant::fromValue(target));
}

#include "moc_mapping_tab.cpp"
