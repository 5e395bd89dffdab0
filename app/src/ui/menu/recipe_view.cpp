/*
 * Builds the recipe section afresh at a draw and runs the two dialogs that go with a version.
 * drawRecipe() makes a short-lived Drawer, whose draw() puts chips, actions and body together from
 * the params and the state. Nothing here changes the recipe itself: presses and typed text leave
 * through the calls. Texts that depend on the language are registered with the owner's BoundTexts
 * as functions of Strings, so the same widget can be reworded in place. askApproval() and
 * askRecalc() are coroutines that open a dialog, wait for its result and return std::nullopt when
 * it is closed with nothing chosen.
 */
#include "ui/menu/recipe_view.h"

#include "async/owner_watch.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/money.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/recipe_compare.h"
#include "ui/menu/recipe_lines.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Shared by the input fields, the read-only cells, the head labels and the empty slots, which is
// what keeps the columns under each other in the wide layout.
constexpr int kQtyWidth = 96;
// The width of the remove button and of the slot that stands in for it where a line can't be
// removed, so the amounts end at the same place either way.
constexpr int kRemoveSlot = 40;

// The active status is tested first, then whatever RecipeVersions::open() accepts. The rest,
// including a status this code has no name for, falls through to neutral.
TabroStatus toneOf(const QString& status) {
    if (status == u"ACTIVE")
        return TabroStatus::success;
    if (RecipeVersions::open(status))
        return TabroStatus::attention;
    return TabroStatus::neutral;
}

// The row takes over the parts as their parent once they are in its layout. No part gets a stretch
// here; callers that want the first one to fill the row cast layout() to QHBoxLayout and set it,
// so the layout has to stay of that type.
QWidget* hbox(std::initializer_list<QWidget*> parts, int spacing = 10) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* part : parts)
        layout->addWidget(part);
    return row;
}

QWidget* slot(int width) {
    auto* empty = new QWidget;
    empty->setFixedWidth(width);
    return empty;
}

