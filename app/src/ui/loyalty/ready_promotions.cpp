/*
 * Shows the ready-made promotions as a grid of cards on which a template can be enabled, disabled
 * or given other numbers. _reload reads the templates into _templates, and _draw builds all cards
 * anew from them; _place then deals the cards into the columns that fit the width. Each action
 * runs as a keyed call, and _draw looks at that key to leave a busy card's buttons without an
 * action. A completed change ends in another _reload, so the cards show what was read back and not
 * a local guess. The loading placeholder stays until the first successful read.
 */
#include "ui/loyalty/ready_promotions.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/loyalty/promotion_builder_screen.h"
#include "ui/menu/menu_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
// Put before a template's code to form its call key, "change-BIRTHDAY" for BIRTHDAY. Enabling,
// disabling and editing numbers share the key, so while one of them runs both buttons of that card
// lose their action and the other cards keep theirs.
const QString kChange = u"change-"_s;

TabroIcon iconOf(const QString& code) {
    if (code == u"FIRST_ORDER")
        return TabroIcon::named(u"waving_hand");
    if (code == u"SECOND_ORDER")
        return TabroIcon::named(u"repeat");
    if (code == u"BIRTHDAY")
        return TabroIcon::named(u"cake");
    if (code == u"WIN_BACK")
        return TabroIcon::named(u"u_turn_left");
    if (code == u"GIFT_OVER_SUM")
        return TabroIcon::named(u"redeem");
    if (code == u"REFER_FRIEND")
        return TabroIcon::named(u"person_add");
    // A code not listed above still gets a card, with this general icon.
    return TabroIcon::named(u"local_offer");
}

// The card's icon on a rounded square in the brand's soft colour.
class IconTile : public QWidget {
public:
    // The size is fixed because the painting below counts on it: a 22 pixel icon in a 40 pixel
    // square leaves (40 - 22) / 2 = 9 on each side.
    IconTile(TabroIcon icon, QWidget* parent) : QWidget(parent), _icon(icon) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override {
        // The colours are looked up at each painting, so the tile needs no entry in _cardStyles to
        // follow a change of theme.
        const TabroTheme& th = TabroTheme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath square;
        square.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(square, th.palette.soft);
        _icon.paint(painter, QRectF(9, 9, 22, 22), th.palette.onSoft);
    }

private:
    TabroIcon _icon;
};

// The coroutines here are free functions that take their arguments by value: the arguments then
// live in the coroutine's own frame. The lambdas given to guard merely call them, so no coroutine
// depends on a lambda's captures after that lambda is gone.
QCoro::Task<QList<PromotionTemplate>> readTemplates(BusinessController* c) {
    return LoyaltyApi(*c).promotionTemplates();
}

// One after another in list order, each with the same reason; the first failure stops the run.
QCoro::Task<void> archiveAll(BusinessController* c, QStringList ids, QString reason) {
    if (!LoyaltyApi(*c).canManageLoyalty())
        co_return;
    // With three ids and a failure at the second, the first stays archived and the third is never
    // sent.
    for (const QString& id : ids) {
        auto archiveCall = LoyaltyApi(*c).archivePromotion(id, reason);
        co_await std::move(archiveCall);
    }
}

QCoro::Task<void> saveNumbers(BusinessController* c, QString code, QList<KeyedNumber> values,
                              qint64 version) {
    if (!LoyaltyApi(*c).canManageLoyalty())
        co_return;
    auto saveCall = LoyaltyApi(*c).savePromotionTemplate(std::move(code), std::move(values), version);
    co_await std::move(saveCall);
}

// Tells whether a typed text can be sent for its key: amounts must be read by amountOrNull, all
// other keys by menuWholeNumber. The submit step in _numbers splits the keys the same way, and the
// two must stay in step.
bool numberValid(const QString& key, const QString& text) {
    return PromotionTemplate::amountKey(key) ? amountOrNull(text).has_value() : menuWholeNumber(text).has_value();
}

} // namespace

