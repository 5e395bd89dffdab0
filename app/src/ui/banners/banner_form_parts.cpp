/*
 * Builds the parts a banner form is put together from: the page frame, the bottom action bar,
 * section cards, picture tiles, check tiles, counted text fields and dialog footers. The frame
 * takes ready widgets and either parks them hidden while a spinner shows, or lays them in a
 * scrolling column above the bar. The bar and the picture grid choose their layout again on a
 * resize, from the page's width class. Tiles keep their parameters, and their setters store new
 * values there before refreshing what is shown, so later repaints and language changes work from
 * the same copy.
 */
#include "ui/banners/banner_form_parts.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "ui/app_screen.h"
#include "ui/common/menu_pictures.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Where the kit's button row of a bar puts its buttons one under another.
constexpr int kWideBar = 520;
// The least width of half a line, at text scale 1, for two actions to stand side by side;
// layoutWanted multiplies it by the text scale.
constexpr int kHalf = 120;
constexpr int kGap = 8;

// Takes every item out of a layout; the widgets stay with their parent, nested layouts go.
void emptyKeepingWidgets(QLayout* layout) {
    // Taking item 0 until none is left is what ends the loop, since takeAt hands the item over and
    // shortens the layout.
    while (QLayoutItem* item = layout->takeAt(0)) {
        // A nested layout is its own layout item, so deleting it deletes the item too; without the
        // continue below it would be deleted twice.
        if (QLayout* inner = item->layout()) {
            emptyKeepingWidgets(inner);
            delete inner;
            continue;
        }
        // This frees the layout's wrapper around a widget or a spacing, not the widget itself.
        delete item;
    }
}

} // namespace

namespace bannerform {

// Counts from the right: a no-break space goes before a digit when the number of digits from it to
// the end is a multiple of three. For 12345 that is at index 2, where 5 - 2 = 3, giving "12 345";
// 123 gets none, because index 0 is skipped.
QString groupDigits(qint64 n) {
    const QString digits = QString::number(n);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return out;
}

// Above 928 the margins grow so that the content stays about 880 wide: a width of 1000 gives 60 on
// either side. Up to 928 the margin is a flat 16. The bar and the scrolling list both use this,
// which keeps their edges in line.
int sideMargin(int width) {
    return width > 928 ? (width - 880) / 2 : 16;
}

} // namespace bannerform

// ---- the bottom bar

BannerActionBar::BannerActionBar(std::vector<QWidget*> actions, QWidget* parent)
    : TabroControl(parent), _actions(std::move(actions)) {
    setObjectName(u"bannerActions"_s);
    _box = new QVBoxLayout(this);
    _box->setSpacing(kGap);
    for (QWidget* action : _actions)
        action->setParent(this);
    // The actions need a first arrangement before a resize comes; the side margins follow in
    // resizeEvent, once the width is known.
    _arrange(layoutWanted());
}

// A page wider than narrow gets a row. On a narrow one, exactly three actions may split, if half a
// line is wide enough for the text scale. At width 400 a half is (400 - 32 - 8) / 2 = 180: enough
// for 120 at scale 1, but not for 192 at scale 1.6, which stacks them instead.
BannerActionBar::Layout BannerActionBar::layoutWanted() const {
    if (AppScreen::widthClassFor(this) != WidthClass::narrow)
        return Layout::row;
    const int w = width();
    const int margin = bannerform::sideMargin(w);
    if (_actions.size() == 3 && (w - 2 * margin - kGap) / 2.0 >= kHalf * tabroTextScale(this))
        return Layout::split;
    return Layout::stacked;
}

void BannerActionBar::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    const int margin = bannerform::sideMargin(width());
    // No system insets on the desktop: the bar keeps 12 above and below.
    _box->setContentsMargins(margin, 12, margin, 12);
    // The bar spans its page, so a new width class comes with a resize of the bar.
    const Layout wanted = layoutWanted();
    // Rebuilding is kept for a real change of layout, because it reparents the actions and may
    // replace the row widget; margins alone are cheap and were set above.
    if (!_arranged || wanted != _layout)
        _arrange(wanted);
}

