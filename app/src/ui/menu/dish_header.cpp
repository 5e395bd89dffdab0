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
        place(parent ? parent->width() : 600);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        place(width());
        QWidget::resizeEvent(event);
    }

private:
    void place(int width) {
        const int side = width >= 360 ? 80 : 56;
        _picture->setFixedSize(side, side);
        const bool wide = width >= 440;
        if (_wide == wide)
            return;
        _wide = wide;
        if (!_actions)
            return;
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

DishHeader::DishHeader(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
}

void DishHeader::redraw(const QString& name, const QString& nameKk, bool mainOpen) {
    QWidget* texts = makeTexts(name, nameKk);
    takePicture();
    QWidget* actions = makeActions(mainOpen);
    QWidget* notices = makeNotices();
    dish_block::replaceContent(this, new DishHeaderBox(_photo, texts, actions, notices, this));
}

QWidget* DishHeader::makeTexts(const QString& name, const QString& nameKk) const {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = TabroTheme::of(this);
    const std::optional<Dish>& p = *_p.link.dish;
    const DishDraft& draft = *_p.draft;
    const MenuData& data = *_p.link.data;
    auto* texts = column(nullptr, 4);
    texts->layout()->addWidget(label(texts, name.isEmpty() ? m.newDish() : name, 22, QFont::Bold,
                                     t.neutrals.text, QStringLiteral("dishTitle")));
    QStringList parts;
    if (draft.categoryId)
        if (const auto cat = data.category(*draft.categoryId))
            parts << cat->name;
    if (!nameKk.isEmpty())
        parts << m.inKazakh(nameKk);
    if (draft.stationId && !draft.stationId->isEmpty())
        for (const KitchenStation& s : data.stations())
            if (s.id == *draft.stationId)
                parts << m.stationOf(s.name);
    if (!parts.isEmpty())
        texts->layout()->addWidget(label(texts, parts.join(QStringLiteral(" · ")), 14, QFont::Normal,
                                         t.neutrals.muted, QStringLiteral("dishSubtitle")));
    if (p && p->imageUrl.isEmpty()) {
        auto* mark = new MenuNoPhotoMark(texts);
        mark->setObjectName(QStringLiteral("cardNoPhoto"));
        static_cast<QVBoxLayout*>(texts->layout())->addWidget(mark, 0, Qt::AlignLeft);
    }
    return texts;
}

void DishHeader::takePicture() {
    const std::optional<Dish>& p = *_p.link.dish;
    const QString image = p ? p->imageUrl : QString();
    const QString thumb = p ? p->imageThumbUrl : QString();
    const QString address = !image.isEmpty() ? image : thumb;
    if (!_photo || _photoAddress != address) {
        if (_photo)
            tabroDropLater(_photo);
        _photo = new MenuPhoto(80, address.isEmpty() ? std::nullopt : std::optional(address));
        _photo->setObjectName(QStringLiteral("dishPicture"));
        _photoAddress = address;
    }
    _photo->setParent(nullptr);
}

QWidget* DishHeader::makeActions(bool mainOpen) const {
    const std::optional<Dish>& p = *_p.link.dish;
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = TabroTheme::of(this);
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    const bool canStop = _p.link.allows(QStringLiteral("stopList/manage"));
    const QPointer<DishStops> stops(_p.stops);
    QWidget* actions = nullptr;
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
        if (auto* fold = row->findChild<TabroButton*>(QStringLiteral("editProduct")))
            fold->setToolTip(mainOpen ? m.collapse() : m.editMain());
        if (canEdit) {
            auto* inMenu = new TabroSwitchRow({.title = m.inMenu(),
                                               .value = p->active,
                                               .onChanged = [shown = _p.onShown](bool on) { shown(on); }},
                                              row);
            inMenu->setObjectName(QStringLiteral("dishInMenu"));
            rowLayout->addWidget(inMenu);
        }
        if (showStop) {
            if (_p.stops->stoppedHere())
                rowLayout->addWidget(
                    new TabroButton({.label = m.giveBack(),
                                     .action =
                                         [stops, c = _p.link.controller] {
                                             if (stops && c->currentBranch())
                                                 spawn(stops->lift(c->currentBranch()->id, stops->here()),
                                                       QStringLiteral("dish lift"));
                                         },
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = QStringLiteral("saleOn")}));
            else
                rowLayout->addWidget(new TabroButton({.label = m.stopWhere(_p.stops->where()),
                                                      .action =
                                                          [stops] {
                                                              if (stops)
                                                                  spawn(stops->stop(),
                                                                        QStringLiteral("dish stop"));
                                                          },
                                                      .kind = TabroButtonKind::secondary,
                                                      .compact = true,
                                                      .key = QStringLiteral("saleStop")}));
        }
        rowLayout->addStretch(1);
        actions->layout()->addWidget(row);
        const int stoppedIn = _p.stops->stoppedIn();
        if (showStop && stoppedIn > 0)
            actions->layout()->addWidget(label(actions, m.stoppedInBranches(stoppedIn), 12, QFont::DemiBold,
                                               t.problem.foreground, QStringLiteral("dishStoppedIn")));
    }

    return actions;
}

