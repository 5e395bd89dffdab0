/*
 * Runs two pages that work alike: each draws a loading note, asks the server, keeps the answer in
 * its fields and rebuilds its body from them. On the reasons page the editor writes into a shared
 * ReasonForm, saves it as a new or changed reason and loads the list again. On the usage page the
 * search narrows the loaded items on this machine, and both the matches and the unused items open
 * the usage screen of an item. Widgets that show words carry a callback that sets them again on a
 * language change, so a new language needs no rebuild.
 */
#include "ui/stock/goods_reports.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/form_choices.h"
#include "ui/stock/item_usage_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QPair>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNameLimit = 120;

// What the editor holds while it is open; the operation id is made once per opening, so a
// repeated save after a lost answer makes one reason.
struct ReasonForm {
    // Set when an existing reason is edited. saveReason chooses between update and create by it,
    // and the editor shows the active switch only with it.
    std::optional<WriteOffReason> reason;
    QString name;
    QString nameKk;
    std::optional<QString> categoryId;
    bool active = true;
    // Goes out with a create only; an update names its reason by id.
    QString operationId;
};

// Takes the form by shared pointer, so the values live on while the request is under way, even if
// the dialog is gone by then. Without the right to manage reasons it ends before any request.
QCoro::Task<void> saveReason(BusinessController* c, std::shared_ptr<ReasonForm> form) {
    if (!StockApi(*c).canManageWriteOffReasons())
        co_return;
    // The active state is filled in for an existing reason only. For a new one it stays empty, as
    // the editor shows no switch for it.
    const WriteOffReasonChange body{.name = form->name,
                                    .nameKk = form->nameKk,
                                    .categoryId = form->categoryId,
                                    .active = form->reason ? std::optional(form->active) : std::nullopt};
    if (form->reason) {
        auto updateCall = StockApi(*c).updateWriteOffReason(form->reason->id, body);
        co_await std::move(updateCall);
    } else {
        auto createCall = StockApi(*c).createWriteOffReason(form->operationId, body);
        co_await std::move(createCall);
    }
}

// Keeps a bare pointer to the text it writes, so target must outlive the field. Here it points
// into the ReasonForm that the dialog's own callbacks hold. textEdited fires for typing and not
// for setText, so filling the field does not count as an edit.
QLineEdit* nameField(const QString& key, const QString& text, const FormEdit& edit, QString* target) {
    auto* field = new QLineEdit(text);
    field->setObjectName(key);
    field->setMaxLength(kNameLimit);
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [edit, target](const QString& typed) { edit([&] { *target = typed; }); });
    return field;
}

// The switch shows the form's value; each change is drawn again once the row's own call is over.
void bindActive(TabroSwitchRow* row, std::shared_ptr<ReasonForm> form, FormEdit edit, QString title) {
    const QPointer<TabroSwitchRow> shown(row);
    row->setParams({.title = title, .value = form->active, .onChanged = [shown, form, edit, title](bool on) {
                        edit([&] { form->active = on; });
                        // The zero delay lets the row's handler return first: bindActive sets new
                        // params, and with them replaces the very callback that is running now.
                        // The row is the timer's context, so nothing runs once it is destroyed.
                        QTimer::singleShot(0, shown, [shown, form, edit, title] {
                            if (shown)
                                bindActive(shown, form, edit, title);
                        });
                    }});
}

} // namespace

WriteOffReasonsPage::WriteOffReasonsPage(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"writeOffReasonsPage"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    // _reasons is still empty here, so this draws the loading note. The load started next replaces
    // it with the rows.
    _rebuild();
    spawn(_load(), u"write-off reasons"_s);
}