// Can be run again at will: it first takes the actions back and empties the box, then builds the
// wanted layout from the same widgets, in the order given at construction.
void BannerActionBar::_arrange(Layout layout) {
    _layout = layout;
    _arranged = true;
    // The actions must belong to the bar before the old row is deleted, or those that are still
    // the row's children would be destroyed with it.
    for (QWidget* action : _actions)
        action->setParent(this);
    emptyKeepingWidgets(_box);
    // By now the row is out of the box and holds none of the actions, so it can go. Clearing the
    // pointer keeps the next arrangement from deleting it a second time.
    if (_row) {
        delete _row;
        _row = nullptr;
    }
    switch (layout) {
    case Layout::row:
        _row = new TabroButtonRow({.buttons = _actions, .breakpoint = kWideBar}, this);
        _box->addWidget(_row);
        break;
    case Layout::split: {
        // The first action gets a line of its own, and the second and third share the next one
        // equally. Indexing up to 2 relies on layoutWanted choosing split for exactly three
        // actions.
        _box->addWidget(_actions[0]);
        auto* halves = new QHBoxLayout;
        halves->setSpacing(kGap);
        halves->addWidget(_actions[1], 1);
        halves->addWidget(_actions[2], 1);
        _box->addLayout(halves);
        break;
    }
    case Layout::stacked:
        // Walked backwards, so the last action given ends up on top and the first at the bottom.
        for (auto it = _actions.rbegin(); it != _actions.rend(); ++it)
            _box->addWidget(*it);
        break;
    }
    // Full width on their own lines and in the halves; as wide as their labels in a row.
    const bool full = layout != Layout::row;
    for (QWidget* action : _actions) {
        if (auto* button = qobject_cast<TabroButton*>(action)) {
            // Parameters are set again only where the width rule really changes, which spares a
            // button a needless refresh. The copy keeps its label, action and other settings.
            if (button->params().fullWidth != full) {
                TabroButtonParams params = button->params();
                params.fullWidth = full;
                button->setParams(std::move(params));
            }
        } else {
            action->setSizePolicy(full ? QSizePolicy::Expanding : QSizePolicy::Preferred, action->sizePolicy().verticalPolicy());
        }
        // Qt hides a widget when its parent is set, so the actions have to be shown again after
        // the reparenting above.
        action->show();
    }
    // Stacked actions need more height than a row, so the page's layout is told to ask for the
    // bar's size again.
    updateGeometry();
}

void BannerActionBar::paintEvent(QPaintEvent*) {
    const TabroTheme& th = theme();
    QPainter p(this);
    p.fillRect(rect(), th.neutrals.surface);
    p.fillRect(QRect(0, 0, width(), 1), th.neutrals.border);
}

// ---- the page frame

BannerFormScaffold::BannerFormScaffold(BannerFormScaffoldParams params, QWidget* parent) : TabroControl(parent) {
    // The whole choice between loading and ready is made here, at construction; showing the form
    // after loading takes a new frame.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    if (params.appBar)
        page->addWidget(params.appBar);
    if (params.loading) {
        page->addWidget(new TabroSpinner(36, this), 1, Qt::AlignCenter);
        // No list and no bar while loading: the parts wait hidden.
        for (QWidget* w : params.body)
            w->setParent(this), w->hide();
        // Giving the parts a parent even though they are not shown makes the frame own them, so
        // they are freed along with it.
        for (QWidget* w : params.actions)
            w->setParent(this), w->hide();
        // Leaves the list, its column and the bar unmade, which is why eventFilter tests the list
        // first.
        return;
    }
    _list = new QScrollArea(this);
    _list->setObjectName(params.listKey);
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setSpacing(0);
    _column->setContentsMargins(16, 16, 16, 24);
    for (QWidget* part : params.body)
        _column->addWidget(part);
    // Takes up the spare height of a tall page, so that a short form stays at the top and its
    // parts are not pulled apart.
    _column->addStretch(1);
    _list->setWidget(content);
    // The viewport is watched and not the frame itself, since its width is what remains for the
    // content once a scroll bar has taken its share.
    _list->viewport()->installEventFilter(this);
    page->addWidget(_list, 1);
    if (!params.actions.empty()) {
        _bar = new BannerActionBar(std::move(params.actions), this);
        page->addWidget(_bar);
    }
}