// Gives a label the fixed width of a quantity field and right alignment, so that figures line up
// in a column whether they can be edited or not.
QLabel* inCell(QLabel* label) {
    label->setWordWrap(false);
    label->setFixedWidth(kQtyWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// An ink is a function of the theme and not a colour, so plainButton() can ask it again when
// another theme comes into force.
QColor actionInk(const TabroTheme& theme) {
    return theme.action();
}

QColor iconInk(const TabroTheme& theme) {
    return theme.neutrals.icon;
}

// A button drawn as its text or icon alone, in the ink of the theme in force: the compact text
// buttons and the remove and cancel marks. Its text is bound by the caller.
QPushButton* plainButton(ThemeInk ink, const QString& key, std::optional<TabroIcon> glyph = std::nullopt) {
    auto* button = new QPushButton;
    button->setObjectName(key);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(tabroFont(14, QFont::DemiBold));
    // The glyph's icon is made for one colour, so it is made again here together with the button's
    // look; setting the look alone would leave the icon in the old theme's ink.
    followTheme(button, [button, ink = std::move(ink), glyph](const TabroTheme& th) {
        const QColor color = ink(th);
        if (glyph)
            button->setIcon(glyph->toIcon(color));
        tabroSetButtonLook(button, TabroButtonLook::textOnly(color, QMargins(4, 6, 4, 6), Qt::AlignHCenter, true));
    });
    return button;
}

// A kit button found by its key.
TabroButton* keyed(TabroButtonParams params) {
    // Copied out before params is moved into the button, since a moved-from string can't be relied
    // on to hold the key.
    const QString key = params.key;
    auto* button = new TabroButton(std::move(params));
    button->setObjectName(key);
    return button;
}

QWidget* divider() {
    return new TabroDivider;
}

// One version as a chip: its tone, a border only when marked as chosen, tappable when given a tap.
class VersionChipView : public TabroPressable {
public:
    VersionChipView(QString text, TabroStatus tone, bool marked, std::function<void()> onTap)
        : TabroPressable(nullptr, 12), _text(std::move(text)), _tone(tone), _marked(marked) {
        setOnTap(std::move(onTap));
        setProperty("selected", marked);
        // The widget is 4 pixels larger than the chip in both directions, and paintSurface()
        // insets its box by 2 on each side: a 100 by 28 chip sits in a 104 by 32 widget. The
        // margin leaves room for the outer half of the 1.5 pixel border. setText() must use the
        // same addition.
        setFixedSize(TabroChip::chipSize(_text) + QSize(4, 4));
    }
    QString text() const { return _text; }
    void setText(const QString& text) {
        // A status word changes its length with the language, so the fixed size is measured again
        // before the repaint; otherwise a longer word would be painted into the old box.
        _text = text;
        setFixedSize(TabroChip::chipSize(_text) + QSize(4, 4));
        update();
    }
    bool marked() const { return _marked; }

protected:
    void paintSurface(QPainter& painter) override {
        const StatusColors colors = theme().status(_tone);
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        TabroChip::paintChip(painter, box, _text, colors);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // An unmarked chip goes through the same drawing with a transparent pen, so marking one
        // changes neither its size nor where its text stands.
        painter.setPen(QPen(_marked ? colors.foreground : QColor(Qt::transparent), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, 12, 12);
        painter.restore();
    }

private:
    QString _text;
    TabroStatus _tone;
    bool _marked;
};

// A row that paints the neutral background behind its content when it is the chosen one.
class HistoryRow : public TabroPressable {
public:
    HistoryRow(QWidget* content, bool chosen, std::function<void()> onTap)
        : TabroPressable(nullptr, 8, Node::widget), _chosen(chosen) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->addWidget(content);
        // The chosen row gets no tap, as its version is the one already on view.
        if (!chosen)
            setOnTap(std::move(onTap));
    }

protected:
    void paintSurface(QPainter& painter) override {
        // Rows that are not chosen paint nothing here and let the surface behind them show.
        if (!_chosen)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().neutral.background);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    bool _chosen;
};

// The action row: on one line when the head has room, wrapped under each other when not.
class ActionRow : public QWidget {
public:
    // The gap of 8 given to the layout is repeated in sizeHint(), and the two must stay equal: a
    // smaller number there would ask for less width than one line takes and make the buttons wrap
    // too early.
    ActionRow() : _wrap(new WrapLayout(this, 8, true)) {}
    void add(QWidget* part) { _wrap->addWidget(part); }
    QSize sizeHint() const override {
        int width = 0;
        int height = 0;
        for (int i = 0; i < _wrap->count(); ++i) {
            const QSize part = _wrap->itemAt(i)->sizeHint();
            // Adds up the parts as if on one line, with a gap before all but the first: widths of
            // 100, 80 and 60 give 240 plus two gaps, 256. Asking for this width is what lets the
            // row stay on one line when there is room.
            width += part.width() + (i > 0 ? 8 : 0);
            height = std::max(height, part.height());
        }
        return {width, height};
    }
    QSize minimumSizeHint() const override {
        int width = 0;
        // The narrowest the row can get is its widest part. The height is then asked for at that
        // width, so the wrapped lines have room and are not cut off.
        for (int i = 0; i < _wrap->count(); ++i)
            width = std::max(width, _wrap->itemAt(i)->sizeHint().width());
        return {width, _wrap->heightForWidth(width)};
    }

private:
    WrapLayout* _wrap;
};

// One draw of the section: the parts made from the params, presses handed to the calls.
class Drawer {
public:
    // Params, calls and state are held by reference and the Drawer is gone once drawRecipe()
    // returns. Functions left behind on widgets therefore copy what they need and must not capture
    // this or refer to the params.
    Drawer(QWidget* owner, const RecipeViewParams& params, const RecipeViewCalls& calls)
        : _owner(owner), _p(params), _calls(calls), _state(params.state), _s(Strings::of(owner)), _m(_s.menu()),
          _b(boundTexts(owner)) {}

    RecipeDrawn draw();

private:
    // Static so that bound texts, which run after the Drawer is gone, can call it with the Strings
    // they are handed. An empty code gives an empty text instead of being looked up.
    static QString unit(const Strings& s, const QString& code) {
        return code.isEmpty() ? QString() : s.common().unit(code);
    }
    // A plain label whose text follows the language and whose colour follows the theme.
    QLabel* label(TextOf text, double pixelSize, int weight, ThemeInk ink, const QString& key = {}) {
        // The label is made empty, and binding it is what gives it words, so the text function is
        // the one place where its wording is decided.
        return _b.text(themedLabel(QString(), pixelSize, weight, std::move(ink), key), std::move(text));
    }
    // A quantity field's label and unit in the language in force; what is typed stays.
    void bindField(NumField* field, TextOf caption, const QString& baseUnit) {
        _b.bind(field, [field, caption = std::move(caption), baseUnit](const Strings& s) {
            field->setTexts(std::nullopt, caption(s));
            field->setUnit(unit(s, baseUnit));
        });
    }
    Captioned* captioned(TextOf caption, QWidget* value) {
        auto* made = new Captioned(caption(_s), value);
        _b.bind(made, [made, caption = std::move(caption)](const Strings& s) {
            // Looks among the direct children alone, so that a label of the same name deeper
            // inside the wrapped value is not reworded by mistake.
            if (auto* label = made->findChild<QLabel*>(u"caption"_s, Qt::FindDirectChildrenOnly))
                label->setText(caption(s));
        });
        return made;
    }
    QWidget* actions();
    std::vector<QWidget*> chips();
    QWidget* body();
    QWidget* emptyBody(QWidget* body);
    QWidget* draftBanner();
    QWidget* flagsNotice();
    QWidget* headRow();
    QWidget* lineRow(const RecipeVersionLine& line, const RecipeCostLine* cost, bool editable);
    QWidget* pendingRow();
    QWidget* totals(const std::optional<QDateTime>& at);
    QWidget* compareNotice(const RecipeComparison& compare);
    QWidget* versionList();

    QWidget* _owner;
    const RecipeViewParams& _p;
    const RecipeViewCalls& _calls;
    const RecipeState& _state;
    const Strings& _s;
    const MenuTexts& _m;
    BoundTexts& _b;
    // Set by pendingRow() and null in a draw without an item being added. As a QPointer it also
    // turns null if the field is deleted before the holder of the result reaches for it.
    QPointer<NumField> _pendingGross;
};

RecipeDrawn Drawer::draw() {
    QWidget* trailing = actions();
    auto* section = new CardSection(CardSection::Params{
        .title = _p.title,
        .badges = chips(),
        .trailing = trailing,
        .body = body(),
        .note = _state.version ? std::optional<QString>(_m.recipeImmutableNote()) : std::nullopt});
    section->setObjectName(u"recipeBlock"_s);
    // Copies the title, its function and whether there is a note, because the binding outlives the
    // params. A fixed title is the fallback when no function was given; the note is reworded just
    // where the section was made with one.
    _b.bind(section, [section, title = _p.title, titleOf = _p.titleOf, note = _state.version.has_value()](
                         const Strings& s) {
        section->setTitle(titleOf ? titleOf(s) : title);
        if (note)
            section->setNote(s.menu().recipeImmutableNote());
    });
    // Built after the section, since it is body(), through pendingRow(), that fills in
    // _pendingGross.
    return RecipeDrawn{.section = section, .pendingGross = _pendingGross};
}

QWidget* Drawer::actions() {
    // Without a version there is nothing to act on, so recipeActions() is not asked and the row
    // can hold at most the size switch.
    const QList<RecipeAction> offered =
        _state.version ? recipeActions(_state, _p.canEdit, _p.canApprove) : QList<RecipeAction>();
    if (!_p.sizeSwitch && offered.isEmpty())
        return nullptr;
    auto* row = new ActionRow;
    row->setObjectName(u"recipeActions"_s);
    if (_p.sizeSwitch) {
        // The switch is made by the caller and moves into this new row. Qt hides a widget when its
        // parent changes, hence the explicit show() after it.
        row->add(_p.sizeSwitch);
        _p.sizeSwitch->show();
    }
    for (const RecipeAction& action : offered) {
        const QString key = recipeStep(action.step).key;
        // Stays an empty function when the action is not enabled or a request is under way. The
        // button is drawn all the same, so the row keeps its shape while busy.
        std::function<void()> tap;
        if (action.enabled && !_p.busy)
            tap = [step = _calls.step, which = action.step] { step(which); };
        // The main look needs both an action that counts as main and params that allow main
        // buttons; in other cases the button is a secondary one. The label function is passed
        // again to the binding, so the first wording and later ones come from the same source.
        row->add(_b.text(keyed({.label = action.label(_s),
                                .action = std::move(tap),
                                .glyph = action.glyph,
                                .kind = action.main && _p.mainActions ? TabroButtonKind::main
                                                                      : TabroButtonKind::secondary,
                                .compact = true,
                                .key = key}),
                         action.label));
    }
    return row;
}

std::vector<QWidget*> Drawer::chips() {
    std::vector<QWidget*> chips;
    const QList<RecipeVersion> visible = RecipeVersions::visible(_state.versions, _state.versionId);
    // The chosen version's id is passed along with the list, while the versions button in body()
    // counts the full list, so the number there can be higher than the number of chips.
    if (visible.isEmpty() || !_state.recipe)
        return chips;
    // A single version is shown as a plain chip, neither bordered nor tappable, since there is
    // nothing to choose between. With two or more, the chosen one gets the border and the others
    // get the tap.
    const bool several = visible.size() >= 2;
    for (const RecipeVersion& v : visible) {
        const QString& status = v.status;
        const QString word = _m.recipeStatus(status);
        const QString no = v.number();
        const QString& id = v.id;
        const bool chosen = _state.versionId && id == *_state.versionId;
        std::function<void()> tap;
        if (several && !chosen)
            tap = [choose = _calls.choose, id] { choose(id); };
        // The active version is named by its status word alone, the others by word and number. The
        // binding below repeats this rule and has to be changed along with it, or the chip would
        // read differently after a change of language.
        auto* chip = new VersionChipView(status == u"ACTIVE" ? word : _m.statusOfVersion(word, no), toneOf(status),
                                         several && chosen, std::move(tap));
        chip->setObjectName(u"recipeChip-"_s + no);
        _b.bind(chip, [chip, status, no](const Strings& s) {
            const MenuTexts& m = s.menu();
            const QString word = m.recipeStatus(status);
            chip->setText(status == u"ACTIVE" ? word : m.statusOfVersion(word, no));
            // The tooltip and the accessible name carry the number as well, including for the
            // active chip, whose face leaves it out.
            const QString described = m.versionHead(no, word);
            chip->setToolTip(described);
            chip->setAccessibleName(described);
        });
        chips.push_back(chip);
    }
    return chips;
}

QWidget* Drawer::body() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (!_state.version)
        return emptyBody(body);
    const bool canEdit = _state.isDraft() && _p.canEdit;
    // Two degrees of editing: a draft allows adding, removing and changing lines, while an active
    // version that activeEditable() lets through allows its quantities to be changed and nothing
    // more. The picker and the banner below go by canEdit, the fields by qtyEditable.
    const bool qtyEditable = canEdit || _state.activeEditable(_p.canEdit);
    if (QWidget* flags = flagsNotice())
        column->addWidget(flags);
    // draftBanner() reads the source without checking it, so this test is its precondition.
    if (canEdit && _state.source)
        column->addWidget(draftBanner());
    if (_p.wide)
        column->addWidget(headRow());
    // Holds pointers into the state's cost lines, good for this draw and not to be kept by a
    // widget. Lines from another source than the recipe are left out. A repeated item keeps the
    // last one entered, and an item without a cost line gives lineRow() a null pointer.
    QHash<QString, const RecipeCostLine*> costs;
    if (_state.cost)
        for (const RecipeCostLine& cost : _state.cost->lines)
            if (cost.source == u"RECIPE")
                costs.insert(cost.itemId, &cost);
    const QList<RecipeVersionLine>& lines = _p.lines.lines();
    for (const RecipeVersionLine& line : lines)
        column->addWidget(lineRow(line, costs.value(line.itemId), qtyEditable));
    // An item being added counts as content, so the hint for an empty list gives way to the
    // pending row.
    if (lines.isEmpty() && !_p.lines.pending())
        column->addWidget(label(canEdit ? TextOf(&MenuTexts::emptyDraftHint) : TextOf(&MenuTexts::noComposition), 14,
                                QFont::Normal, mutedInk, u"noLines"_s));
    // The pending row takes the picker's place, so one item is added at a time: the picker comes
    // back once the item is added or dropped.
    if (canEdit)
        column->addWidget(_p.lines.pending() ? pendingRow() : _calls.picker());
    std::optional<QDateTime> at;
    if (_state.cost && _state.cost->at)
        at = branchTime(*_state.cost->at);
    column->addWidget(totals(at));
    if (_state.compare)
        column->addWidget(compareNotice(*_state.compare));
    // The binding copies the flag and the count, so the button can be reworded later without the
    // state. A press just calls out; the new wording for shown or hidden comes with the next draw.
    QPushButton* toggle = _b.text(plainButton(actionInk, u"toggleVersions"_s),
                                  [shown = _p.showVersions, count = int(_state.versions.size())](const Strings& s) {
                                      return shown ? s.menu().hideVersions() : s.menu().versionsCount(count);
                                  });
    QObject::connect(toggle, &QPushButton::clicked, toggle, _calls.toggleVersions);
    auto* buttons = hbox({toggle});
    // Comparing with the active version is offered when the one on view is not active itself and
    // the list has an active one to compare with.
    const bool someActive = activeRecipeVersion(_state.versions).has_value();
    if (_state.status() != u"ACTIVE" && someActive) {
        QPushButton* compare = _b.text(plainButton(actionInk, u"compareVersions"_s), &MenuTexts::compareWithActive);
        QObject::connect(compare, &QPushButton::clicked, compare, _calls.compare);
        buttons->layout()->addWidget(compare);
    }
    column->addWidget(buttons, 0, Qt::AlignLeft);
    if (_p.showVersions)
        column->addWidget(versionList());
    return body;
}

// Loading, or no recipe yet: the offer to make one.
QWidget* Drawer::emptyBody(QWidget* body) {
    // The cast relies on body() having just given the widget a QVBoxLayout. The same widget is
    // filled and handed back, so both ways through body() return one kind of container.
    auto* column = static_cast<QVBoxLayout*>(body->layout());
    if (_state.loading) {
        auto* bar = new QProgressBar;
        bar->setObjectName(u"recipeLoading"_s);
        // A range from 0 to 0 turns a QProgressBar into a moving bar without a percentage, which
        // suits a load of unknown length.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        column->addWidget(bar);
        return body;
    }
    auto* empty = new QWidget;
    empty->setObjectName(u"noRecipe"_s);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(12);
    if (QWidget* flags = flagsNotice())
        emptyColumn->addWidget(flags);
    // The wording is chosen by the subject's id: one that starts with "item:" gets the text for a
    // semi-finished item, any other the text for a dish.
    emptyColumn->addWidget(label(_p.subjectId.startsWith(u"item:") ? TextOf(&MenuTexts::noRecipeSemi)
                                                                   : TextOf(&MenuTexts::noRecipeDish),
                                 14, QFont::Normal, textInk));
    if (_p.canEdit) {
        emptyColumn->addWidget(_b.text(keyed({.label = _m.createRecipe(),
                                              .action = _p.busy ? std::function<void()>() : _calls.create,
                                              .glyph = TabroIcon::named(u"add"),
                                              .kind = TabroButtonKind::secondary,
                                              .key = u"createRecipe"_s}),
                                       &MenuTexts::createRecipe),
                               0, Qt::AlignLeft);
    }
    column->addWidget(empty);
    return body;
}

QWidget* Drawer::draftBanner() {
    // The lines are copied out, as the text function below stays with the notice and runs again
    // when the language changes, after the params may be gone. Qt lists share their data, so the
    // copies cost little.
    const QList<RecipeVersionLine> drawnLines = _p.lines.lines();
    const QList<RecipeVersionLine> sourceLines = _state.sourceLines();
    const bool showAll = _p.showAllChanges;
    const auto unitCost = [](const std::optional<RecipeCost>& cost) {
        return cost ? cost->unitCost : std::nullopt;
    };
    const std::optional<QString> before = unitCost(_state.sourceCost);
    const std::optional<QString> after = unitCost(_state.cost);
    // Used for the notice's first text and for later rewordings, so both follow the same rules. It
    // takes the changes afresh from both lists, since their wording depends on the language as
    // well.
    const auto textOf = [drawnLines, sourceLines, showAll, before, after](const Strings& s) -> QString {
        const MenuTexts& m = s.menu();
        const QStringList changes = recipeChanges(s, drawnLines, sourceLines);
        // Up to two changes are written out; from three on, a single line gives their number
        // unless the user has unfolded them. Two changes give two lines, five give one line that
        // says five.
        QStringList lines;
        if (changes.isEmpty())
            lines << m.noChangesYet();
        else if (changes.size() <= 2 || showAll)
            lines << changes;
        else
            lines << m.changedLines(int(changes.size()));
        // The cost line needs a known unit cost on both sides and a difference between them. They
        // are compared as stored text, before amountText() shapes them for show.
        if (before && after && *before != *after)
            lines << m.compareCost(RecipeLines::amountText(before), RecipeLines::amountText(after), std::nullopt);
        return lines.join(u'\n');
    };
    QWidget* toggle = nullptr;
    // The limit must match the one in the text function: the fold button belongs to lists of more
    // than two changes, and with a lower limit here it would have nothing to unfold.
    if (recipeChanges(_s, drawnLines, sourceLines).size() > 2) {
        QPushButton* button = _b.text(plainButton(statusInk(TabroStatus::attention), u"toggleChanges"_s),
                                      showAll ? TextOf(&MenuTexts::hideChanges) : TextOf(&MenuTexts::showChanges));
        QObject::connect(button, &QPushButton::clicked, button, _calls.toggleChanges);
        toggle = button;
    }
    const QString versionNo = _state.version->number();
    const QString sourceNo = _state.source->number();
    auto* notice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::attention,
                                                     .title = _m.draftOfVersion(versionNo, sourceNo),
                                                     .text = textOf(_s),
                                                     .icon = TabroIcon::named(u"info"),
                                                     .trailing = toggle,
                                                     .key = u"recipeDraftBanner"_s});
    _b.bind(notice, [notice, textOf, versionNo, sourceNo](const Strings& s) {
        notice->setTexts(s.menu().draftOfVersion(versionNo, sourceNo), textOf(s));
    });
    return notice;
}