QCoro::Task<void> WriteOffReasonsPage::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The document editor takes the reasons as the server lists them: read here.
        auto reasonsCall = guard(this, [c] { return StockApi(*c).writeOffReasons(true); });
        // Awaited before the categories, but checked after them. If it stays empty, nothing is
        // stored and the page keeps what it showed.
        const std::optional<QList<WriteOffReason>> reasons = co_await ticket.step(reasonsCall);
        QList<MoneyCategory> categories;
        try {
            auto categoriesCall = FinanceApi(*c).categories();
            const QList<MoneyCategory> all = co_await ticket.step(categoriesCall);
            for (const MoneyCategory& category : all)
                if (category.kind == u"WRITE_OFF"_s)
                    categories.append(category);
        } catch (const TabroFlowEnded&) {
            // Passed on, so that a flow that has ended stops here and is not taken for a failed
            // category request by the handler below.
            throw;
        } catch (...) {
            // Without categories the editor only hides its category choice.
        }
        if (!reasons)
            co_return;
        // Both fields are set together after the last wait, so the rows and the editor never meet
        // reasons of one load with categories of another.
        _reasons = *reasons;
        _categories = categories;
        _rebuild();
    });
}

// Throws the old body away and builds a new one from _reasons. Both branches below set _body
// again, as the deleted pointer must not stay in it; on the first call it is null and the delete
// does nothing.
void WriteOffReasonsPage::_rebuild() {
    const GoodsTexts& g = Strings::of(this).goods();
    delete _body;
    // Asks for the texts at the moment of the call. The language callbacks run long after this
    // build and need the words of that time, not the g read above.
    const auto goods = [this]() -> const GoodsTexts& { return Strings::of(this).goods(); };
    if (!_reasons) {
        _body = emptyNote(Strings::of(this).stock().loadingItems(), u"loadingReasons"_s, this);
        // Takes the note by value, because _body points to another widget after the next rebuild.
        retextOnLanguage(_body, [this, note = _body] {
            if (auto* label = note->findChild<QLabel*>())
                label->setText(Strings::of(this).stock().loadingItems());
        });
        _layout->addWidget(_body);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"writeOffReasons"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(16);
    auto* top = new QWidget(content);
    auto* wrap = new QHBoxLayout(top);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->setSpacing(16);
    auto* intro = tabroMakeLabel(top, g.reasonsIntro());
    intro->setTextFormat(Qt::PlainText);
    intro->setMaximumWidth(620);
    tabroStyleLabel(intro, 14, 400, theme().neutrals.muted);
    wrap->addWidget(intro, 1, Qt::AlignVCenter);
    wrap->addStretch(0);
    auto* add = new TabroButton({.label = g.newReason(),
                                 .action = [this] { spawn(_edit(), u"new reason"_s); },
                                 .glyph = TabroIcon::named(u"add"),
                                 .key = u"newReason"_s},
                                top);
    wrap->addWidget(add, 0, Qt::AlignRight | Qt::AlignVCenter);
    retextOnLanguage(top, [intro, add, goods] {
        intro->setText(goods().reasonsIntro());
        add->setLabel(goods().newReason());
    });
    column->addWidget(top);
    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    for (qsizetype i = 0; i < _reasons->size(); ++i) {
        const WriteOffReason reason = _reasons->at(i);
        // Stays null for an active reason, so the language callback further down has to check it
        // before setting its words.
        TabroChip* chip = nullptr;
        if (reason.active != true)
            chip = new TabroChip(g.reasonOff(), TabroStatus::neutral);
        // A missing category name and an empty one are treated alike: the row then says that the
        // default category applies, here and after a language change.
        const QString category = reason.categoryName.value_or(QString());
        const QString title = reason.title;
        auto* row = new TabroListRow({.title = title,
                                      .subtitle = category.isEmpty() ? g.categoryDefault() : category,
                                      .trailing = chip,
                                      .onTap = [this, reason] { spawn(_edit(reason), u"edit reason"_s); },
                                      .last = i == _reasons->size() - 1},
                                     rows);
        row->setObjectName(u"reason-"_s + reason.code);
        retextOnLanguage(row, [row, chip, goods, title, category] {
            row->setTexts(title, category.isEmpty() ? goods().categoryDefault() : category);
            if (chip)
                chip->setText(goods().reasonOff());
        });
        rowsLayout->addWidget(row);
    }
    column->addWidget(new TabroCard({.child = rows, .padding = QMargins(0, 4, 0, 4)}, content));
    column->addStretch(1);
    scroll->setWidget(content);
    _body = scroll;
    _layout->addWidget(_body);
}

QCoro::Task<void> WriteOffReasonsPage::_edit(std::optional<WriteOffReason> reason) {
    return calls().runAwaited(u"edit"_s, [this, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const GoodsTexts& g = Strings::of(this).goods();
        const GoodsTexts* texts = &g;
        // Shared, since the fields, the validity check and the submit all work on this one object
        // after this function has set it up. For a new reason the names stay empty and active
        // keeps its initial true.
        auto form = std::make_shared<ReasonForm>();
        form->reason = reason;
        form->operationId = uuidV7();
        if (reason) {
            form->name = reason->name;
            form->nameKk = reason->nameKk.value_or(QString());
            form->categoryId = reason->categoryId;
            form->active = reason->active.value_or(true);
        }
        // A copy, so a load that ends while the dialog is open cannot change the options under it.
        const QList<MoneyCategory> categories = _categories;
        BusinessController* c = &controller();
        auto dialogCall = formDialog(
            this, FormDialogParams{
                      .actionKey = u"saveReason"_s,
                      .body = [form, texts, categories](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                          QList<QWidget*> out;
                          out << tabroMakeLabel(nullptr, texts->nameLabel());
                          out << nameField(u"reasonName"_s, form->name, edit, &form->name);
                          out << tabroMakeLabel(nullptr, texts->nameKkLabel());
                          out << nameField(u"reasonNameKk"_s, form->nameKk, edit, &form->nameKk);
                          if (!categories.isEmpty()) {
                              // An empty string stands for no category, because each option of the
                              // select needs a value. With no category the form opens on the first
                              // option; picking that option brings "" back, which is stored as
                              // nullopt, while picking a category with the id "c1" stores "c1".
                              std::vector<std::pair<QVariant, QString>> options{
                                  {QVariant(QString()), texts->categoryDefault()}};
                              for (const MoneyCategory& category : categories)
                                  options.push_back({category.id, category.name});
                              auto* select = followingSelect(
                                  {.value = QVariant(form->categoryId.value_or(QString())),
                                   .options = options,
                                   .onChanged =
                                       [form, edit](const QVariant& value) {
                                           edit([&] {
                                               const QString id = value.toString();
                                               form->categoryId =
                                                   id.isEmpty() ? std::nullopt : std::optional<QString>(id);
                                           });
                                       },
                                   .label = texts->expenseCategory()},
                                  u"reasonCategory"_s);
                              out << select;
                          }
                          if (form->reason) {
                              auto* active = new TabroSwitchRow({});
                              active->setObjectName(u"reasonActive"_s);
                              bindActive(active, form, edit, texts->reasonActive());
                              out << active;
                          }
                          return out;
                      },
                      .valid = [form] { return form->name.trimmed().size() >= 2; },
                      .refresh = [this] { return _load(); },
                      .submit = [c, form] { return saveReason(c, form); },
                      .texts =
                          [reason](const Strings& s) {
                              const GoodsTexts& g = s.goods();
                              return FormDialogTexts{.title = reason ? reason->name : g.newReason(),
                                                     .actionLabel = TabroStrings::of().save()};
                          }});
        // False means that nothing was saved, and the list is left as it is.
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The saved reason is not put into the list by hand: the rows come from the server again,
        // with its own order and titles.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// ---- Unused items ---------------------------------------------------------------------------

namespace {

// The active items go to other screens as the server lists them: read here.
QCoro::Task<QPair<QList<InventoryItem>, QList<InventoryItem>>> loadUsage(BusinessController* c) {
    // Two requests, one after the other, with one result. If either throws, the caller gets
    // neither list, so the active items and the unused ones shown on the page come from the same
    // load.
    auto itemsCall = StockApi(*c).inventoryItems();
    QList<InventoryItem> items = co_await std::move(itemsCall);
    auto unusedCall = StockApi(*c).unusedItems();
    QList<InventoryItem> unused = co_await std::move(unusedCall);
    co_return qMakePair(std::move(items), std::move(unused));
}

} // namespace

UsageReportPage::UsageReportPage(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"usageReportPage"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _rebuild();
    spawn(_load(), u"usage report"_s);
}

// An empty answer leaves both lists and the body as they were. The lists are set together, and
// _rebuild then draws from them.
QCoro::Task<void> UsageReportPage::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return loadUsage(c); });
        const auto loaded = co_await ticket.step(loadCall);
        if (!loaded)
            co_return;
        _items = loaded->first;
        _unused = loaded->second;
        _rebuild();
    });
}

