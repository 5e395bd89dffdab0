/*
 * Draws the top of the dish card anew on each redraw, from the dish, the draft, the menu data and
 * the stops reached through Params. The texts, actions and notices are built from scratch each
 * time, then handed with the picture to a DishHeaderBox that arranges them by width and replaces
 * the previous content. The picture alone is carried over between redraws, so it has to be
 * detached from the old box before that box is replaced. Words are bound through boundTexts and
 * follow a language change without a redraw, while everything else keeps the state it was drawn
 * with.
 */
#include "ui/menu/dish_header.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_category_records.h"
#include "state/settings/kitchen_records.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_stops.h"
#include "ui/menu/menu_card_parts.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace {

using dish_block::column;
using dish_block::label;

// Grid of two columns: the picture spans rows 0 and 1 on the left, with the texts beside it in row
// 0. The actions sit in row 1 under the texts when wide, or in row 2 across both columns when
// narrow. The notices take row 3 in either case, so only the actions ever move.
class DishHeaderBox : public QWidget {
public:
    DishHeaderBox(QWidget* picture, QWidget* texts, QWidget* actions, QWidget* notices, QWidget* parent)
        : QWidget(parent), _picture(picture), _texts(texts), _actions(actions) {
        setObjectName(QStringLiteral("dishHeader"));
        _grid = new QGridLayout(this);
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setHorizontalSpacing(14);
        _grid->setVerticalSpacing(10);
        _grid->addWidget(_picture, 0, 0, 2, 1, Qt::AlignTop);
        _grid->addWidget(_texts, 0, 1);
        _grid->addWidget(notices, 3, 0, 1, 2);
        _grid->setColumnStretch(1, 1);
        // The first arrangement goes by the parent's width, or 600 without a parent, because the
        // box has not been laid out yet; the resize event corrects it later.
        place(parent ? parent->width() : 600);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        place(width());
        QWidget::resizeEvent(event);
    }

private:
    void place(int width) {
        // The picture and the actions have separate limits: at 500 the picture is 80 and the
        // actions stand under the texts, at 400 it is still 80 but the actions drop to their own
        // row, and at 300 it shrinks to 56.
        const int side = width >= 360 ? 80 : 56;
        _picture->setFixedSize(side, side);
        const bool wide = width >= 440;
        // An empty _wide equals neither true nor false, so the first call always goes on to place
        // the actions. Later calls stop here unless the limit of 440 was crossed, which spares the
        // grid a change on each resize.
        if (_wide == wide)
            return;
        _wide = wide;
        // A new dish has no actions, and their cell simply stays empty.
        if (!_actions)
            return;
        // On the first call the actions are in no cell yet and the removal does nothing.
        _grid->removeWidget(_actions);
        if (wide)
            _grid->addWidget(_actions, 1, 1);
        else
            _grid->addWidget(_actions, 2, 0, 1, 2);
    }
    QGridLayout* _grid;
    QWidget* _picture;
    QWidget* _texts;
    QWidget* _actions;
    std::optional<bool> _wide;
};

} // namespace

// Only an empty column is made here; the content comes with the first redraw. The dish, the draft
// and the menu data are dereferenced without a check, and so are the stops once there is a dish,
// so Params must carry them before that.
DishHeader::DishHeader(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
}

void DishHeader::redraw(const QString& name, const QString& nameKk, bool mainOpen) {
    QWidget* texts = makeTexts(name, nameKk);
    // Has to run before the content is replaced: it takes the picture out of the old box, and Qt
    // deletes children together with their parent.
    takePicture();
    QWidget* actions = makeActions(mainOpen);
    QWidget* notices = makeNotices();
    dish_block::replaceContent(this, new DishHeaderBox(_photo, texts, actions, notices, this));
}

