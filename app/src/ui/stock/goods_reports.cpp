#include "ui/stock/goods_reports.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/stock_api.h"
#include "ui/common/guard.h"
#include "ui/finance/form_dialog.h"
#include "ui/menu/menu_screen.h"
#include "ui/shell/page.h"
#include "ui/shell/stand_in_page.h"
#include "ui/stock/form_choices.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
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
    std::optional<QJsonObject> reason;
    QString name;
    QString nameKk;
    std::optional<QString> categoryId;
    bool active = true;
    QString operationId;
};

QJsonObject reasonBody(const ReasonForm& form) {
    const QString nameKk = form.nameKk.trimmed();
    QJsonObject body{
        {u"name"_s, form.name.trimmed()},
        {u"nameKk"_s, nameKk.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nameKk)},
        {u"categoryId"_s, form.categoryId ? QJsonValue(*form.categoryId) : QJsonValue(QJsonValue::Null)}};
    if (form.reason)
        body.insert(u"active"_s, form.active);
    return body;
}

QCoro::Task<void> saveReason(BusinessController* c, std::shared_ptr<ReasonForm> form) {
    const QJsonObject body = reasonBody(*form);
    if (form->reason) {
        auto updateCall = StockApi(*c).updateWriteOffReason(form->reason->value(u"id"_s).toString(), body);
        co_await std::move(updateCall);
    } else {
        auto createCall = StockApi(*c).createWriteOffReason(form->operationId, body);
        co_await std::move(createCall);
    }
}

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
                        QTimer::singleShot(0, shown, [shown, form, edit, title] {
                            if (shown)
                                bindActive(shown, form, edit, title);
                        });
                    }});
}

QCoro::Task<void> reloadReasons(QPointer<WriteOffReasonsPage> page) {
    if (!page)
        co_return;
    auto loadCall = page->_load();
    co_await std::move(loadCall);
}

} // namespace

WriteOffReasonsPage::WriteOffReasonsPage(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"writeOffReasonsPage"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _rebuild();
    spawn(_load(), u"write-off reasons"_s);
}

QCoro::Task<void> WriteOffReasonsPage::_load() {
    const QPointer<WriteOffReasonsPage> self(this);
    BusinessController* c = &controller();
    auto reasonsCall = guard(this, [c] { return StockApi(*c).writeOffReasons(true); });
    const std::optional<QList<QJsonObject>> reasons = co_await std::move(reasonsCall);
    if (!self)
        co_return;
    QList<QJsonObject> categories;
    try {
        auto categoriesCall = FinanceApi(*c).categories();
        const QList<QJsonObject> all = co_await std::move(categoriesCall);
        for (const QJsonObject& category : all)
            if (category.value(u"kind"_s).toString() == u"WRITE_OFF"_s)
                categories.append(category);
    } catch (...) {
        // Without categories the editor only hides its category choice.
    }
    if (!reasons || !self)
        co_return;
    self->_reasons = *reasons;
    self->_categories = categories;
    self->_rebuild();
}

void WriteOffReasonsPage::_rebuild() {
    const GoodsTexts& g = Strings::of(this).goods();
    delete _body;
    if (!_reasons) {
        _body = emptyNote(Strings::of(this).stock().loadingItems(), u"loadingReasons"_s, this);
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
    const QPointer<WriteOffReasonsPage> self(this);
    wrap->addWidget(new TabroButton({.label = g.newReason(),
                                     .action =
                                         [self] {
                                             if (self)
                                                 spawn(self->_edit(), u"new reason"_s);
                                         },
                                     .glyph = TabroGlyph::plus,
                                     .key = u"newReason"_s},
                                    top),
                    0, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(top);
    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    for (qsizetype i = 0; i < _reasons->size(); ++i) {
        const QJsonObject reason = _reasons->at(i);
        QWidget* chip = nullptr;
        if (reason.value(u"active"_s) != QJsonValue(true))
            chip = new TabroChip(g.reasonOff(), TabroStatus::neutral);
        const QString category = reason.value(u"categoryName"_s).toString();
        auto* row = new TabroListRow({.title = reason.value(u"title"_s).toString(),
                                      .subtitle = category.isEmpty() ? g.categoryDefault() : category,
                                      .trailing = chip,
                                      .onTap =
                                          [self, reason] {
                                              if (self)
                                                  spawn(self->_edit(reason), u"edit reason"_s);
                                          },
                                      .last = i == _reasons->size() - 1},
                                     rows);
        row->setObjectName(u"reason-"_s + reason.value(u"code"_s).toString());
        rowsLayout->addWidget(row);
    }
    column->addWidget(new TabroCard({.child = rows, .padding = QMargins(0, 4, 0, 4)}, content));
    column->addStretch(1);
    scroll->setWidget(content);
    _body = scroll;
    _layout->addWidget(_body);
}

QCoro::Task<void> WriteOffReasonsPage::_edit(std::optional<QJsonObject> reason) {
    const QPointer<WriteOffReasonsPage> self(this);
    const GoodsTexts& g = Strings::of(this).goods();
    const GoodsTexts* texts = &g;
    auto form = std::make_shared<ReasonForm>();
    form->reason = reason;
    form->operationId = uuidV7();
    if (reason) {
        form->name = reason->value(u"name"_s).toString();
        form->nameKk = reason->value(u"nameKk"_s).toString();
        if (reason->value(u"categoryId"_s).isString())
            form->categoryId = reason->value(u"categoryId"_s).toString();
        form->active = reason->value(u"active"_s).toBool(true);
    }
    const QList<QJsonObject> categories = _categories;
    BusinessController* c = &controller();
    auto dialogCall = formDialog(
        this, FormDialogParams{
                  .actionLabel = TabroStrings::of(this).save(),
                  .actionKey = u"saveReason"_s,
                  .title = reason ? reason->value(u"name"_s).toString() : g.newReason(),
                  .body = [form, texts, categories](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                      QList<QWidget*> out;
                      out << tabroMakeLabel(nullptr, texts->nameLabel());
                      out << nameField(u"reasonName"_s, form->name, edit, &form->name);
                      out << tabroMakeLabel(nullptr, texts->nameKkLabel());
                      out << nameField(u"reasonNameKk"_s, form->nameKk, edit, &form->nameKk);
                      if (!categories.isEmpty()) {
                          std::vector<std::pair<QVariant, QString>> options{
                              {QVariant(QString()), texts->categoryDefault()}};
                          for (const QJsonObject& category : categories)
                              options.push_back(
                                  {category.value(u"id"_s).toString(), category.value(u"name"_s).toString()});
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
                  .refresh = [self] { return reloadReasons(self); },
                  .submit = [c, form] { return saveReason(c, form); }});
    const bool saved = co_await std::move(dialogCall);
    if (!saved || !self)
        co_return;
    auto loadCall = self->_load();
    co_await std::move(loadCall);
}

UsageReportPage::UsageReportPage(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("usageReportPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new StandInPage(Strings::of(this).goods().secUsage()), 1);
}