// Before the load and for an empty query the answer is empty, not the full list. The name is
// lowered for the comparison but the query is not, so _query has to be in lower case already.
QList<InventoryItem> UsageReportPage::matches() const {
    QList<InventoryItem> out;
    if (!_items || _query.isEmpty())
        return out;
    for (const InventoryItem& item : *_items) {
        if (item.name.toLower().contains(_query))
            out.append(item);
        // Checked right after the append, so the thirtieth match ends the loop and the rest of the
        // items are not looked at.
        if (out.size() == 30)
            break;
    }
    return out;
}

void UsageReportPage::_rebuild() {
    const KeepFocus focus(this);
    // The search field sits inside the old body and would be destroyed with it. Taking it over to
    // the page first keeps its text. It is hidden because it belongs to no layout until the new
    // body takes it in.
    if (_search) {
        _search->setParent(this);
        _search->hide();
    }
    dropLater(_body);
    // Both point into the body just dropped. With the slot null, _rebuildMatches returns at once,
    // which is what happens while the items are still loading.
    _matches = nullptr;
    _matchesSlot = nullptr;
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const GoodsTexts& g = s.goods();
    const auto goods = [this]() -> const GoodsTexts& { return Strings::of(this).goods(); };
    const auto stock = [this]() -> const StockTexts& { return Strings::of(this).stock(); };
    if (!_items) {
        _body = emptyNote(t.loadingItems(), u"loadingItems"_s, this);
        retextOnLanguage(_body, [note = _body, stock] {
            if (auto* label = note->findChild<QLabel*>())
                label->setText(stock().loadingItems());
        });
        _layout->addWidget(_body);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"usageReport"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    QLabel* intro = tabroMakeLabel(page, g.usageIntro());
    intro->setWordWrap(true);
    tabroStyleLabel(intro, 14, 400, theme().neutrals.muted);
    retextOnLanguage(intro, [intro, goods] { intro->setText(goods().usageIntro()); });
    column->addWidget(intro);
    // Made on the first build that has items and used again by later ones. A query equal to the
    // last one is ignored, so a repeated report of the same text does not make the rows anew.
    if (!_search) {
        auto* search = new SearchField([this](const QString& query) {
            if (_query == query)
                return;
            _query = query;
            // Typing renews the matches alone. A full rebuild here would move the field the user
            // is typing in.
            _rebuildMatches();
        });
        search->setObjectName(u"usageSearch"_s);
        search->setMaximumWidth(420);
        search->field()->setText(_query);
        _search = search;
    }
    column->addWidget(_search);
    // Setting a new parent hides a widget in Qt, and the field was also hidden at the top, so it
    // has to be shown again.
    _search->show();
    // A layout of its own, so that the card of matches can come and go without disturbing its
    // neighbours or their order in the column.
    _matchesSlot = new QVBoxLayout;
    _matchesSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_matchesSlot);

    auto* head = new QWidget(page);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 8, 0, 0);
    QLabel* title = tabroMakeLabel(head, g.unusedTitle());
    tabroStyleLabel(title, 17, QFont::DemiBold, theme().neutrals.text);
    title->setWordWrap(true);
    headRow->addWidget(title, 1);
    // Null when there is nothing to export. The language callback below captures it and checks for
    // that.
    TabroButton* excel = nullptr;
    if (!_unused.isEmpty()) {
        excel = new TabroButton({.label = g.excel(),
                                 .action = [this] { spawn(_excel(), u"unused excel"_s); },
                                 .glyph = TabroIcon::named(u"download"),
                                 .kind = TabroButtonKind::secondary,
                                 .compact = true,
                                 .key = u"unusedExcel"_s});
        headRow->addWidget(excel);
    }
    retextOnLanguage(head, [title, excel, goods] {
        title->setText(goods().unusedTitle());
        if (excel)
            excel->setLabel(goods().excel());
    });
    column->addWidget(head);
    if (_unused.isEmpty()) {
        QLabel* none = tabroMakeLabel(nullptr, g.unusedNone());
        none->setObjectName(u"unusedNone"_s);
        none->setWordWrap(true);
        retextOnLanguage(none, [none, goods] { none->setText(goods().unusedNone()); });
        column->addWidget(new TabroPanel({.title = QString(), .child = none}));
    } else {
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (qsizetype i = 0; i < _unused.size(); ++i) {
            const InventoryItem& item = _unused.at(i);
            // item refers into _unused, which a later load replaces, so the handlers and callbacks
            // take copies of what they need.
            const QString type = item.type;
            const QString article = item.article.value_or(QString());
            // Used for the first drawing and again on a language change. An item with the article
            // "A-17" gives its type, a dot and "A-17"; without an article the type stands alone.
            const auto subtitle = [stock, type, article] {
                QString text = stock().itemType(type);
                if (!article.isEmpty())
                    text += u" · "_s + article;
                return text;
            };
            const QString id = item.id;
            const QString name = item.name;
            auto* row =
                new TabroListRow({.title = name,
                                  .subtitle = subtitle(),
                                  .onTap = [this, id, name] { spawn(_open(id, name), u"item usage"_s); },
                                  .last = i == _unused.size() - 1});
            row->setObjectName(u"unused-"_s + id);
            retextOnLanguage(row, [row, name, subtitle] { row->setTexts(name, subtitle()); });
            rows->addWidget(row);
        }
        auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
        card->setObjectName(u"unusedItems"_s);
        column->addWidget(card);
    }
    column->addStretch(1);
    scroll->setWidget(page);
    _body = scroll;
    _layout->addWidget(_body);
    _body->show();
    // Comes last because it needs the slot made above. It also brings back the matches of a query
    // typed before this load.
    _rebuildMatches();
}