bool BannerFormScaffold::eventFilter(QObject* watched, QEvent* event) {
    if (_list && watched == _list->viewport() && event->type() == QEvent::Resize) {
        const int margin = bannerform::sideMargin(_list->viewport()->width());
        _column->setContentsMargins(margin, 16, margin, 24);
    }
    // The resize is looked at but not consumed: the base filter still decides, so the scroll area
    // goes on to handle it.
    return TabroControl::eventFilter(watched, event);
}

// ---- sections and fields

BannerSection::BannerSection(QString title, std::optional<QString> note, QWidget* body, QWidget* parent)
    : TabroControl(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 16);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _title = inkedLabel(inner, title, 17, 600, LabelInk::text);
    column->addWidget(_title);
    // The note label is made here or not at all: a section built without a note ignores one passed
    // to setTexts later, and passing none leaves an existing note as it was.
    if (note) {
        column->addSpacing(6);
        _note = inkedLabel(inner, *note, 14, 400, LabelInk::muted);
        tabroSetLineHeight(_note, 1.4);
        column->addWidget(_note);
    }
    column->addSpacing(16);
    if (body) {
        // Lets the surface of the card show through behind the body. The body may be null, and
        // then the section is just its heading and note.
        body->setAttribute(Qt::WA_TranslucentBackground);
        column->addWidget(body);
    }
    outer->addWidget(new TabroCard({.child = inner}, this));
}

void BannerSection::setTexts(const QString& title, const std::optional<QString>& note) {
    _title->setText(title);
    if (_note && note)
        _note->setText(*note);
}

BannerField::BannerField(QWidget* field, int maxWidth, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The field takes the full width up to this limit. Past it, the stretch added last soaks up
    // the rest, which keeps the field at the leading edge.
    field->setMaximumWidth(maxWidth);
    row->addWidget(field, 1);
    row->addStretch(0);
}

// ---- picture slots

BannerSlotPicture::BannerSlotPicture(double aspect, std::optional<QString> address, QWidget* parent)
    : TabroControl(parent), _aspect(aspect > 0 ? aspect : 1), _address(std::move(address)) {
    // A fixed height keeps tiles with wide and tall pictures equally high; frame() fits the aspect
    // inside it.
    setFixedHeight(132);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (_address)
        MenuPictures::instance().load(*_address, this, [this](std::optional<QImage> image) {
            // Until this runs, paintEvent shows a plain filled frame; the update call is what
            // swaps the picture in. An empty result leaves that frame in place.
            _image = std::move(image);
            update();
        });
}

// Fits a box of the wanted aspect, width over height, into the area less 8 on each side. The
// height of 132 leaves 116, so aspect 2 gives 232 by 116. If only 200 is free across, the width
// rules instead and the box becomes 200 by 100. The constructor swaps an aspect of zero or less
// for 1, as this divides by it.
QRectF BannerSlotPicture::frame() const {
    const QRectF inside = QRectF(rect()).adjusted(8, 8, -8, -8);
    QSizeF size(inside.height() * _aspect, inside.height());
    if (size.width() > inside.width())
        size = QSizeF(inside.width(), inside.width() / _aspect);
    return QRectF(inside.center().x() - size.width() / 2, inside.center().y() - size.height() / 2, size.width(),
                  size.height());
}