QWidget* Drawer::flagsNotice() {
    // Keeps the flags that concern what is on view. A flag tied to no version applies to all of
    // them; one tied to a version is dropped when another version is shown. While no version is
    // chosen, none is dropped, which is why emptyBody() can show them too.
    QList<RecipeReviewFlag> kept;
    for (const RecipeReviewFlag& flag : _p.flags)
        if (!flag.recipeVersionId || !_state.versionId || *flag.recipeVersionId == *_state.versionId)
            kept.append(flag);
    if (kept.isEmpty())
        return nullptr;
    auto* box = new QFrame;
    box->setObjectName(u"cardChefChecks"_s);
    followTheme(box, [box](const TabroTheme& th) {
        tabroSetBox(box, {.fill = th.status(TabroStatus::attention).background, .radius = 14});
    });
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(label([count = int(kept.size())](const Strings& s) { return s.menu().chefChecksOnCard(count); },
                            15, QFont::DemiBold, statusInk(TabroStatus::attention)));
    for (const RecipeReviewFlag& flag : kept) {
        const QString& id = flag.id;
        // Only the word for the row follows the language; the message is shown as it came. A flag
        // without a line number stands as the message alone.
        const auto text = [message = flag.message, sequence = flag.lineSequence](const Strings& s) -> QString {
            return sequence ? s.menu().rowOf(*sequence) + u": "_s + message : message;
        };
        auto* row = new QWidget;
        row->setObjectName(u"chefFlag-"_s + id);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addWidget(label(text, 14, QFont::Normal, textInk), 1);
        if (_p.canEdit) {
            // The whole flag is copied into the action, because the list it comes from is local
            // and ends with this method.
            layout->addWidget(_b.text(keyed({.label = _m.checked(),
                                             .action = [resolve = _calls.resolveFlag, flag] { resolve(flag); },
                                             .glyph = TabroIcon::named(u"check"),
                                             .kind = TabroButtonKind::secondary,
                                             .compact = true,
                                             .key = u"resolve-"_s + id}),
                                      &MenuTexts::checked),
                              0, Qt::AlignTop);
        }
        column->addWidget(row);
    }
    return box;
}