// Never gives zero, which matters because _place divides by the result.
int readyColumns(WidthClass width) {
    return width == WidthClass::wide ? 3 : width == WidthClass::medium ? 2 : 1;
}

ReadyPromotions::ReadyPromotions(BusinessController& c, std::function<void()> onChange, QWidget* parent)
    : AppScreen(c, parent), _onChange(std::move(onChange)) {
    setObjectName(u"readyPromotions"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* bar = new QProgressBar;
    // Equal bounds make the bar a moving busy sign without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(4);
    _loading = new PageLoading(this, bar, this);
    _loading->setObjectName(u"readyLoading"_s);
    page->addWidget(_loading);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"readyScroll"_s);
    // Lets the content follow the width of the view, which the stretched grid columns need.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _content = new QWidget;
    _content->setObjectName(u"readyContent"_s);
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    _note = boundTexts(this).text(tabroMakeLabel(_content, QString()), &BonusTexts::readyNote);
    _note->setObjectName(u"readyNote"_s);
    column->addWidget(_note);
    _grid = new QGridLayout;
    _grid->setSpacing(16);
    column->addLayout(_grid);
    column->addStretch(1);
    scroll->setWidget(_content);
    // Hidden until the first list arrives. _reload finds this area again by its object name, so
    // the two names must match.
    scroll->hide();
    page->addWidget(scroll, 1);

    new ReloadOnLanguage(this, c.language(), [this] { _load(); });
    // The cards read the busy state at the time they are drawn, so each change in the calls has to
    // draw them again.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { _draw(); });
    restyle();
    _load();
}

void ReadyPromotions::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

// Reads the templates and draws them. It runs inside the caller's ticket, both for the plain load
// and as the last step of a change.
QCoro::Task<void> ReadyPromotions::_reload(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto listCall = guard(this, [c] { return readTemplates(c); });
    const std::optional<QList<PromotionTemplate>> list = co_await ticket.step(listCall);
    // A failed read leaves everything as it was: the earlier cards, or the placeholder when no
    // list has arrived yet. No loaded signal is sent then.
    if (!list)
        co_return;
    _templates = *list;
    // True for the first successful read only; setting the pointer to null makes later reloads
    // skip the swap from placeholder to list.
    if (_loading) {
        layout()->removeWidget(_loading);
        tabroDropLater(_loading);
        _loading = nullptr;
        findChild<QScrollArea*>(u"readyScroll"_s)->show();
    }
    _draw();
    // Sent after drawing, so a listener already finds the new cards.
    Q_EMIT loaded();
}