void BannerSlotPicture::paintEvent(QPaintEvent*) {
    const TabroTheme& th = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath area;
    area.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(area, th.neutrals.background);
    const QRectF box = frame();
    QPainterPath framePath;
    framePath.addRoundedRect(box, 8, 8);
    if (_address) {
        // An address without a usable image, whether still loading or failed, gets a filled frame,
        // so it can be told from an empty slot with its outline and icon.
        if (!_image || _image->isNull()) {
            p.fillPath(framePath, th.neutrals.border);
            return;
        }
        // The image covers the frame and what sticks out is clipped. A 1000 by 500 image in a 116
        // by 116 frame is scaled to 232 by 116 and loses 58 at either side.
        const QSizeF scaled = QSizeF(_image->size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        p.setClipPath(framePath);
        p.drawImage(QRectF(box.center().x() - scaled.width() / 2, box.center().y() - scaled.height() / 2,
                           scaled.width(), scaled.height()),
                    *_image);
        return;
    }
    p.setPen(QPen(th.neutrals.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(framePath);
    // Half the frame's height caps the icon, so it still fits when a wide aspect makes the frame
    // low.
    const double icon = std::min(28.0, box.height() / 2);
    TabroIcon::named(u"image").paint(p, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                                     th.neutrals.muted);
}

BannerPictureTile::BannerPictureTile(BannerPictureTileParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    const QString& slot = _params.slot;
    setObjectName(u"bannerPicture-"_s + slot);
    const SitesTexts& t = Strings::of(this).sites();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    _title = tabroMakeLabel(this, _params.title);
    head->addWidget(_title, 1);
    const QString moreKey = u"bannerHintMore-"_s + slot;
    // A tap shows the hint, as a touch screen would; hovering shows it too.
    auto* more = new TabroRoundButton(
        TabroIcon::named(u"info_outline").toIcon(), _params.hint,
        [this, moreKey] {
            // The button is looked up by its name at the tap, and the hint is read from the
            // parameters then, so a text changed through setTexts is the one shown.
            if (auto* icon = findChild<QWidget*>(moreKey))
                QToolTip::showText(icon->mapToGlobal(QPoint(0, icon->height())), _params.hint, icon);
        },
        false, this);
    more->setObjectName(moreKey);
    more->setAccessibleName(_params.hint);
    head->addWidget(more, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addSpacing(2);
    _short = tabroMakeLabel(this, _params.shortLine);
    _short->setObjectName(u"bannerHint-"_s + slot);
    column->addWidget(_short);
    column->addSpacing(10);
    auto* picture = new BannerSlotPicture(_params.aspect, _params.address, this);
    picture->setObjectName(u"bannerSlotPicture-"_s + slot);
    column->addWidget(picture);
    column->addSpacing(10);
    _file = tabroMakeLabel(this, _params.fileLine.value_or(t.noPicture()));
    _file->setObjectName(u"bannerFile-"_s + slot);
    column->addWidget(_file);
    // A read-only tile has no buttons at all; the setters therefore test both button pointers
    // before using them.
    if (!_params.readOnly) {
        column->addStretch(1);
        column->addSpacing(10);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        _upload = new TabroButton({.label = _params.fileLine ? t.replacePicture() : t.upload(),
                                   .action = _params.onUpload,
                                   .glyph = TabroIcon::named(u"upload"),
                                   .kind = TabroButtonKind::secondary,
                                   .compact = true,
                                   .key = u"bannerUpload-"_s + slot},
                                  this);
        buttons->addWidget(_upload);
        // A tile marked removable gets its button even while there is no action, so that
        // setActions can bring it up later. Without either, the button is missing for the life of
        // the tile.
        if (_params.onRemove || _params.removable) {
            _remove = new TabroButton({.label = t.removePicture(),
                                       .action = _params.onRemove,
                                       .kind = TabroButtonKind::text,
                                       .compact = true,
                                       .key = u"bannerRemove-"_s + slot},
                                      this);
            buttons->addWidget(_remove);
            _remove->setVisible(bool(_params.onRemove));
        }
        buttons->addStretch(1);
        column->addLayout(buttons);
    }
    // The labels were made without size or ink; this gives them both.
    restyle();
}

void BannerPictureTile::paintEvent(QPaintEvent*) {
    const TabroTheme& th = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(th.neutrals.border, 1));
    p.setBrush(th.neutrals.surface);
    // Half a pixel inwards puts the one-pixel border wholly inside the widget, where it is not cut
    // off.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

void BannerPictureTile::setTexts(const QString& title, const QString& shortLine, const QString& hint,
                                 const std::optional<QString>& fileLine) {
    // The parameters are stored before retranslate runs, because it takes the file line, and the
    // choice between upload and replace, from them.
    _params.title = title;
    _params.shortLine = shortLine;
    _params.hint = hint;
    _params.fileLine = fileLine;
    _title->setText(title);
    _short->setText(shortLine);
    if (auto* more = findChild<QWidget*>(u"bannerHintMore-"_s + _params.slot)) {
        more->setToolTip(hint);
        more->setAccessibleName(hint);
    }
    retranslate();
    // A picture come or gone changes the file line's ink as well as its words.
    _inkFile(theme());
}

// Replaces both actions without rebuilding the tile. An empty remove action hides its button, and
// a later one shows it again.
void BannerPictureTile::setActions(std::function<void()> onUpload, std::function<void()> onRemove) {
    _params.onUpload = std::move(onUpload);
    _params.onRemove = std::move(onRemove);
    if (_upload)
        _upload->setAction(_params.onUpload);
    if (_remove) {
        _remove->setAction(_params.onRemove);
        _remove->setVisible(bool(_params.onRemove));
    }
}

void BannerPictureTile::retranslate() {
    const SitesTexts& t = Strings::of(this).sites();
    _file->setText(_params.fileLine.value_or(t.noPicture()));
    if (_upload)
        _upload->setLabel(_params.fileLine ? t.replacePicture() : t.upload());
    if (_remove)
        _remove->setLabel(t.removePicture());
}

void BannerPictureTile::restyle() {
    const TabroTheme& th = theme();
    tabroStyleLabel(_title, 15, 600, th.neutrals.text);
    tabroStyleLabel(_short, 13, 400, th.neutrals.muted);
    _inkFile(th);
    TabroControl::restyle();
}

void BannerPictureTile::_inkFile(const TabroTheme& th) {
    // A real file line is in the text ink, while the words for no picture are muted; whether the
    // line is set decides it, not its wording.
    tabroStyleLabel(_file, 13, 400, _params.fileLine ? th.neutrals.text : th.neutrals.muted);
}

BannerPictureGrid::BannerPictureGrid(std::vector<Group> groups, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bool first = true;
    for (auto& [title, tiles] : groups) {
        if (!first)
            column->addSpacing(18);
        first = false;
        QLabel* caption = tabroMakeLabel(this, title);
        _titles.push_back(caption);
        column->addWidget(caption);
        column->addSpacing(8);
        // Starts as a column, the narrow arrangement; resizeEvent turns it. The layout has no
        // parent yet, so the tiles become children of the grid when addLayout takes the row in
        // below.
        auto* row = new QBoxLayout(QBoxLayout::TopToBottom);
        row->setSpacing(12);
        for (BannerPictureTile* tile : tiles)
            row->addWidget(tile, 1);
        column->addLayout(row);
        _rows.push_back(row);
    }
    // A null event stands for the first styling: it skips the base handler and the event type
    // test, and goes straight to the captions.
    changeEvent(nullptr);
}

void BannerPictureGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid spans its form's column, so a new width class of the page comes with a resize.
    const bool inRows = AppScreen::widthClassFor(this) != WidthClass::narrow;
    // Most resizes keep the width class, and stopping here spares the rows a needless new layout.
    if (inRows == _inRows)
        return;
    _inRows = inRows;
    for (QBoxLayout* row : _rows)
        row->setDirection(inRows ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void BannerPictureGrid::setTitles(const QStringList& titles) {
    // Titles are matched to groups by position and stop at the shorter list, so a caption without
    // a new title keeps its old one.
    for (size_t i = 0; i < _titles.size() && i < size_t(titles.size()); ++i)
        _titles[i]->setText(titles[qsizetype(i)]);
}

void BannerPictureGrid::changeEvent(QEvent* event) {
    if (event)
        QWidget::changeEvent(event);
    // The caption ink comes from the theme, so it is taken again on a palette or style change and
    // other events end here.
    if (event && event->type() != QEvent::PaletteChange && event->type() != QEvent::StyleChange)
        return;
    const QColor muted = TabroTheme::of(this).neutrals.muted;
    for (QLabel* caption : _titles)
        tabroStyleLabel(caption, 14, 500, muted);
}

// ---- check tiles

void BannerCheckTile::setTitle(const QString& title) {
    _params.title = title;
    _title->setText(title);
    setAccessibleName(title);
}

BannerCheckTile::BannerCheckTile(BannerCheckTileParams params, QWidget* parent)
    : TabroPressable(parent, 12, Node::button), _params(std::move(params)) {
    setMinimumHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(12);
    // Leaves room for the 20 wide box, which is no widget but is drawn by paintSurface.
    row->addSpacing(20);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    _title = inkedLabel(this, _params.title, 16, _params.emphasis ? 600 : 500, LabelInk::text);
    texts->addWidget(_title);
    if (_params.subtitle) {
        _subtitle = inkedLabel(this, *_params.subtitle, 14, 400, LabelInk::muted);
        texts->addWidget(_subtitle);
    }
    row->addLayout(texts, 1);
    setAccessibleName(_params.title);
    // Has to follow the making of the row, as setValue changes the margins of the tile's layout.
    setValue(_params.value);
    setOnTap(_params.onTap);
}

// Three states in one optional: true is checked, false is unchecked, and none is mixed, as when a
// tile stands for several things of which some are picked.
void BannerCheckTile::setValue(std::optional<bool> value) {
    _params.value = value;
    // Thicker border, smaller margin: the content stays where it was.
    const int side = value.value_or(false) ? 13 : 14;
    layout()->setContentsMargins(side, 10, side, 10);
    // An invalid QVariant removes a dynamic property, so a tile carries either "toggled" or
    // "mixed", not both at once.
    setProperty("toggled", value ? QVariant(*value) : QVariant());
    setProperty("mixed", value ? QVariant() : QVariant(true));
    update();
}

void BannerCheckTile::paintSurface(QPainter& p) {
    const TabroTheme& th = theme();
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = _params.value.value_or(false);
    const double border = on ? 2 : 1;
    p.setPen(QPen(on ? th.neutrals.text : th.neutrals.fieldBorder, border));
    p.setBrush(th.neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 12, 12);
    // Placed by the layout's own left margin and centred in the height: a tile 52 high has its box
    // from 16 to 36.
    const QRectF box(layout()->contentsMargins().left(), (height() - 20) / 2.0, 20, 20);
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    // Checked and mixed both get the filled box and differ in the icon, a check or a dash. Mixed
    // counts as not on, so its outer border stays thin.
    if (!_params.value || on) {
        p.setPen(QPen(th.neutrals.text, 2));
        p.setBrush(th.neutrals.text);
        p.drawRoundedRect(inner, 5, 5);
        (on ? TabroIcon::named(u"check") : TabroIcon::named(u"remove"))
            .paint(p, QRectF(box.center().x() - 7, box.center().y() - 7, 14, 14), th.neutrals.surface);
    } else {
        p.setPen(QPen(th.neutrals.muted, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(inner, 5, 5);
    }
}

// ---- text fields

BannerInputDecoration bannerInput(const QWidget* context, const QString& label, std::optional<QString> helper,
                                  bool multiline) {
    const TabroNeutrals& n = TabroTheme::of(context).neutrals;
    return {.label = label,
            .labelStyle = {.size = 15, .weight = 400, .color = n.muted},
            .floatingLabelStyle = {.size = 18, .weight = 500, .color = n.muted},
            .helper = std::move(helper),
            .helperStyle = {.size = 13, .weight = 400, .color = n.muted, .lineHeight = 1.3},
            .alignLabelWithHint = multiline};
}

std::optional<BannerCounter> bannerCounter(const QWidget* context, int currentLength, bool,
                                           std::optional<int> maxLength) {
    // Without a limit there is no counter. The focus argument is unnamed and has no effect. For
    // 1234 of 5000 the shown text is "1 234/5 000", while the spoken one comes from the language's
    // own strings.
    if (!maxLength)
        return std::nullopt;
    return BannerCounter{
        .shown = bannerform::groupDigits(currentLength) + u'/' + bannerform::groupDigits(*maxLength),
        .spoken = Strings::of(context).sites().counter(currentLength, *maxLength),
        .style = {.size = 13, .weight = 400, .color = TabroTheme::of(context).neutrals.muted, .lineHeight = 1.3}};
}

QLabel* bannerCounterLabel(const QWidget* context, int currentLength, bool isFocused, std::optional<int> maxLength,
                           QWidget* parent) {
    const std::optional<BannerCounter> counter = bannerCounter(context, currentLength, isFocused, maxLength);
    if (!counter)
        return nullptr;
    QLabel* label = tabroMakeLabel(parent, counter->shown);
    label->setObjectName(u"counter"_s);
    tabroStyleLabel(label, counter->style.size, counter->style.weight, counter->style.color);
    tabroSetLineHeight(label, counter->style.lineHeight);
    label->setAccessibleName(counter->spoken);
    return label;
}

// The edit must already have its object name, since the counter's is made from it. The label
// function has to be callable, as it is run at once; the helper may be empty. The context is kept
// as a plain pointer for later recounts and must outlive the field.
QWidget* bannerCountedField(QWidget* context, QWidget* edit, std::function<QString()> label,
                            std::function<std::optional<QString>()> helper, int most, int width) {
    auto* holder = new QWidget;
    auto* box = new QVBoxLayout(holder);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    QLabel* head = tabroMakeLabel(holder, QString());
    box->addWidget(head);
    box->addWidget(edit);
    auto* under = new QHBoxLayout;
    QLabel* help = tabroMakeLabel(holder, QString());
    under->addWidget(help, 1);
    QLabel* counter = bannerCounterLabel(context, 0, false, most, holder);
    // Replaces the general name "counter", so that several counted fields on a page can be told
    // apart. The label is not null here, because a limit is passed.
    counter->setObjectName(edit->objectName() + u"Counter"_s);
    under->addWidget(counter, 0, Qt::AlignTop);
    box->addLayout(under);
    auto* line = qobject_cast<QLineEdit*>(edit);
    auto* text = qobject_cast<QPlainTextEdit*>(edit);
    const auto recount = [context, counter, most, line, text] {
        // Counts UTF-16 units, as QString does, so a character outside the basic plane, such as
        // most emoji, counts as two. An edit of some other type counts as 0 and is not watched.
        const int length = int(line ? line->text().size() : text ? text->toPlainText().size() : 0);
        if (const auto shown = bannerCounter(context, length, false, most)) {
            counter->setText(shown->shown);
            counter->setAccessibleName(shown->spoken);
        }
    };
    // Label and helper are functions and not strings, so each run fetches them in the current
    // language. The recount belongs here as well, because the spoken counter is worded too.
    const auto retext = [context, head, help, label = std::move(label), helper = std::move(helper), recount] {
        const BannerInputDecoration look = bannerInput(context, label(), helper ? helper() : std::nullopt);
        head->setText(look.label);
        tabroStyleLabel(head, 13, 500, look.labelStyle.color);
        help->setText(look.helper.value_or(QString()));
        tabroStyleLabel(help, look.helperStyle.size, look.helperStyle.weight, look.helperStyle.color);
        recount();
    };
    retext();
    // The counter is the connection's context object, so the connection ends when the label is
    // destroyed.
    if (line)
        QObject::connect(line, &QLineEdit::textChanged, counter, recount);
    if (text)
        QObject::connect(text, &QPlainTextEdit::textChanged, counter, recount);
    retextOnLanguage(holder, retext);
    return new BannerField(holder, width);
}

namespace {

QWidget* footerOf(const std::vector<TabroButtonParams>& buttons) {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first and pushes the buttons to the trailing edge, in the order given.
    row->addStretch(1);
    for (const TabroButtonParams& params : buttons)
        row->addWidget(new TabroButton(params));
    return footer;
}

} // namespace

// The route's result is the answer: false from the cancel button and true from the other, so
// whoever opened the dialog can act on true alone.
QWidget* bannerConfirmFooter(TabroRoute* route, const QString& keyPrefix, const QString& label, bool danger) {
    return footerOf({{.label = TabroStrings::of(route).cancel(),
                      .action = [route] { route->pop(false); },
                      .kind = TabroButtonKind::text,
                      .key = keyPrefix + u"Cancel"_s},
                     {.label = label,
                      .action = [route] { route->pop(true); },
                      .kind = danger ? TabroButtonKind::danger : TabroButtonKind::main,
                      .key = keyPrefix + u"Ok"_s}});
}

QWidget* bannerCloseFooter(TabroRoute* route, const QString& key) {
    // Closing is no answer, so the route gets an empty value rather than true or false.
    return footerOf({{.label = TabroStrings::of(route).close(),
                      .action = [route] { route->pop(QVariant()); },
                      .kind = TabroButtonKind::text,
                      .key = key}});
}

#include "moc_banner_form_parts.cpp"
