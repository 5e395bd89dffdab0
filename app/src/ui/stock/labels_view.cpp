/*
 * Lists the label templates as rows with a chip and a subtitle, and opens the editor from a row or
 * from the button for a new template. The page is first drawn with no list, which gives the
 * loading note; the first show starts the load, and its answer replaces the list and draws the
 * page again. An editor that gives back a saved template starts the same load once more. Words are
 * bound through BoundTexts, so a change of language rewords the widgets in place, without a
 * redraw.
 */
#include "ui/stock/labels_view.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/stock/production_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/stock/label_template_editor.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Nothing is asked of the server here: the first drawing has no list yet, and firstShow starts the
// load.
LabelTemplatesView::LabelTemplatesView(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"labelTemplates"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(12);
    _redraw();
}

void LabelTemplatesView::firstShow() {
    spawn(_load(), u"label templates"_s);
}

// The list counts a template as switched on only when it says so.
std::optional<LabelChip> LabelTemplatesView::chip(const StockTexts& t, const LabelTemplate& labelTemplate) {
    // The first match wins, so a row has one chip at most: off, then default, then items, then
    // groups. A template that is on, not the default, and has 3 items and 2 groups shows the chip
    // for 3 items.
    if (!labelTemplate.active.value_or(false))
        return LabelChip{.text = t.templateOff(), .tone = TabroStatus::neutral};
    if (labelTemplate.isDefault.value_or(false))
        return LabelChip{.text = t.byDefault(), .tone = TabroStatus::success};
    if (const qsizetype items = labelTemplate.itemIds.size())
        return LabelChip{.text = t.itemsChip(int(items)), .tone = TabroStatus::info};
    if (const qsizetype groups = labelTemplate.categories.size())
        return LabelChip{.text = t.groupsChip(int(groups)), .tone = TabroStatus::info};
    return std::nullopt;
}

// A missing size is written as 0 and a missing field list counts as empty. A 58 x 40 template with
// two fields gives the size text for 58 and 40, the dot, then both field names with a comma
// between.
QString LabelTemplatesView::subtitle(const StockTexts& t, const LabelTemplate& labelTemplate) {
    QStringList names;
    for (const QString& key : labelTemplate.fields.value_or(QStringList()))
        names.append(t.labelField(key));
    const auto mm = [](const std::optional<qint64>& size) { return QString::number(size.value_or(0)); };
    return t.sizeMm(mm(labelTemplate.widthMm), mm(labelTemplate.heightMm)) + u" · "_s + names.join(u", "_s);
}

QCoro::Task<void> LabelTemplatesView::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return ProductionApi(*c).labelTemplates(); });
        std::optional<QList<LabelTemplate>> list = co_await ticket.step(listCall);
        // Without an answer the list and the page stay as they were.
        if (!list)
            co_return;
        _templates = std::move(list);
        _redraw();
    });
}

QCoro::Task<void> LabelTemplatesView::_open(std::optional<LabelTemplate> labelTemplate) {
    return calls().runAwaited(u"open"_s, [this, labelTemplate](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = LabelTemplateEditor::open(this, controller(), labelTemplate);
        const std::optional<LabelTemplate> saved = co_await ticket.step(pageCall);
        // No template means nothing was saved, so the list on the page still holds and is not
        // asked for again.
        if (!saved)
            co_return;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// Made again only for a new list: every part takes a new theme's colours itself.
void LabelTemplatesView::_redraw() {
    BoundTexts& texts = boundTexts(this);
    // The whole content goes, the head with it, so everything below has to be made again on each
    // call.
    tabroEmptyLayout(_layout);

    auto* head = new QWidget(this);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    headRow->setSpacing(12);
    QLabel* intro = texts.text(tabroMakeLabel(head, QString()), &StockTexts::labelsIntro);
    intro->setObjectName(u"labelsIntro"_s);
    followTheme(intro, 14, 400, mutedInk);
    intro->setMaximumWidth(640);
    headRow->addWidget(intro, 1, Qt::AlignTop);
    headRow->addStretch(0);
    if (ProductionApi::canEditLabels(controller()))
        headRow->addWidget(
            texts.text(new TabroButton({.action = [this] { spawn(_open(std::nullopt), u"label template"_s); },
                                        .glyph = TabroIcon::named(u"add"),
                                        .key = u"newLabelTemplate"_s},
                                       head),
                       &StockTexts::newTemplate),
            0, Qt::AlignTop);
    _layout->addWidget(head);

    // An unset list means not loaded yet, while an empty one means the network has no templates;
    // the two must stay apart.
    if (!_templates) {
        QWidget* note = loadingNote(QString());
        texts.text(note->findChild<QLabel*>(), &StockTexts::loadingTemplates);
        _layout->addWidget(new PageLoading(this, note, this));
    } else if (_templates->isEmpty()) {
        QLabel* none = texts.text(tabroMakeLabel(nullptr, QString()), &StockTexts::noTemplates);
        followTheme(none, 14, 400, mutedInk);
        auto* panel = new TabroPanel({.child = none}, this);
        panel->setObjectName(u"noLabelTemplates"_s);
        _layout->addWidget(panel);
    } else {
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (qsizetype i = 0; i < _templates->size(); ++i) {
            // A copy, because the tap and the bound words below keep it after a later load has
            // replaced the list.
            const LabelTemplate labelTemplate = _templates->at(i);
            QWidget* trailing = nullptr;
            // Whether a chip shows and its tone do not depend on the language, only its words.
            if (const std::optional<LabelChip> c = chip(Strings::of(this).stock(), labelTemplate)) {
                auto* chipWidget = new TabroChip(QString(), c->tone);
                // The chip is read without a check: this same template has just given one, and
                // which chip it gets does not hang on the language.
                texts.text(chipWidget, [labelTemplate](const Strings& s) {
                    return chip(s.stock(), labelTemplate)->text;
                });
                trailing = chipWidget;
            }
            auto* row = new TabroListRow(
                {.title = labelTemplate.name,
                 .subtitle = QString(),
                 .trailing = trailing,
                 .onTap = [this, labelTemplate] { spawn(_open(labelTemplate), u"label template"_s); },
                 .last = i + 1 == _templates->size()});
            row->setObjectName(u"labelTemplate-"_s + labelTemplate.id);
            // The subtitle is left empty above and written here, since the field names and the
            // size text change with the language.
            texts.bind(row, [row, labelTemplate](const Strings& s) {
                row->setTexts(labelTemplate.name, subtitle(s.stock(), labelTemplate));
            });
            rows->addWidget(row);
        }
        _layout->addWidget(new TabroCard({.child = body, .padding = QMargins(0, 0, 0, 0)}, this));
    }
    _layout->addStretch(1);
}

#include "moc_labels_view.cpp"