QWidget* Drawer::headRow() {
    auto* head = new QWidget;
    head->setObjectName(u"recipeHead"_s);
    auto* column = new QVBoxLayout(head);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* product = label(&MenuTexts::product, 13, QFont::Normal, mutedInk);
    // The order and widths repeat those of a wide lineRow(): name, gross, net, sum, remove. The
    // last slot is empty but needed, as without it the figures in the head would stand to the
    // right of those in the lines.
    auto* row = hbox({product, inCell(label(&MenuTexts::gross, 13, QFont::Normal, mutedInk)),
                      inCell(label(&MenuTexts::net, 13, QFont::Normal, mutedInk)),
                      inCell(label(&MenuTexts::colSum, 13, QFont::Normal, mutedInk)), slot(kRemoveSlot)});
    static_cast<QHBoxLayout*>(row->layout())->setStretch(0, 1);
    column->addWidget(row);
    column->addWidget(divider());
    return head;
}

QWidget* Drawer::lineRow(const RecipeVersionLine& line, const RecipeCostLine* cost, bool editable) {
    // Narrower than editable, which can also be true for an active version: there the quantities
    // can be typed, but no line can be taken out.
    const bool removable = _state.isDraft() && _p.canEdit;
    const QString& itemId = line.itemId;
    const QString& baseUnit = line.baseUnit;
    const bool pieces = baseUnit == u"pcs";
    const QString unitText = unit(_s, baseUnit);
    const QString& gross = line.grossQtyNorm;
    const QString& net = line.netQtyNorm;

    auto* name = new QWidget;
    auto* nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(2);
    nameColumn->addWidget(themedLabel(plainText(line.itemName), 15, QFont::Medium, textInk));
    // The check is for grams and millilitres, and is left out when the state gives no least
    // quantity. It looks at the stored gross and not at the typed text, so the warning doesn't
    // come and go while the user types.
    if (_state.minBaseQty && (baseUnit == u"g" || baseUnit == u"ml") && RecipeLines::less(gross, *_state.minBaseQty))
        nameColumn->addWidget(label(
            [least = decimalText(*_state.minBaseQty), baseUnit](const Strings& s) -> QString {
                return u"⚠ "_s + s.menu().checkSmallQty(least, unit(s, baseUnit));
            },
            13, QFont::Normal, inkOf(LabelInk::attention), u"smallQty-"_s + itemId));
    // The old quantity is asked for once here to decide whether there is a label at all, and again
    // inside the label for its wording. Whether it differs does not hang on the language, so the
    // label never has to appear or go away later.
    if (_state.source && _state.isDraft())
        if (recipeWasOf(_s, line, _state.sourceLines())) {
            QLabel* mark = label([line, source = _state.sourceLines()](
                                     const Strings& s) { return recipeWasOf(s, line, source).value_or(QString()); },
                                 13, QFont::Normal, mutedInk, u"wasQty-"_s + itemId);
            // After the label's own style, which sets its font again on every theme.
            followTheme(mark, [mark](const TabroTheme&) {
                QFont struck = mark->font();
                struck.setStrikeOut(true);
                mark->setFont(struck);
            });
            nameColumn->addWidget(mark);
        }
    // The price is turned into text now, while the kind and the unit wait for the language. The
    // unit is that of the cost line, which the price refers to, and not the recipe line's own.
    // Without a cost or a unit cost the price stays empty and is left out.
    const auto info = [itemType = line.itemType, price = cost && cost->unitCost
                                                           ? decimalText(moneyOfTiyn(tiynOf(*cost->unitCost)))
                                                           : QString(),
                       priceUnit = cost ? cost->baseUnit : QString()](const Strings& s) {
        QStringList info;
        if (const QString kind = s.menu().itemKind(itemType); !kind.isEmpty())
            info << kind.toLower();
        if (!price.isEmpty())
            info << price + u" ₸/"_s + unit(s, priceUnit);
        return info.join(u" · "_s);
    };
    // With neither a kind nor a price there is no label, so that the name column doesn't keep the
    // spacing of an empty one.
    if (!info(_s).isEmpty())
        nameColumn->addWidget(label(info, 13, QFont::Normal, mutedInk));

    // A line without a cost leaves the cell blank instead of showing a zero, which would read as a
    // free item.
    QLabel* amount = inCell(themedLabel(RecipeLines::amountText(cost ? cost->amount : std::nullopt), 14,
                                        QFont::DemiBold, textInk, u"lineAmount-"_s + itemId));
    // Filled in both branches, with the button or with an empty slot of the same width, so the
    // code that lays out the row needn't ask which it is.
    QWidget* remove = nullptr;
    if (!removable) {
        remove = slot(kRemoveSlot);
    } else {
        QPushButton* button = _b.tip(plainButton(iconInk, u"removeLine-"_s + itemId, TabroIcon::named(u"close")),
                                     &MenuTexts::removeFromComposition);
        button->setFixedWidth(kRemoveSlot);
        button->setEnabled(!_p.busy);
        QObject::connect(button, &QPushButton::clicked, button,
                         [removeLine = _calls.removeLine, itemId] { removeLine(itemId); });
        remove = button;
    }

    // The generation is copied into the commit of both fields. If a field was drawn at generation
    // 4 and take() has since moved on to 5, the receiver can see that its commit belongs to the
    // earlier load and drop it.
    const RecipeLines::Typed typed = _p.lines.typed(itemId);
    const quint64 generation = _p.lines.generation();
    // The lambda refers to this method's locals and is used up before it returns, while the
    // functions it leaves on a field or label take copies. A read-only cell shows the stored
    // quantity; a field shows the typed one, so a redraw doesn't throw away half-finished input.
    const auto cell = [&](const QString& kind, const QString& stored, const TextOf& caption) -> QWidget* {
        if (!editable)
            return inCell(label([stored, baseUnit](const Strings& s) -> QString {
                return decimalText(stored) + u' ' + unit(s, baseUnit);
            }, 14, QFont::Normal, textInk));
        // Both fields of a line read the same error flag, since Typed has one for the pair: a
        // refused net marks the gross field as well.
        const bool grossKind = kind == u"gross";
        auto* field = new NumField(NumField::Params{
            .text = grossKind ? typed.gross : typed.net,
            .unit = unitText,
            .onCommit = [commit = _calls.commitLine, itemId, generation](const QString&) { commit(itemId, generation); },
            .onChange = [type = _calls.typeLine, itemId, grossKind](const QString& text) { type(itemId, grossKind, text); },
            .enabled = !_p.busy,
            .width = kQtyWidth,
            .error = typed.error,
            .label = caption(_s)});
        field->setObjectName(kind + u'-' + itemId);
        bindField(field, caption, baseUnit);
        return field;
    };
    // A line counted in pieces has a single quantity, so its gross field carries the caption for
    // pieces and the net is left out below.
    const TextOf grossLabel = pieces ? TextOf(&MenuTexts::piecesQty) : TextOf(&MenuTexts::gross);
    const TextOf netLabel(&MenuTexts::net);

    auto* row = new QWidget;
    row->setObjectName(u"recipeLine-"_s + itemId);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    if (_p.wide) {
        // In the wide layout the missing net of a pieces line is replaced by a slot, so the amount
        // stays in its column. The narrow layout has no columns to keep and leaves it out
        // altogether.
        QWidget* netCell = pieces ? slot(kQtyWidth) : cell(u"net"_s, net, netLabel);
        auto* cells = hbox({name, cell(u"gross"_s, gross, grossLabel), netCell, amount, remove});
        static_cast<QHBoxLayout*>(cells->layout())->setStretch(0, 1);
        column->addWidget(cells);
    } else {
        // Narrow layout: name and amount share the first line and the quantities go below, as
        // fields with captions of their own, because the head row is drawn in the wide layout
        // alone.
        auto* top = hbox({name, amount}, 8);
        static_cast<QHBoxLayout*>(top->layout())->setStretch(0, 1);
        column->addWidget(top);
        if (editable) {
            auto* fieldsRow = new QWidget;
            auto* layout = new QHBoxLayout(fieldsRow);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(10);
            layout->addWidget(captioned(grossLabel, cell(u"gross"_s, gross, grossLabel)));
            if (!pieces)
                layout->addWidget(captioned(netLabel, cell(u"net"_s, net, netLabel)));
            layout->addStretch(1);
            layout->addWidget(remove);
            column->addWidget(fieldsRow);
        } else {
            // The quantities are formatted once and copied in, leaving the captions and the unit
            // to the language. A pieces line names one quantity; the others give gross and net.
            const auto text = [pieces, gross = decimalText(gross), net = decimalText(net),
                               baseUnit](const Strings& s) -> QString {
                const MenuTexts& m = s.menu();
                const QString unitText = unit(s, baseUnit);
                return pieces ? QString(m.piecesQty() + u' ' + gross + u' ' + unitText)
                              : m.gross() + u' ' + gross + u' ' + unitText + u" · "_s + m.net() + u' ' + net + u' ' +
                                    unitText;
            };
            column->addWidget(label(text, 14, QFont::Normal, textInk, u"lineQty-"_s + itemId));
            // In this branch the slot was put into no layout and so has no parent to delete it;
            // without this it would leak at every draw. It can't be the button here, as a
            // removable line is also editable.
            remove->deleteLater();
        }
    }
    column->addWidget(divider());
    return row;
}