// Draws the matches for the present query into the slot. No match, like an empty query, leaves the
// slot without a card.
void UsageReportPage::_rebuildMatches() {
    if (!_matchesSlot)
        return;
    dropLater(_matches);
    const QList<InventoryItem> found = matches();
    if (found.isEmpty())
        return;
    const StockTexts& t = Strings::of(this).stock();
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QString id = found.at(i).id;
        const QString name = found.at(i).name;
        const QString type = found.at(i).type;
        auto* row = new TabroListRow({.title = name,
                                      .subtitle = t.itemType(type),
                                      .onTap = [this, id, name] { spawn(_open(id, name), u"item usage"_s); },
                                      .last = i == found.size() - 1});
        row->setObjectName(u"usagePick-"_s + id);
        retextOnLanguage(row, [this, row, name, type] { row->setTexts(name, Strings::of(this).stock().itemType(type)); });
        rows->addWidget(row);
    }
    auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"usageMatches"_s);
    _matches = card;
    _matchesSlot->addWidget(card);
}

QCoro::Task<void> UsageReportPage::_open(QString id, QString name) {
    return calls().runAwaited(u"open"_s, [this, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The page is made from the controller, the id and the name alone. It holds nothing of
        // this screen, so it does not depend on the screen's life.
        auto pageCall = openFullPage(this, name, [c, id, name](QWidget*) {
            return static_cast<QWidget*>(new ItemUsageScreen(*c, id, name));
        });
        co_await ticket.step(pageCall);
    });
}

QCoro::Task<void> UsageReportPage::_excel() {
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();
    const StockTexts& t = s.stock();
    QList<QVariantList> lines;
    // The values follow the order of the column headings below: name, article, folder, unit. A
    // change to one list needs the same change in the other. A missing article or category becomes
    // an empty cell, so the later columns stay in place.
    for (const InventoryItem& item : _unused)
        lines.append({item.name, item.article.value_or(QString()), item.category.value_or(QString()),
                      t.unit(item.baseUnit)});
    return exportExcel(this, controller(), g.usageFile(),
                       {g.colName(), g.colArticle(), g.colFolder(), g.colUnit()}, lines);
}

#include "moc_goods_reports.cpp"