// The name comes from the caller, as typed, while the category and station are looked up by the
// draft's ids, so the subtitle follows unsaved choices. An id that the menu data does not hold
// leaves its part out.
QWidget* DishHeader::makeTexts(const QString& name, const QString& nameKk) {
    BoundTexts& bound = boundTexts(this);
    const std::optional<Dish>& p = *_p.link.dish;
    const DishDraft& draft = *_p.draft;
    const MenuData& data = *_p.link.data;
    auto* texts = column(nullptr, 4);
    texts->layout()->addWidget(label(
        bound, texts, [name](const Strings& now) { return name.isEmpty() ? now.menu().newDish() : name; }, 22,
        QFont::Bold, textInk, QStringLiteral("dishTitle")));
    QString category;
    if (draft.categoryId)
        if (const auto cat = data.category(*draft.categoryId))
            category = cat->name;
    QString station;
    // An empty station id is the choice of no kitchen and an unset one means nothing was chosen;
    // neither gives a station name.
    if (draft.stationId && !draft.stationId->isEmpty())
        for (const KitchenStation& s : data.stations())
            if (s.id == *draft.stationId)
                station = s.name;
    // The line is left out when all three parts are empty. Otherwise the filled ones are joined:
    // category "Soups" with no Kazakh name and station "Grill" gives "Soups · " followed by the
    // station's wording. The values are captured as copies, so a language change rewords them
    // without reading the draft again.
    if (!category.isEmpty() || !nameKk.isEmpty() || !station.isEmpty())
        texts->layout()->addWidget(label(
            bound, texts,
            [category, nameKk, station](const Strings& now) {
                QStringList parts;
                if (!category.isEmpty())
                    parts << category;
                if (!nameKk.isEmpty())
                    parts << now.menu().inKazakh(nameKk);
                if (!station.isEmpty())
                    parts << now.menu().stationOf(station);
                return parts.join(QStringLiteral(" · "));
            },
            14, QFont::Normal, mutedInk, QStringLiteral("dishSubtitle")));
    if (p && p->imageUrl.isEmpty()) {
        auto* mark = new MenuNoPhotoMark(texts);
        mark->setObjectName(QStringLiteral("cardNoPhoto"));
        // The cast is needed for the alignment argument, which plain QLayout::addWidget does not
        // take; it relies on column() laying out with a QVBoxLayout.
        static_cast<QVBoxLayout*>(texts->layout())->addWidget(mark, 0, Qt::AlignLeft);
    }
    return texts;
}

void DishHeader::takePicture() {
    const std::optional<Dish>& p = *_p.link.dish;
    const QString image = p ? p->imageUrl : QString();
    const QString thumb = p ? p->imageThumbUrl : QString();
    // The full image wins and the thumbnail only stands in when there is none. With neither, or
    // for a new dish, the address is empty and the picture is made without one.
    const QString address = !image.isEmpty() ? image : thumb;
    // _photo is a QPointer, so a picture destroyed elsewhere reads as null and is made again even
    // if the address is the same.
    if (!_photo || _photoAddress != address) {
        if (_photo)
            tabroDropLater(_photo);
        _photo = new MenuPhoto(80, address.isEmpty() ? std::nullopt : std::optional(address));
        _photo->setObjectName(QStringLiteral("dishPicture"));
        _photoAddress = address;
    }
    // Leaves the picture without a parent until the new box's grid adopts it, so redraw must pass
    // it on straight away.
    _photo->setParent(nullptr);
}