QWidget* Drawer::pendingRow() {
    // Reads the pending item without a check, so the row may be asked for only while one is
    // picked; body() makes sure of that.
    const InventoryItem& pending = *_p.lines.pending();
    const RecipeLines::Typed& typed = _p.lines.pendingTyped();
    const QString baseUnit = pending.baseUnit;
    const QString unitText = unit(_s, baseUnit);
    auto* name = new QWidget;
    auto* nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(2);
    nameColumn->addWidget(themedLabel(plainText(pending.name), 15, QFont::Medium, textInk));
    nameColumn->addWidget(
        label([baseUnit](const Strings& s) { return s.menu().pendingLineHint(unit(s, baseUnit)); }, 13,
              QFont::Normal, mutedInk));
    // Typing goes out through typePending, and there is no commit on leaving a field: a new line
    // is sent by the add button or by onNext of the gross field. The net field has no onNext, and
    // the net may stay empty, so one quantity is enough to add a line.
    const auto field = [&](bool grossKind) {
        auto* made = new NumField(NumField::Params{
            .text = grossKind ? typed.gross : typed.net,
            .unit = unitText,
            .onChange = [type = _calls.typePending, grossKind](const QString& text) { type(grossKind, text); },
            .enabled = !_p.busy,
            .width = kQtyWidth,
            .error = typed.error,
            .label = grossKind ? _m.gross() : _m.net(),
            .onNext = grossKind ? _calls.addPending : std::function<void()>()});
        made->setObjectName(grossKind ? u"newLineGross"_s : u"newLineNet"_s);
        bindField(made, grossKind ? TextOf(&MenuTexts::gross) : TextOf(&MenuTexts::net), baseUnit);
        return made;
    };
    NumField* gross = field(true);
    _pendingGross = gross;
    NumField* net = field(false);
    // While busy the button gets an empty function, so the same line can't be sent a second time
    // before the first request is done.
    TabroButton* addButton = _b.text(keyed({.label = _m.add(),
                                            .action = _p.busy ? std::function<void()>() : _calls.addPending,
                                            .glyph = TabroIcon::named(u"check"),
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"addLine"_s}),
                                     &MenuTexts::add);
    QPushButton* cancel = _b.tip(plainButton(iconInk, u"cancelLine"_s, TabroIcon::named(u"close")),
                                 [](const Strings& s) { return s.common().cancel(); });
    QObject::connect(cancel, &QPushButton::clicked, cancel, _calls.cancelPending);

    // The wide row has no captions, as the fields stand below the head; the narrow one wraps each
    // field with its caption and lets the buttons flow after them.
    QWidget* row;
    if (_p.wide) {
        row = hbox({name, gross, net, addButton, cancel});
        static_cast<QHBoxLayout*>(row->layout())->setStretch(0, 1);
    } else {
        row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        column->addWidget(name);
        auto* group = new QWidget;
        auto* wrap = new WrapLayout(group, 10, false);
        wrap->addWidget(captioned(&MenuTexts::gross, gross));
        wrap->addWidget(captioned(&MenuTexts::net, net));
        wrap->addWidget(addButton);
        wrap->addWidget(cancel);
        column->addWidget(group);
    }
    row->setObjectName(u"pendingLine"_s);
    return row;
}