void ReadyPromotions::_enable(const PromotionTemplate& ready) {
    BusinessController* c = &controller();
    // The template is copied into the call. The reference comes from the button's action, and a
    // redraw during the call drops that button's card.
    calls().run(kChange + ready.code, [this, c, ready](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"promotionBuilder"_s, [c, ready](QWidget* holder) -> QWidget* {
            return new PromotionBuilderScreen(*c, std::nullopt, ready, holder);
        });
        const std::optional<QVariant> result = co_await ticket.step(pageCall);
        // A page closed without a result and one that answers false are treated alike: nothing is
        // announced or read again.
        if (!result || !result->toBool())
            co_return;
        showInfo(this, Strings::of(this).bonus().promotionEnabled());
        // The owner is told before this view reads its own list, so its refresh does not hang on
        // that read succeeding. The callback may be empty.
        if (_onChange)
            _onChange();
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

void ReadyPromotions::_disable(const PromotionTemplate& ready) {
    BusinessController* c = &controller();
    calls().run(kChange + ready.code, [this, c, ready](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const BonusTexts& b = Strings::of(this).bonus();
        auto reasonCall = askReason(this, ReasonAsk{.title = b.disableNamed(ready.caption), .note = b.disableNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // The ids come from the copied template: what gets archived is what the card stood for
        // when the button was pressed, even if the list was read again while the reason was being
        // typed.
        auto archiveCall = guard(this, [c, ids = ready.activeIds, reason = *reason] { return archiveAll(c, ids, reason); });
        const bool archived = co_await ticket.step(archiveCall);
        if (archived)
            showInfo(this, Strings::of(this).bonus().promotionDisabled());
        // Also after a failure: what was archived before it shows, and a retry does not send it again.
        if (_onChange)
            _onChange();
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

void ReadyPromotions::_numbers(const PromotionTemplate& ready) {
    BusinessController* c = &controller();
    calls().run(kChange + ready.code, [this, c, ready](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const BonusTexts& b = Strings::of(this).bonus();
        // One working copy of the values, shared by the fields, the validity check and the submit
        // step. Edits go here and never into _templates, so cancelling the dialog leaves nothing
        // to undo.
        const auto texts = std::make_shared<QList<std::pair<QString, QString>>>(ready.values);
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionLabel = b.save(),
                .actionKey = u"saveTemplateNumbers"_s,
                .title = b.templateNumbersOf(ready.caption),
                .body = [texts, &b, muted](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    QLabel* note = tabroMakeLabel(dialog, b.templateNumbersNote());
                    tabroStyleLabel(note, 14, QFont::Normal, muted);
                    note->setObjectName(u"templateNumbersNote"_s);
                    out << note;
                    for (qsizetype i = 0; i < texts->size(); ++i) {
                        const auto& [key, value] = texts->at(i);
                        auto* field = new QLineEdit(value, dialog);
                        field->setObjectName(u"templateValue-"_s + key);
                        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                        // The index stays right because the list never grows or shrinks while the
                        // dialog is open. The change is made inside edit, which hands it to the
                        // form instead of altering the list behind its back.
                        QObject::connect(field, &QLineEdit::textEdited, field, [edit, texts, i](const QString& text) {
                            edit([&] { (*texts)[i].second = text; });
                        });
                        out << new LabeledField(b.templateValue(key), field, dialog);
                    }
                    return out;
                },
                .valid =
                    [texts] {
                        // One unreadable text among several makes the whole form invalid; a
                        // template without values passes.
                        return std::all_of(texts->begin(), texts->end(),
                                           [](const auto& entry) { return numberValid(entry.first, entry.second); });
                    },
                .errors = std::make_shared<FormErrors>(),
                .submit = [c, texts, code = ready.code, version = ready.version]() -> QCoro::Task<void> {
                    // Each text becomes either a decimal, kept as text, or a whole number, by the
                    // same split as numberValid. The fallbacks, an empty text and 0, stand for
                    // texts which that check refuses.
                    QList<KeyedNumber> values;
                    for (const auto& [key, text] : *texts)
                        values << (PromotionTemplate::amountKey(key)
                                       ? KeyedNumber{.key = key, .decimal = amountOrNull(text).value_or(QString())}
                                       : KeyedNumber{.key = key, .whole = menuWholeNumber(text).value_or(0)});
                    // The version is the one read together with the values the dialog started
                    // from, not the newest one known at saving.
                    return saveNumbers(c, code, values, version);
                }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        showInfo(this, b.templateNumbersSaved());
        // Only the templates are read again here; _onChange is not called for a change of numbers.
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

// The cards take the new words in place; their captions come again with the reload in the new language.
// Colours only: the cards stay, their labels re-coloured in place.
void ReadyPromotions::restyle() {
    // The note outlives every redraw, so it is coloured here by itself, while _cardStyles holds
    // the labels of the present cards.
    tabroStyleLabel(_note, 14, QFont::Normal, theme().neutrals.muted);
    _cardStyles.restyle(theme());
}

void ReadyPromotions::widthChanged(WidthClass now) {
    // A new width class with the same number of columns needs no work, and the cards stay where
    // they are.
    if (readyColumns(now) != _columns)
        _place();
}

void ReadyPromotions::_draw() {
    for (QWidget* card : _cards) {
        _grid->removeWidget(card);
        tabroDropLater(card);
    }
    _cards.clear();
    // Forgets the labels of the dropped cards, so that restyle does not reach for them later.
    _cardStyles = {};
    // A change in the calls can ask for a drawing before the first list has arrived.
    if (!_templates)
        return;
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    for (const PromotionTemplate& t : *_templates) {
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* head = new QHBoxLayout;
        head->setSpacing(12);
        head->addWidget(new IconTile(iconOf(t.code), inner), 0, Qt::AlignTop);
        QLabel* caption = _cardStyles.make(inner, 17, QFont::DemiBold, Tone::text, u"caption-"_s + t.code);
        caption->setText(t.caption);
        head->addWidget(caption, 1);
        if (t.active > 0) {
            // The count is captured as a plain number, so the bound text can be made again in
            // another language without the template.
            auto* chip = texts.text(new TabroChip(QString(), TabroStatus::success, inner),
                                    [active = int(t.active)](const Strings& s) { return s.bonus().enabledCount(active); });
            chip->setObjectName(u"enabledChip-"_s + t.code);
            head->addWidget(chip, 0, Qt::AlignTop);
        }
        column->addLayout(head);
        QLabel* summary = _cardStyles.make(inner, 14, QFont::Normal, Tone::muted);
        summary->setText(t.summary);
        column->addWidget(summary);
        QLabel* source = texts.text(_cardStyles.make(inner, 12, QFont::Normal, Tone::muted, u"numbersSource-"_s + t.code),
                                    t.ownValues ? TextOf(&BonusTexts::networkNumbers) : TextOf(&BonusTexts::tabroSuggestion));
        column->addWidget(source);
        auto* buttons = new QWidget(inner);
        auto* wrap = new WrapLayout(buttons, 8);
        const bool busy = calls().busy(kChange + t.code);
        // Gives an empty action while the card's change is running. The actions passed in hold
        // their own copy of the template, since t refers into _templates, which the next _reload
        // replaces.
        const auto when = [busy](std::function<void()> action) { return busy ? std::function<void()>() : action; };
        if (t.active < 1)
            wrap->addWidget(texts.text(new TabroButton({.action = when([this, t] { _enable(t); }),
                                                        .compact = true,
                                                        .key = u"enable-"_s + t.code},
                                                       buttons),
                                       &BonusTexts::enable));
        else
            wrap->addWidget(texts.text(new TabroButton({.action = when([this, t] { _disable(t); }),
                                                        .kind = TabroButtonKind::secondary,
                                                        .compact = true,
                                                        .key = u"disable-"_s + t.code},
                                                       buttons),
                                       &BonusTexts::disable));
        wrap->addWidget(texts.text(new TabroButton({.action = when([this, t] { _numbers(t); }),
                                                    .kind = TabroButtonKind::text,
                                                    .compact = true,
                                                    .key = u"numbers-"_s + t.code},
                                                   buttons),
                                   &BonusTexts::templateNumbers));
        column->addWidget(buttons);
        auto* card = new TabroCard({.child = inner});
        card->setObjectName(u"template-"_s + t.code);
        _cards.push_back(card);
    }
    _columns = 0;
    _place();
}

// Deals the existing cards into the grid without building them again, so a change of width costs
// only the layout.
void ReadyPromotions::_place() {
    _columns = readyColumns(widthClass());
    for (QWidget* card : _cards)
        _grid->removeWidget(card);
    // A grid layout keeps its column count and stretches after its items leave. Going from three
    // columns to one, the two empty columns would otherwise still claim their share of the width.
    for (int i = 0; i < _grid->columnCount(); ++i)
        _grid->setColumnStretch(i, 0);
    for (int i = 0; i < _columns; ++i)
        _grid->setColumnStretch(i, 1);
    // Fills row by row: with three columns the card at index 4 lands in row 1, column 1. Aligned
    // to the top, a short card keeps its height beside a taller one.
    for (size_t i = 0; i < _cards.size(); ++i)
        _grid->addWidget(_cards[i], int(i) / _columns, int(i) % _columns, Qt::AlignTop);
}

#include "moc_ready_promotions.cpp"