QWidget* DishHeader::makeActions(bool mainOpen) {
    const std::optional<Dish>& p = *_p.link.dish;
    BoundTexts& texts = boundTexts(this);
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    const bool canStop = _p.link.allows(QStringLiteral("stopList/manage"));
    const QPointer<DishStops> stops(_p.stops);
    QWidget* actions = nullptr;
    // A stop can be offered only for a saved dish that is in the menu and has at least one active
    // size, and only to someone with the right to manage stops.
    const bool showStop = p && canStop && !dishActiveSizes(p).isEmpty() && p->active;
    if (p) {
        actions = column(nullptr, 6);
        actions->setObjectName(QStringLiteral("dishActions"));
        auto* row = new QWidget(actions);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(new TabroButton(
            {.action = [fold = _p.onFold] { fold(); },
             .glyph = mainOpen ? TabroIcon::named(u"arrow_drop_down") : TabroIcon::named(u"chevron_right"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("editProduct")}));
        // Adding the button to the layout has already made it a child of the row, so it can be
        // found by its key. Glyph and tooltip are both fixed by mainOpen here, so a fold or unfold
        // shows only after another redraw.
        if (auto* fold = row->findChild<TabroButton*>(QStringLiteral("editProduct")))
            texts.toolTip(fold, mainOpen ? &MenuTexts::collapse : &MenuTexts::editMain);
        if (canEdit) {
            // Builds the whole parameter set for a given language, so the first drawing and each
            // language change share the same value and callback and differ only in the title.
            const auto inMenuParams = [active = p->active, shown = _p.onShown](const MenuTexts& m) {
                return TabroSwitchRowParams{
                    .title = m.inMenu(), .value = active, .onChanged = [shown](bool on) { shown(on); }};
            };
            auto* inMenu = new TabroSwitchRow(inMenuParams(Strings::of(this).menu()), row);
            inMenu->setObjectName(QStringLiteral("dishInMenu"));
            texts.bind(inMenu, [inMenu, inMenuParams](const Strings& now) {
                inMenu->setParams(inMenuParams(now.menu()));
            });
            rowLayout->addWidget(inMenu);
        }
        if (showStop) {
            if (_p.stops->stoppedHere())
                rowLayout->addWidget(texts.text(
                    new TabroButton({.action =
                                         [stops, c = _p.link.controller] {
                                             // The branch is read at the click, not when the
                                             // button was drawn, so the lift goes to the branch
                                             // current at that moment. Without a branch, or once
                                             // the stops object is gone, the click does nothing.
                                             if (stops && c->currentBranch())
                                                 spawn(stops->lift(c->currentBranch()->id, stops->here()),
                                                       QStringLiteral("dish lift"));
                                         },
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = QStringLiteral("saleOn")}),
                    &MenuTexts::giveBack));
            else
                rowLayout->addWidget(
                    texts.text(new TabroButton({.action =
                                                    [stops] {
                                                        if (stops)
                                                            spawn(stops->stop(), QStringLiteral("dish stop"));
                                                    },
                                                .kind = TabroButtonKind::secondary,
                                                .compact = true,
                                                .key = QStringLiteral("saleStop")}),
                               [stops](const Strings& now) {
                                   // The wording is asked for again on a language change, when the
                                   // stops may already be destroyed; the QPointer then yields an
                                   // empty text.
                                   return stops ? now.menu().stopWhere(stops->where()) : QString();
                               }));
        }
        rowLayout->addStretch(1);
        actions->layout()->addWidget(row);
        const int stoppedIn = _p.stops->stoppedIn();
        if (showStop && stoppedIn > 0)
            actions->layout()->addWidget(label(
                texts, actions,
                [stoppedIn](const Strings& now) { return now.menu().stoppedInBranches(stoppedIn); }, 12,
                QFont::DemiBold, inkOf(LabelInk::problem), QStringLiteral("dishStoppedIn")));
    }

    return actions;
}

QWidget* DishHeader::makeNotices() {
    BoundTexts& texts = boundTexts(this);
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    const bool canStop = _p.link.allows(QStringLiteral("stopList/manage"));
    const std::optional<Dish>& p = *_p.link.dish;
    const MenuData& data = *_p.link.data;
    auto* notices = column(nullptr, 8);
    // A dish out of the menu is announced here, and the button to return it is added only with the
    // edit right; without it the trailing widget stays null.
    if (p && !p->active) {
        TabroButton* back = nullptr;
        if (canEdit)
            back = texts.text(new TabroButton({.action = [shown = _p.onShown] { shown(true); },
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = QStringLiteral("returnDish")}),
                              &MenuTexts::returnToMenu);
        auto* hidden = new TabroNotice(
            {.tone = TabroStatus::neutral, .trailing = back, .key = QStringLiteral("dishHidden")});
        texts.bind(hidden, [hidden](const Strings& now) { hidden->setTexts(now.menu().productHidden()); });
        notices->layout()->addWidget(hidden);
    }
    if (_p.draft->placeMissing(p)) {
        auto* missing = new TabroNotice({.tone = TabroStatus::attention,
                                         .text = QString(),
                                         .icon = TabroIcon::named(u"info"),
                                         .key = QStringLiteral("stationMissing")});
        texts.bind(missing, [missing](const Strings& now) {
            missing->setTexts(now.menu().stationMissingTitle(), now.menu().stationMissingText());
        });
        notices->layout()->addWidget(missing);
    }
    // Sizes that the branch does not sell by itself (out of stock, out of schedule).
    if (p) {
        // Sizes stopped by hand show as the stop; a size the branch does not sell is said here,
        // whether the branch's stops or only the menu's own have come.
        QSet<QString> manual;
        for (const MenuStop& r : _p.stops->here())
            if (r.byHand())
                manual.insert(r.productVariantId);
        // What each line says, worded in the language of the moment.
        struct Line {
            QString size;
            QString reason;
            bool byAddon;
        };
        QList<Line> lines;
        // Keeps the stop of the first size found, which words the notice's title for all of them.
        // It is set exactly when lines has an entry, so it also decides whether there is a notice.
        std::optional<MenuAvailability> firstRow;
        for (const DishSize& s : dishActiveSizes(p)) {
            const QString& id = s.id;
            // A size with no availability entry is passed over: nothing is known about it, so
            // nothing is claimed.
            const auto it = data.availability().find(id);
            if (it == data.availability().end() || manual.contains(id))
                continue;
            const SizeAvailability& here = it->sale;
            if (here.sells())
                continue;
            lines << Line{
                .size = dishSizeTitle(s), .reason = here.stopReason, .byAddon = here.stoppedByModifiers};
            if (!firstRow)
                firstRow = it->stop;
        }
        if (firstRow) {
            auto* stopped = new TabroNotice(
                {.tone = TabroStatus::attention, .text = QString(), .key = QStringLiteral("autoStop")});
            // Lines and first stop are captured by value, so rewording does not depend on menu
            // data that may have changed since.
            texts.bind(stopped, [stopped, lines, first = *firstRow](const Strings& now) {
                const MenuTexts& m = now.menu();
                QStringList shown;
                for (const Line& line : lines) {
                    // With reason "No beef" a size "Large" reads "Large: No beef. " plus how it
                    // comes back, with the add-on or by itself. An empty reason is worded as out
                    // of schedule and gets no such ending.
                    QString text = line.size + QStringLiteral(": ") +
                                   (line.reason.isEmpty() ? m.outOfSchedule() : line.reason);
                    if (!line.reason.isEmpty())
                        text += QStringLiteral(". ") + (line.byAddon ? m.backWithAddon() : m.backByItself());
                    shown << text;
                }
                stopped->setTexts(autoStopLabel(first, m), shown.join(u'\n'));
            });
            notices->layout()->addWidget(stopped);
        }
    }
    // Explains the absent stop button, so it appears only where there are active sizes to stop.
    // The read-only note below has no such condition and shows for a new dish too.
    if (p && !canStop && !dishActiveSizes(p).isEmpty())
        notices->layout()->addWidget(label(texts, notices, &MenuTexts::stopRightsNote, 13, QFont::Normal,
                                           mutedInk, QStringLiteral("stopRightsNote")));
    if (!canEdit)
        notices->layout()->addWidget(label(texts, notices, &MenuTexts::readOnlyMenu, 13, QFont::Normal,
                                           mutedInk, QStringLiteral("readOnlyMenu")));
    return notices;
}

#include "moc_dish_header.cpp"