QWidget* Drawer::totals(const std::optional<QDateTime>& at) {
    const RecipeVersion& version = *_state.version;
    auto* box = new QWidget;
    box->setObjectName(u"recipeCost"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    // Without a cost a single note replaces the whole block, and the code below can read the cost
    // without further checks.
    if (!_state.cost) {
        column->addWidget(label(&MenuTexts::noStockPrice, 13, QFont::Normal, mutedInk, u"recipeNoPrice"_s));
        return box;
    }
    const RecipeCost& cost = *_state.cost;
    // One note covers the whole section, so it is enough that one figure was rounded. The totals
    // are looked at first, then the amounts of all cost lines, including those not shown as recipe
    // lines: a single 12.345 among figures like 12.30 brings the note up.
    bool rounded = false;
    for (const std::optional<QString>& figure : {cost.foodCost, cost.packagingCost, cost.unitCost})
        rounded = rounded || RecipeLines::rounded(figure);
    for (const RecipeCostLine& line : cost.lines)
        rounded = rounded || RecipeLines::rounded(line.amount);
    const QString& output = version.outputQty;
    // Amounts and output are made into text here and copied, so that a change of language rewrites
    // the captions and the unit around the same figures. A version without an output quantity
    // leaves the figure empty instead of formatting an empty text.
    const auto parts = [food = RecipeLines::amountText(cost.foodCost),
                        packaging = RecipeLines::amountText(cost.packagingCost),
                        output = output.isEmpty() ? QString() : decimalText(output),
                        outputUnit = version.outputUnit](const Strings& s) {
        const MenuTexts& m = s.menu();
        return QStringList{m.products() + u": "_s + food, m.packagingCost() + u": "_s + packaging,
                           m.output() + u": "_s + output + u' ' + unit(s, outputUnit)}
            .join(u" · "_s);
    };
    auto* top = new QWidget;
    auto* wrap = new WrapLayout(top, 12, true);
    wrap->addWidget(label(parts, 13, QFont::Normal, mutedInk, u"recipeCostParts"_s));
    QLabel* total = label([unitCost = RecipeLines::amountText(cost.unitCost)](const Strings& s) -> QString {
        return s.menu().totalPerPortion() + u": "_s + unitCost;
    }, 17, QFont::Bold, textInk, u"recipeCostTotal"_s);
    total->setWordWrap(false);
    wrap->addWidget(total);
    column->addWidget(top);
    const std::optional<QDate> day = at ? std::optional(at->date()) : std::nullopt;
    // Takes a copy of the version, because the level text is worked out from it anew at each
    // rewording. Without a time for the cost, the wording without a date is used.
    const auto basis = [day, level = _p.levelText, version](const Strings& s) -> QString {
        const MenuTexts& m = s.menu();
        return (day ? m.costByAverageOn(s.common().dayMonth(day->day(), day->month())) : m.costByAverage()) +
               u" · "_s + level(version);
    };
    column->addWidget(label(basis, 13, QFont::Normal, mutedInk, u"recipeCostBasis"_s));
    if (cost.complete == false)
        column->addWidget(label(&MenuTexts::incompleteCost, 13, QFont::Normal, inkOf(LabelInk::attention),
                                u"recipeCostIncomplete"_s));
    if (rounded)
        column->addWidget(label(&MenuTexts::roundedNote, 13, QFont::Normal, mutedInk, u"recipeCostRounded"_s));
    return box;
}

QWidget* Drawer::compareNotice(const RecipeComparison& compare) {
    // The source's lines come first and the drawn ones second, so for an item in both lists the
    // drawn unit replaces the other. The source is needed as well: an item removed since then is
    // found there alone, and its line in the comparison would otherwise have no unit.
    QHash<QString, QString> units;
    for (const QList<RecipeVersionLine>& lines : {_state.sourceLines(), _p.lines.lines()})
        for (const RecipeVersionLine& line : lines)
            units.insert(line.itemId, line.baseUnit);
    const RecipeCompareText text = recipeCompareText(_s, compare, _state.compareVersionNo, units);
    auto* notice = new TabroNotice(TabroNoticeParams{
        .tone = TabroStatus::info, .title = text.title, .text = text.lines.join(u'\n'), .key = u"recipeCompare"_s});
    // Works from copies and calls the same function as above, so title and lines are reworded
    // together and stay in step.
    _b.bind(notice, [notice, compare, versionNo = _state.compareVersionNo, units](const Strings& s) {
        const RecipeCompareText text = recipeCompareText(s, compare, versionNo, units);
        notice->setTexts(text.title, text.lines.join(u'\n'));
    });
    return notice;
}

QWidget* Drawer::versionList() {
    auto* list = new QWidget;
    list->setObjectName(u"recipeVersionList"_s);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Runs through the list from its end, so the version that comes last in the state stands on
    // top.
    for (auto it = _state.versions.crbegin(); it != _state.versions.crend(); ++it) {
        const RecipeVersion& v = *it;
        const QString no = v.number();
        const QString& status = v.status;
        auto* content = new QWidget;
        auto* lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* first = new QWidget;
        auto* firstRow = new WrapLayout(first, 8, true);
        QLabel* title = label([no](const Strings& s) { return s.menu().versionOf(no); }, 14, QFont::DemiBold, textInk);
        title->setWordWrap(false);
        firstRow->addWidget(title);
        firstRow->addWidget(
            _b.text(new TabroChip(_m.recipeStatus(status), toneOf(status)),
                    [status](const Strings& s) { return s.menu().recipeStatus(status); }));
        // A version without a start shows no dates. With a start and no end it reads as still
        // running, and with both it shows the span. The dates are formatted before the binding,
        // which then tells an open end by the empty text.
        if (const std::optional<QDateTime>& from = v.effectiveFrom) {
            const std::optional<QDateTime>& to = v.effectiveTo;
            QLabel* when = label([from = dmy(*from), to = to ? dmy(*to) : QString()](const Strings& s) {
                return to.isEmpty() ? s.menu().since(from) : s.menu().versionFromTo(from, to);
            }, 13, QFont::Normal, textInk);
            when->setWordWrap(false);
            firstRow->addWidget(when);
        }
        lines->addWidget(first);
        // Copies the version, since the text is rebuilt when the language changes. The level is a
        // fixed first part; author, approver and reason are added when present, and an approver
        // without a time is named with an empty date.
        const auto parts = [level = _p.levelText, v](const Strings& s) {
            const MenuTexts& m = s.menu();
            QStringList parts{level(v)};
            if (v.authorName)
                parts << m.madeBy(plainText(*v.authorName));
            if (v.approverName)
                parts << m.approvedBy(plainText(*v.approverName), v.approvedAt ? dmy(*v.approvedAt) : QString());
            if (v.changeReason)
                parts << plainText(*v.changeReason);
            return parts.join(u" · "_s);
        };
        lines->addWidget(label(parts, 13, QFont::Normal, mutedInk));
        const bool chosen = _state.versionId && v.id == *_state.versionId;
        // The tap copies the version and the function, so the row doesn't depend on the state it
        // was drawn from. HistoryRow drops the tap when the row is the chosen one.
        auto* row = new HistoryRow(content, chosen, [openVersion = _calls.openVersion, v] { openVersion(v); });
        row->setObjectName(u"versionRow-"_s + no);
        column->addWidget(row);
    }
    return list;
}

// The content of a dialog: its parts under each other.
QVBoxLayout* dialogColumn(QWidget* content, const QString& key) {
    content->setObjectName(key);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    return column;
}

// A dialog's text button that closes it with nothing chosen.
TabroButton* backButton(TabroRoute* route, const QString& label, const QString& key) {
    // Uses dismiss() and not pop(), so the waiting coroutine gets no value. That keeps backing out
    // apart from a button that answers false.
    return new TabroButton({.label = label,
                            .action = [route] { route->dismiss(); },
                            .kind = TabroButtonKind::text,
                            .compact = true,
                            .key = key});
}

// What the user has set so far, shared by the dialog's functions and the date picker's coroutine
// through a shared_ptr, so it lasts as long as one of them needs it. No day means that the version
// takes effect from now.
struct ApproveState {
    std::optional<QDate> day;
    bool sell = false;
};

} // namespace