QWidget* DishHeader::makeNotices() const {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = TabroTheme::of(this);
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    const bool canStop = _p.link.allows(QStringLiteral("stopList/manage"));
    const std::optional<Dish>& p = *_p.link.dish;
    const MenuData& data = *_p.link.data;
    auto* notices = column(nullptr, 8);
    if (p && !p->active) {
        TabroButton* back = nullptr;
        if (canEdit)
            back = new TabroButton({.label = m.returnToMenu(),
                                    .action = [shown = _p.onShown] { shown(true); },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = QStringLiteral("returnDish")});
        notices->layout()->addWidget(new TabroNotice({.tone = TabroStatus::neutral,
                                                      .title = m.productHidden(),
                                                      .trailing = back,
                                                      .key = QStringLiteral("dishHidden")}));
    }
    if (_p.draft->placeMissing(p))
        notices->layout()->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                                      .title = m.stationMissingTitle(),
                                                      .text = m.stationMissingText(),
                                                      .icon = TabroIcon::named(u"info"),
                                                      .key = QStringLiteral("stationMissing")}));
    // Sizes that the branch does not sell by itself (out of stock, out of schedule).
    if (p) {
        QSet<QString> manual;
        for (const MenuStop& r : _p.stops->here())
            manual.insert(r.productVariantId);
        QStringList lines;
        std::optional<MenuAvailability> firstRow;
        for (const DishSize& s : dishActiveSizes(p)) {
            const QString& id = s.id;
            const auto it = data.availability().find(id);
            if (it == data.availability().end() || manual.contains(id))
                continue;
            const SizeAvailability& here = it->sale;
            if (here.sells())
                continue;
            const QString& reason = here.stopReason;
            QString line =
                dishSizeTitle(s) + QStringLiteral(": ") + (reason.isEmpty() ? m.outOfSchedule() : reason);
            if (!reason.isEmpty())
                line +=
                    QStringLiteral(". ") + (here.stoppedByModifiers ? m.backWithAddon() : m.backByItself());
            lines << line;
            if (!firstRow)
                firstRow = it->stop;
        }
        if (firstRow)
            notices->layout()->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                                          .title = autoStopLabel(*firstRow, m),
                                                          .text = lines.join(u'\n'),
                                                          .key = QStringLiteral("autoStop")}));
    }
    if (p && !canStop && !dishActiveSizes(p).isEmpty())
        notices->layout()->addWidget(label(notices, m.stopRightsNote(), 13, QFont::Normal, t.neutrals.muted,
                                           QStringLiteral("stopRightsNote")));
    if (!canEdit)
        notices->layout()->addWidget(label(notices, m.readOnlyMenu(), 13, QFont::Normal, t.neutrals.muted,
                                           QStringLiteral("readOnlyMenu")));
    return notices;
}

#include "moc_dish_header.cpp"