QCoro::Task<std::optional<RecipeApprovalAnswer>> askApproval(QWidget* context, ApproveAsk ask) {
    const TabroOwnerWatch<QWidget> page(context);
    const MenuTexts& m = Strings::of(context).menu();
    const Strings& s = Strings::of(context);
    // Starts as canSell to match the switch, which is drawn switched on. Without the switch it
    // stays false, so an approval can't start sales that were not offered.
    const auto state = std::make_shared<ApproveState>(ApproveState{.sell = ask.canSell});
    // The label marks the reason as optional where it may be left out; the same ask.required
    // decides below whether an empty one can be approved.
    const QString label = ask.required ? m.whatChanged() : s.optionalLabel(m.whatChanged());
    const QString back = TabroStrings::of(context).back();
    TabroRoute* route = showTabroDialog(
        context,
        [ask, state, label, back](TabroRoute* r) {
            const TabroTheme& t = TabroTheme::of();
            const MenuTexts& m = Strings::of(r).menu();
            auto* content = new QWidget;
            QVBoxLayout* column = dialogColumn(content, u"approveDialog"_s);
            column->addWidget(tabroPlainLabel(m.approveNote(), 14, QFont::Normal, t.neutrals.text, u"reasonNote"_s));
            QLabel* dayLine = tabroPlainLabel(QString(), 14, QFont::DemiBold, t.neutrals.text, u"approveDay"_s);
            QPushButton* pick = plainButton(actionInk, u"pickApproveDay"_s);
            pick->setText(m.pickDay());
            auto* dayRow = hbox({dayLine, pick}, 8);
            static_cast<QHBoxLayout*>(dayRow->layout())->setStretch(0, 1);
            column->addWidget(dayRow);
            QLabel* tooEarly =
                tabroPlainLabel(QString(), 13, QFont::Normal, t.problem.foreground, u"approveDayTooEarly"_s);
            QLabel* pastDay =
                tabroPlainLabel(m.pastDayNote(), 13, QFont::Normal, t.neutrals.muted, u"approvePastDay"_s);
            column->addWidget(tooEarly);
            column->addWidget(pastDay);
            auto* fieldBox = new QWidget;
            auto* fieldColumn = new QVBoxLayout(fieldBox);
            fieldColumn->setContentsMargins(0, 0, 0, 0);
            fieldColumn->setSpacing(4);
            fieldColumn->addWidget(tabroPlainLabel(label, 13, QFont::Medium, t.neutrals.muted, u"reasonLabel"_s));
            auto* field = new QLineEdit;
            field->setObjectName(u"reason"_s);
            field->setMaxLength(500);
            field->setAccessibleName(label);
            field->setText(ask.reason);
            fieldColumn->addWidget(field);
            fieldColumn->addWidget(tabroPlainLabel(m.approveReasonHelp(), 12, QFont::Normal, t.neutrals.muted));
            column->addWidget(fieldBox);
            if (ask.canSell) {
                // onChanged reports changes and not the first value, so .value and the start of
                // state->sell have to agree: were they to differ, an untouched switch would send
                // the opposite of what it shows.
                auto* sell = new TabroSwitchRow(
                    TabroSwitchRowParams{.title = m.startSellingToo(),
                                         .note = m.startSellingTooNote(),
                                         .value = true,
                                         .onChanged = [state](bool on) { state->sell = on; }});
                sell->setObjectName(u"startSellingToo"_s);
                column->addWidget(sell);
            }
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(backButton(r, back, u"approveBack"_s));
            auto* ok = new TabroButton(
                TabroButtonParams{.label = m.approve(), .compact = true, .key = u"confirmReason"_s});
            row->addWidget(ok);
            // Every change of the day or the reason decides whether "approve" takes them.
            const auto follow = [ask, state, field, ok, dayLine, tooEarly, pastDay, r] {
                const MenuTexts& m = Strings::of(r).menu();
                dayLine->setText(m.effectiveFromLabel() + u": "_s +
                                 (state->day ? dmyDate(*state->day) : m.fromNow()));
                // The day has to be later than the active version's start; the same day is refused
                // too. With no day picked, or no active start, there is nothing to refuse.
                const bool early = state->day && ask.activeStart && *state->day <= *ask.activeStart;
                tooEarly->setText(ask.activeStart ? m.dayBeforeActive(dmyDate(*ask.activeStart)) : QString());
                tooEarly->setVisible(early);
                // The refusal takes precedence over the mere notice. If the active version starts
                // on day 10 and today is day 20, then day 10 is refused, day 15 is allowed with
                // the note about a past day, and no day at all shows neither.
                pastDay->setVisible(!early && state->day && *state->day < ask.today);
                const std::optional<QString> reason = reasonToConfirm(field->text(), !ask.required);
                TabroButtonParams p = ok->params();
                // The old action is dropped first, so the button is left without one unless both
                // the reason and the day pass. Otherwise an action set for an earlier reason would
                // stay and send that text.
                p.action = {};
                if (reason && !early)
                    p.action = [r, state, value = *reason] {
                        r->pop(QVariant::fromValue(QVariantList{
                            value, state->day ? QVariant(*state->day) : QVariant(), state->sell}));
                    };
                ok->setParams(p);
            };
            // Run once by hand, as the button was made without an action and the day line without
            // text; a reason filled in beforehand would otherwise not count until it was edited.
            follow();
            QObject::connect(field, &QLineEdit::textChanged, ok, follow);
            // Lets the date picker's coroutine find out that this dialog was closed while it was
            // waiting.
            QPointer<QWidget> guardContent(content);
            QObject::connect(
                pick, &QPushButton::clicked, content, [ask, state, follow, content, guardContent] {
                    const QDate today = ask.today;
                    // Days can be picked from the first one RecipeVersions allows up to the end of
                    // next year. The picker opens on the day chosen before, or on today when there
                    // is none.
                    TabroDateParams params{.title = Strings::of(content).menu().effectiveFromLabel(),
                                           .first = RecipeVersions::firstApproveDay(today),
                                           .last = QDate(today.year() + 1, 12, 31),
                                           .initial = state->day.value_or(today)};
                    // The coroutine takes what it needs as parameters and captures nothing.
                    // Parameters are copied into its frame and last across the wait, whereas
                    // captures would live in the lambda object, which is gone when this statement
                    // ends.
                    spawn(
                        [](QPointer<QWidget> alive, TabroDateParams params,
                           std::shared_ptr<ApproveState> state, QDate today,
                           std::function<void()> follow) -> QCoro::Task<void> {
                            const TabroOwnerWatch<QWidget> page(alive);
                            auto pickCall = showTabroDatePicker(alive, params);
                            const std::optional<QDate> picked = co_await page.step(pickCall);
                            // follow() reaches the dialog's widgets through plain pointers, so it
                            // must not run once they are gone. Closing the picker without a choice
                            // keeps the day as it was.
                            if (!alive || !picked)
                                co_return;
                            // Picking today is stored as no day, so the approval counts from now
                            // and the line says so. It is also the way back after another day was
                            // picked, and it lifts the check against the active version's start.
                            state->day = *picked == today ? std::nullopt : picked;
                            follow();
                        }(guardContent, params, state, today, follow),
                        u"approve day"_s);
                });
            // Put off to the next turn of the event loop, when the field has been placed in the
            // dialog; with the field as context, the call is dropped if it is deleted first.
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
            return new TabroDialogFrame(TabroDialogFrameParams{
                .title = m.approveVersion(ask.versionNo), .content = content, .footer = footer});
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    // Read back in the order the approve button popped them: 0 is the reason, 1 the day, 2 whether
    // to start selling. An invalid value at 1 stands for no day and leaves approval.day empty, so
    // the two places have to change together.
    const QVariantList parts = answer->toList();
    RecipeApprovalAnswer approval{.reason = parts.value(0).toString(), .sell = parts.value(2).toBool()};
    if (parts.value(1).isValid())
        approval.day = parts.value(1).toDate();
    co_return approval;
}

QCoro::Task<std::optional<bool>> askRecalc(QWidget* context, RecipeRecalcPreview preview, QString day) {
    const TabroOwnerWatch<QWidget> page(context);
    // A count the preview doesn't give is taken as 0, which for the sales without a recipe also
    // leaves their line out of the dialog.
    const qint64 sales = preview.sales.value_or(0);
    const qint64 without = preview.withoutRecipe.value_or(0);
    const QString back = TabroStrings::of(context).back();
    TabroRoute* route = showTabroDialog(
        context,
        [preview, sales, without, day, back](TabroRoute* r) {
            const TabroTheme& t = TabroTheme::of();
            const MenuTexts& m = Strings::of(r).menu();
            auto* content = new QWidget;
            QVBoxLayout* column = dialogColumn(content, u"recalcDialog"_s);
            column->addWidget(tabroPlainLabel(m.recalcCost(RecipeLines::amountText(preview.costBefore),
                                                           RecipeLines::amountText(preview.costAfter)),
                                              14,
                                     QFont::DemiBold, t.neutrals.text, u"recalcCost"_s));
            if (without > 0)
                column->addWidget(tabroPlainLabel(m.recalcWithoutRecipe(clampedInt(without)), 14, QFont::Normal,
                                         t.neutrals.text, u"recalcWithoutRecipe"_s));
            column->addWidget(tabroPlainLabel(m.recalcNote(), 13, QFont::Normal, t.neutrals.muted));
            // Three buttons do not fit beside each other in the dialog's width: they wrap.
            auto* footer = new QWidget;
            auto* row = new WrapLayout(footer, 8, false);
            row->addWidget(backButton(r, back, u"recalcBack"_s));
            // Answers false, a decision to go on without recalculating, while the back button
            // gives no answer at all. The caller can therefore tell three outcomes apart: true,
            // false and std::nullopt.
            row->addWidget(new TabroButton(TabroButtonParams{.label = m.noRecalc(),
                                                             .action = [r] { r->pop(false); },
                                                             .kind = TabroButtonKind::secondary,
                                                             .compact = true,
                                                             .key = u"noRecalc"_s}));
            row->addWidget(new TabroButton(TabroButtonParams{
                .label = m.recalc(), .action = [r] { r->pop(true); }, .compact = true, .key = u"recalc"_s}));
            return new TabroDialogFrame(TabroDialogFrameParams{
                .title = m.recalcQuestion(clampedInt(sales), day), .content = content, .footer = footer});
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toBool();
}


RecipeDrawn drawRecipe(QWidget* owner, const RecipeViewParams& params, const RecipeViewCalls& calls) {
    // The Drawer is a temporary that ends with this statement; the widgets it made live on and are
    // reached through the pointers returned.
    return Drawer(owner, params, calls).draw();
}
