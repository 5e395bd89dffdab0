/*
 * Edits one banner: its link, pictures, places, period and captions, and saves, publishes or
 * withdraws it. The choices load first; until then _build() shows a loading scaffold, and
 * afterwards _draw() rebuilds the sections from _form and _banner. The captions are the exception:
 * their fields live as long as the screen, so form() reads them from there. User questions run as
 * flows under one key and server changes under another, whose activity is what busy() reports. An
 * answer from the server replaces _banner and triggers a new draw. The preview dialog at the end
 * works on its own copies.
 */
#include "ui/banners/banner_editor_screen.h"

#include "i18n/sites/sites_texts.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banner_labels.h"
#include "ui/banners/info_pages_screen.h"
#include "ui/banners/banners_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/photo_checks.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QBoxLayout>
#include <QPen>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys of the screen's flows. Questions to the user run under kAsk and writes under kChange, so an
// open dialog or file picker does not make the screen busy, while a running write does.
const QString kChoices = u"choices"_s;
const QString kChange = u"change"_s;
const QString kAsk = u"ask"_s;
const QString kOpen = u"open"_s;
// Caps the typed length of both caption fields, and is also handed to their counters.
constexpr int kCaptionMost = 200;
// Turns a byte limit into the whole mebibytes named in a message: 5242880 becomes 5. The division
// drops any remainder.
constexpr qint64 kMebibyte = 1048576;

const SitesTexts& sitesOf(const QWidget* w) {
    return Strings::of(w).sites();
}

// bannerDay() takes the day as ISO text, so the date is formatted for it here.
QString dayText(const QDate& day) {
    return bannerDay(day.toString(u"yyyy-MM-dd"_s));
}

// A stored day by its first ten characters: the day the user chose, whatever zone follows it.
std::optional<QDate> storedDay(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    // Text that is no date gives no value, as a missing one does; _fill() then leaves the form's
    // day as it was.
    const QDate day = QDate::fromString(text->left(10), u"yyyy-MM-dd"_s);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

// Out of sight and out of the page's children at once; deleted later, as the tap that led here
// may still be running inside it.
void dropWidget(QWidget* w) {
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

// Empties the box from the front. The widget passed as keep loses only its place in the layout: it
// keeps its parent and its state, and can be added again. Widgets lying directly in the box are
// dropped.
void clearBox(QBoxLayout* box, const QWidget* keep) {
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* w = item->widget(); w && w != keep)
            dropWidget(w);
        else if (QLayout* inner = item->layout())
            delete inner;
        delete item;
    }
}

// Shown now, not at the layout's queued show: the page reads the same at once after a change.
void showAll(QBoxLayout* box) {
    // Under a hidden parent nothing is needed, because the children appear together with it.
    if (!box->parentWidget() || !box->parentWidget()->isVisible())
        return;
    for (int i = 0; i < box->count(); ++i)
        if (QWidget* w = box->itemAt(i)->widget())
            w->show();
}

// The phone and the app drawn as a device round the picture.
class DeviceFrame : public TabroControl {
public:
    explicit DeviceFrame(QWidget* child, QWidget* parent = nullptr) : TabroControl(parent) {
        auto* box = new QVBoxLayout(this);
        // Leaves a 12 pixel rim round the child, in which the painted device shows.
        box->setContentsMargins(12, 12, 12, 12);
        box->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& th = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset puts the centre of the one-pixel border on pixel centres, so the
        // line is sharp and is not cut off at the widget's edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 32, 32);
        p.fillPath(shape, th.neutrals.background);
        p.setPen(QPen(th.neutrals.border, 1));
        p.drawPath(shape);
    }
};

// Tiles in rows of 3 from 640 wide, of 2 from 400, else one under another; 10 apart.
class ChoiceGrid : public QWidget {
public:
    ChoiceGrid(std::vector<QWidget*> tiles, QWidget* parent) : QWidget(parent), _tiles(std::move(tiles)) {
        _grid = new QGridLayout(this);
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setSpacing(10);
        // The grid becomes the parent of the tiles, so they are deleted along with it.
        for (QWidget* tile : _tiles)
            tile->setParent(this);
        // Laid out for three columns until the first resize tells the real width.
        _place(3);
    }
    static int columnsAt(int width) { return width >= 640 ? 3 : width >= 400 ? 2 : 1; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The tiles are placed again only when the number of columns changes, not on each pixel of
        // a resize.
        if (const int columns = columnsAt(event->size().width()); columns != _columns)
            _place(columns);
    }

private:
    // Fills the grid row by row. The tile at index 4 stands in row 1, column 1 with three columns,
    // and in row 2, column 0 with two.
    void _place(int columns) {
        _columns = columns;
        for (QWidget* tile : _tiles)
            _grid->removeWidget(tile);
        // A QGridLayout does not forget columns it once had. Without this reset, the third column
        // would keep its stretch and take a share of the width after a change to two.
        for (int i = 0; i < _grid->columnCount(); ++i)
            _grid->setColumnStretch(i, 0);
        for (size_t i = 0; i < _tiles.size(); ++i)
            _grid->addWidget(_tiles[i], int(i) / columns, int(i) % columns);
        for (int i = 0; i < columns; ++i)
            _grid->setColumnStretch(i, 1);
    }
    std::vector<QWidget*> _tiles;
    QGridLayout* _grid;
    int _columns = 0;
};

// A city's check: all its branches picked, none, or some (none as the value).
std::optional<bool> cityPicked(const BannerCity& city, const std::set<QString>& picked) {
    qsizetype count = 0;
    for (const BannerBranch& b : city.restaurants)
        count += picked.contains(b.id) ? 1 : 0;
    // The test for count > 0 matters for a city without branches: 0 equals its size, yet it must
    // read as unpicked.
    if (count > 0 && count == city.restaurants.size())
        return true;
    if (count > 0)
        return std::nullopt;
    return false;
}

} // namespace

// The four picture places, in the order in which their tiles are drawn. The slot is the name used
// to upload and remove, while kind and language find the picture in a banner's record. The list is
// built once, and callers share it.
const std::vector<BannerSlot>& bannerSlots() {
    static const std::vector<BannerSlot> slots{
        {.slot = u"desktop"_s, .kind = u"DESKTOP"_s, .lang = u"ru"_s},
        {.slot = u"mobile"_s, .kind = u"MOBILE"_s, .lang = u"ru"_s},
        {.slot = u"desktop-kk"_s, .kind = u"DESKTOP"_s, .lang = u"kk"_s},
        {.slot = u"mobile-kk"_s, .kind = u"MOBILE"_s, .lang = u"kk"_s},
    };
    return slots;
}

// Judged from the name and the bytes, so file.bytes must be filled first. No value means the type
// is not accepted, and readPickedPicture() refuses such a file.
std::optional<QString> bannerContentType(const BannerPickedFile& file) {
    return uploadType(file.name, file.bytes, photoTypes());
}

// The result is the reason for a refusal; no value means the picture is accepted. For a file with
// a path, file.bytes is filled here, so the caller goes on with the same object afterwards.
std::optional<QString> readPickedPicture(const QWidget* context, BannerPickedFile& file, qint64 most) {
    const SitesTexts& t = sitesOf(context);
    // A file on disk is judged by the size noted when it was picked, so one that is too big is
    // refused before any of it is read into memory.
    const qint64 size = file.path.isEmpty() ? file.bytes.size() : file.size;
    if (size > most)
        return t.fileTooBig(size, int(most / kMebibyte));
    if (!file.path.isEmpty()) {
        QFile disk(file.path);
        if (!disk.open(QIODevice::ReadOnly))
            return disk.errorString();
        // The file may have grown since it was picked: never more than one byte past the limit.
        file.bytes = disk.read(most + 1);
        if (file.bytes.size() > most)
            return t.fileTooBig(file.bytes.size(), int(most / kMebibyte));
    }
    // Refused before anything is sent: the server is told what the bytes are, never the name.
    if (!bannerContentType(file))
        return Strings::of(context).menu().notAPhoto();
    return std::nullopt;
}

// Pairs of id and label for the targets of one link kind. NONE and any unknown kind give an empty
// list.
std::vector<std::pair<QString, QString>> bannerLinkChoices(const BannerChoices& choices, const QString& kind) {
    std::vector<std::pair<QString, QString>> out;
    if (kind == u"PROMOTION"_s) {
        for (const BannerChoice& c : choices.promotions)
            out.emplace_back(c.id, c.name);
    } else if (kind == u"CATEGORY"_s) {
        for (const BannerChoice& c : choices.categories)
            out.emplace_back(c.id, c.name);
    } else if (kind == u"PRODUCT"_s) {
        // Products carry their category in the label, which tells apart two of the same name. If
        // the category is not in the list, the label ends after the separator.
        for (const BannerChoice& c : choices.products) {
            QString category;
            for (const BannerChoice& cat : choices.categories)
                if (cat.id == c.categoryId) {
                    category = cat.name;
                    break;
                }
            out.emplace_back(c.id, c.name + u" · "_s + category);
        }
    } else if (kind == u"PAGE"_s) {
        for (const BannerChoice& c : choices.pages)
            out.emplace_back(c.id, c.name);
    }
    return out;
}

// Pairs of target code and label: NETWORK, CITY: followed by the city's id, or PICK. A user with
// the whole network gets no city entries. With a single city the label leaves out the city's name.
// PICK is offered in both cases and comes last.
std::vector<std::pair<QString, QString>> bannerPlaceOptions(const BannerChoices& choices, const SitesTexts& t) {
    std::vector<std::pair<QString, QString>> out;
    if (choices.network) {
        out.emplace_back(u"NETWORK"_s, t.wholeNetwork());
    } else {
        for (const BannerCity& city : choices.cities)
            out.emplace_back(u"CITY:"_s + city.id,
                             choices.cities.size() == 1 ? t.allBranchesPlacement() : t.allBranchesOf(city.name));
    }
    out.emplace_back(u"PICK"_s, t.pickBranches());
    return out;
}

// Describes a target in words, one line per place. Picked branches are listed in the order of the
// choices, not in that of the set, and an id missing from the choices adds no line.
QStringList bannerPlacesText(const BannerChoices& choices, const QString& target, const std::set<QString>& picked,
                             const SitesTexts& t) {
    if (target == u"NETWORK"_s)
        return {t.wholeNetwork()};
    if (target.startsWith(u"CITY:"_s)) {
        // Skips the five characters of "CITY:", so "CITY:abc" gives "abc". A city that is not
        // among the choices is named by the fallback word.
        const QString id = target.mid(5);
        QString name = t.cityFallback();
        for (const BannerCity& city : choices.cities)
            if (city.id == id) {
                name = city.name;
                break;
            }
        return {t.cityAll(name)};
    }
    QStringList lines;
    for (const BannerCity& city : choices.cities)
        for (const BannerBranch& branch : city.restaurants)
            if (picked.contains(branch.id))
                lines << city.name + u" · "_s + branch.name;
    return lines;
}

// ---- the page

BannerEditorScreen::BannerEditorScreen(BusinessController& c, std::optional<Banner> banner,
                                       std::optional<QString> promotionId, QWidget* parent)
    : BannerFormEditor(c, parent), _promotionId(std::move(promotionId)), _today(QDate::currentDate()) {
    setObjectName(u"bannerEditorScreen"_s);
    // A new banner runs for fourteen days, with today and the last day both counted. _fill()
    // replaces these days when a record is given.
    _form.first = _today;
    _form.last = _today.addDays(13);
    // Opened from a promotion, the form starts out linked to it. The id is also kept for
    // _setLinkKind(), which restores it when the user comes back to that kind.
    if (_promotionId) {
        _form.linkKind = u"PROMOTION"_s;
        _form.linkId = _promotionId;
    }
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    auto* back = new TabroRoundButton(TabroRoundButton::Glyph::back, Strings::of(this).common().back(),
                                      [this] { close(); });
    back->setObjectName(u"bannerBack"_s);
    _bar = new TitledBar(sitesOf(this).bannerTitle(), {}, back, u"bannerEditorTitle"_s, this);
    boundTexts(this).bind(_bar, [bar = _bar](const Strings& s) { bar->title()->setText(s.sites().bannerTitle()); });
    _root->addWidget(_bar);
    // Must come before _fill(), which writes into the two caption fields made here.
    _captions = _captionPart();
    if (banner)
        _fill(*banner);
    // Held as a replaceable member, so upload() does not depend on the real file dialog.
    pickBannerPicture = [c = &c](QWidget* context) {
        return pickBannerFile(context, &c->fileDialogs(), sitesOf(context).upload());
    };
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    // With no choices yet, this puts up only the loading scaffold; reloadChoices() calls _build()
    // again once they have come.
    _build();
    reloadChoices();
}

BannerEditorScreen::~BannerEditorScreen() = default;

// The way to read the whole form: the captions exist only in their line edits, and _form does not
// follow the typing.
BannerForm BannerEditorScreen::form() const {
    BannerForm f = _form;
    f.altRu = _altRu->text();
    f.altKk = _altKk->text();
    return f;
}

bool BannerEditorScreen::busy() const {
    // Only writes count as busy; a load of the choices, an open question or the info pages do not.
    return calls().busy(kChange);
}

bool BannerEditorScreen::published() const {
    return _banner && _banner->status == u"PUBLISHED"_s;
}

bool BannerEditorScreen::readOnly() const {
    // A banner that is not saved yet is editable. For a saved one the record's canEdit decides.
    return _banner && !_banner->canEdit;
}

// Gives the first problem found, or no value when the form may be sent. publish() runs it always,
// and upload() before it creates a banner.
std::optional<QString> BannerEditorScreen::check() const {
    const SitesTexts& t = sitesOf(this);
    const BannerForm f = form();
    if (f.linkKind != u"NONE"_s && !f.linkId)
        return t.linkMissing(f.linkKind);
    if (f.target == u"PICK"_s && f.picked.empty())
        return t.branchRequired();
    // The same day for both is allowed and makes a banner of one day.
    if (f.last < f.first)
        return t.lastBeforeFirst();
    if (f.altRu.trimmed().size() < 3)
        return t.altMissing();
    // The second caption is optional: empty passes, one or two characters are refused, three or
    // more pass. Blanks round the text do not count, so " ab " is refused as well.
    if (const qsizetype kk = f.altKk.trimmed().size(); kk == 1 || kk == 2)
        return t.altKkShort();
    return std::nullopt;
}

// Looks in the current choices first and then in the saved record, whose name is used only while
// the form still has the record's link. No value means the name is unknown, and the callers supply
// their own words.
std::optional<QString> BannerEditorScreen::linkName() const {
    if (_form.linkId && _choices)
        for (const auto& [id, label] : bannerLinkChoices(*_choices, _form.linkKind))
            if (id == *_form.linkId)
                return label;
    // The record's link as the page reads it: an older record names its promotion only.
    if (_banner && (_banner->linkId ? _banner->linkId : _banner->promotionId) == _form.linkId)
        return _banner->linkName;
    return std::nullopt;
}

// Makes the given record the screen's banner and takes the form over from it, captions included.
// The constructor uses it, as do the flows that get a changed record back, so that form and record
// agree afterwards.
void BannerEditorScreen::_fill(const Banner& banner) {
    _banner = banner;
    // A record without a kind is read as a promotion link, matching the fallback to promotionId on
    // the next line.
    _form.linkKind = banner.linkKind.value_or(u"PROMOTION"_s);
    _form.linkId = banner.linkId ? banner.linkId : banner.promotionId;
    if (const auto from = storedDay(banner.showFrom))
        _form.first = *from;
    if (const auto to = storedDay(banner.showTo))
        _form.last = *to;
    _altRu->setText(banner.altRu);
    _altKk->setText(banner.altKk.value_or(QString()));
    // Cleared for each target, so branches picked earlier do not linger under a banner for a city
    // or the whole network.
    _form.picked.clear();
    if (banner.target == u"NETWORK"_s) {
        _form.target = u"NETWORK"_s;
    } else if (banner.target == u"CITY"_s) {
        _form.target = u"CITY:"_s + banner.cityId;
    } else {
        _form.target = u"PICK"_s;
        _form.picked = std::set<QString>(banner.restaurantIds.begin(), banner.restaurantIds.end());
    }
}

// Loads what may be linked and where the banner may be shown. Called when the screen opens and
// again after the info pages close. Without an answer the former choices stay as they are.
void BannerEditorScreen::reloadChoices() {
    BusinessController* c = &controller();
    calls().run(kChoices, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto choicesCall = guard(this, [c] { return BannersApi(*c).bannerChoices(); });
        const std::optional<BannerChoices> choices = co_await ticket.step(choicesCall);
        if (!choices)
            co_return;
        _choices = *choices;
        // Only an unsaved banner gets a default target, the widest one its user has: the network,
        // else the only city, else single branches. A saved banner keeps the target from its
        // record.
        if (!_banner) {
            if (_choices->network)
                _form.target = u"NETWORK"_s;
            else if (_choices->cities.size() == 1)
                _form.target = u"CITY:"_s + _choices->cities.first().id;
            else
                _form.target = u"PICK"_s;
        }
        _build();
        // Sent after the build, so that a listener finds the sections in place.
        Q_EMIT choicesLoaded();
    });
}

// Creates or updates the banner from the form and takes over the answer. Returns false when
// nothing was saved, and callers must then stop. It starts no flow of its own but runs on the
// caller's ticket, so it counts as part of that caller's change. quiet leaves the message to a
// caller that shows its own at the end.
QCoro::Task<bool> BannerEditorScreen::_save(const TabroCallTicket& ticket, bool quiet) {
    // Saved only with the right to manage banners; a caller without it sends nothing.
    if (!BannersApi::canManageBanners(controller()))
        co_return false;
    BusinessController* c = &controller();
    // The id decides between an update and a create. After the first save _fill() has set _banner,
    // so the next save updates the same record and makes no second one.
    const std::optional<QString> id = _banner ? std::optional(_banner->id) : std::nullopt;
    // Taken once before the wait and copied into the call, so typing in the meantime does not
    // alter what is sent.
    const BannerForm body = form();
    auto saveCall = guard(this, [c, id, body] {
        return id ? BannersApi(*c).updateBanner(*id, body) : BannersApi(*c).createBanner(body);
    });
    const std::optional<Banner> saved = co_await ticket.step(saveCall);
    if (!saved)
        co_return false;
    _fill(*saved);
    // Remembered until close(), which hands it to whoever opened the screen.
    _changed = true;
    if (!quiet)
        showInfo(this, published() ? sitesOf(this).savedLive() : sitesOf(this).draftSaved());
    _draw();
    co_return true;
}

// Opens the dialog that sums up the banner before it is published or withdrawn. The words are
// worked out when it opens and copied into the builder. Closing the frame answers false, and the
// footer gets the label and the danger look of the action asked about.
TabroRoute* BannerEditorScreen::_confirm(const QString& title, const QString& label, bool danger) {
    const SitesTexts& t = sitesOf(this);
    const auto picture = [this, &t](const QString& kind, const QString& lang) {
        return _banner && bannerPicture(*_banner, kind, lang) ? t.uploaded() : t.noneWord();
    };
    // A link to nothing is passed with an empty name; a target whose name is unknown also falls
    // back to empty text.
    const QString linkWords =
        t.linkTarget(_form.linkKind, _form.linkKind == u"NONE"_s ? QString() : linkName().value_or(QString()));
    const std::vector<std::pair<QString, QString>> rows{
        {t.onTap(), linkWords},
        {t.whereRow(), bannerPlacesText(_choices.value_or(BannerChoices{}), _form.target, _form.picked, t)
                           .join(u", "_s)},
        {t.whenRow(), t.periodOfBranch(dayText(_form.first), dayText(_form.last))},
        {t.pictures(), t.picturesSummary(picture(u"DESKTOP"_s, u"ru"_s), picture(u"MOBILE"_s, u"ru"_s),
                                         picture(u"DESKTOP"_s, u"kk"_s), picture(u"MOBILE"_s, u"kk"_s))},
        {t.caption(), _altRu->text().trimmed()},
    };
    TabroRoute* route = showTabroDialog(
        this,
        [rows, title, label, danger](TabroRoute* route) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            for (const auto& [name, value] : rows) {
                QLabel* head = tabroMakeLabel(content, name);
                inkLabel(head, 13, 600, LabelInk::muted);
                column->addWidget(head);
                QLabel* text = tabroMakeLabel(content, value);
                inkLabel(text, 15, 500, LabelInk::text);
                column->addWidget(text);
                column->addSpacing(8);
            }
            QWidget* footer = bannerConfirmFooter(route, u"bannerConfirm"_s, label, danger);
            return new TabroDialogFrame({.title = title, .content = content, .footer = footer,
                                         .onClose = [route] { route->pop(false); }});
        },
        560);
    if (route)
        route->setObjectName(u"bannerConfirm"_s);
    return route;
}

// Publishes in two flows. The question runs under kAsk, and only a yes starts the change under
// kChange, which saves the form first and then publishes it. Rights, running changes, pictures and
// fields are checked before the user is asked.
void BannerEditorScreen::publish() {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly())
        return;
    const SitesTexts& t = sitesOf(this);
    // Both Russian pictures are required, so a banner never saved lacks both. The missing ones are
    // gathered first and named in a single message.
    QStringList missing;
    if (!_banner || !bannerPicture(*_banner, u"DESKTOP"_s, u"ru"_s))
        missing << u"«"_s + t.variant(u"desktop"_s) + u"»"_s;
    if (!_banner || !bannerPicture(*_banner, u"MOBILE"_s, u"ru"_s))
        missing << u"«"_s + t.variant(u"mobile"_s) + u"»"_s;
    if (!missing.isEmpty()) {
        refuse(t.uploadPictures(missing.join(u", "_s)));
        return;
    }
    // refuse() tells whether there was a problem to show; a form without one goes on to the
    // question.
    if (refuse(check()))
        return;
    calls().run(kAsk, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = sitesOf(this);
        auto answerCall = TabroRoute::result(_confirm(t.publishQuestion(), t.publish(), false));
        const std::optional<QVariant> answer = co_await ticket.step(answerCall);
        // An ended dialog without an answer and an explicit false are treated alike: nothing is
        // changed.
        if (!answer || !answer->toBool())
            co_return;
        BusinessController* c = &controller();
        // Started from inside the question's flow but under its own key, so busy() turns true only
        // after the user has agreed.
        calls().run(kChange, [this, c](TabroCallTicket& change) -> QCoro::Task<void> {
            const TabroCallTicket& ticket = change;
            // What is published is what the user sees: the form goes first.
            auto saveCall = _save(ticket, true);
            const bool saved = co_await ticket.step(saveCall);
            if (!saved)
                co_return;
            // Read after the save, because a banner that was new got its id there.
            const QString id = _banner->id;
            auto publishCall = guard(this, [c, id] { return BannersApi(*c).publishBanner(id); });
            const std::optional<Banner> done = co_await ticket.step(publishCall);
            if (!done)
                co_return;
            // The form was filled from the saved record a moment ago, so only the record is
            // replaced here. _changed was set by that save.
            _banner = *done;
            showInfo(this, sitesOf(this).bannerLive());
            _draw();
        });
    });
}

// Takes a published banner off the site after a confirmation in the danger look. The form is not
// saved on the way, so edits not yet saved stay in the form and are not sent.
void BannerEditorScreen::withdraw() {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly() || !published())
        return;
    calls().run(kAsk, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = sitesOf(this);
        auto answerCall = TabroRoute::result(_confirm(t.withdrawQuestion(), t.withdraw(), true));
        const std::optional<QVariant> answer = co_await ticket.step(answerCall);
        if (!answer || !answer->toBool())
            co_return;
        BusinessController* c = &controller();
        // Copied out of the record before the change starts, so the call does not read _banner
        // while it runs.
        const QString id = _banner->id;
        calls().run(kChange, [this, c, id](TabroCallTicket& change) -> QCoro::Task<void> {
            const TabroCallTicket& ticket = change;
            auto withdrawCall = guard(this, [c, id] { return BannersApi(*c).withdrawBanner(id); });
            const std::optional<Banner> done = co_await ticket.step(withdrawCall);
            if (!done)
                co_return;
            _banner = *done;
            _changed = true;
            showInfo(this, sitesOf(this).bannerWithdrawnDone());
            _draw();
        });
    });
}

// Picks a file, checks it, and sends it to one slot. The choices must have come, since they hold
// the size limit. Picking runs under kAsk and sending under kChange, so the screen is not busy
// while the file dialog is open.
void BannerEditorScreen::upload(const QString& slot) {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly() || !_choices)
        return;
    calls().run(kAsk, [this, slot](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = guard(this, [this] { return pickBannerPicture(this); });
        const std::optional<std::optional<BannerPickedFile>> picked = co_await ticket.step(pickCall);
        // The outer optional is empty when guard() gave no result, the inner one when no file was
        // picked. Both end the flow without a message from here.
        if (!picked || !*picked)
            co_return;
        BannerPickedFile file = **picked;
        // Reads the file as well as checking it: after this line file.bytes holds the picture that
        // is sent.
        if (refuse(readPickedPicture(this, file, _choices->maxBytes)))
            co_return;
        // The first picture needs the banner: the form must pass before it is made.
        if (!_banner) {
            if (refuse(check()))
                co_return;
        }
        BusinessController* c = &controller();
        calls().run(kChange, [this, c, slot, file](TabroCallTicket& change) -> QCoro::Task<void> {
            const TabroCallTicket& ticket = change;
            // A picture belongs to a banner's id, so a new banner is saved first. That save is
            // quiet, as the message about the picture follows. If it fails, nothing is uploaded.
            if (!_banner) {
                auto saveCall = _save(ticket, true);
                const bool saved = co_await ticket.step(saveCall);
                if (!saved)
                    co_return;
            }
            const QString id = _banner->id;
            // Worked out again from the same bytes that readPickedPicture() accepted, so a value
            // is there.
            const QString type = bannerContentType(file).value_or(QString());
            auto uploadCall =
                guard(this, [c, id, slot, file, type] { return BannersApi(*c).uploadBannerPicture(id, slot, file.bytes, type); });
            const std::optional<Banner> done = co_await ticket.step(uploadCall);
            if (!done)
                co_return;
            _fill(*done);
            _changed = true;
            showInfo(this, sitesOf(this).pictureUploaded(sitesOf(this).variant(slot)));
            _draw();
        });
    });
}

// Removes at once, without a question. The Russian pictures of a published banner get no remove
// action in the tiles; this method itself does not check for that.
void BannerEditorScreen::remove(const QString& slot) {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly() || !_banner)
        return;
    BusinessController* c = &controller();
    const QString id = _banner->id;
    calls().run(kChange, [this, c, id, slot](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto removeCall = guard(this, [c, id, slot] { return BannersApi(*c).removeBannerPicture(id, slot); });
        const std::optional<Banner> done = co_await ticket.step(removeCall);
        if (!done)
            co_return;
        _fill(*done);
        _changed = true;
        _draw();
    });
}

void BannerEditorScreen::pickFirstDay() {
    _pickDay(true);
}

void BannerEditorScreen::pickLastDay() {
    _pickDay(false);
}

// Offers days from 365 before to 730 after the day on which the screen was opened, starting at the
// one now set. Leaving the picker without a day changes nothing.
void BannerEditorScreen::_pickDay(bool first) {
    if (readOnly())
        return;
    const TabroDateParams params{.title = {},
                                 .first = _today.addDays(-365),
                                 .last = _today.addDays(730),
                                 .initial = first ? _form.first : _form.last};
    calls().run(kAsk, [this, first, params](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = showTabroDatePicker(this, params);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        if (first) {
            _form.first = *day;
            // A first day past the last pulls the last along: with a period from the 1st to the
            // 14th, choosing the 20th gives the 20th to the 20th. The other way round nothing is
            // moved, and check() reports a last day that comes too early.
            if (_form.last < *day)
                _form.last = *day;
        } else {
            _form.last = *day;
        }
        _draw();
    });
}

// Shows the pictures of the saved record together with the captions as typed now, saved or not.
// Without a record there is nothing to show.
void BannerEditorScreen::openPreview() {
    if (_banner)
        showBannerPreview(this, *_banner, _altRu->text().trimmed(), _altKk->text().trimmed());
}

void BannerEditorScreen::openInfoPages() {
    calls().run(kOpen, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pageCall = openFullPage(this, u"infoPages"_s, [c](QWidget* holder) -> QWidget* {
            return new InfoPagesScreen(*c, holder);
        });
        // Waits until the page is closed, so the reload that follows sees what was done there.
        co_await ticket.step(pageCall);
        // A page published meanwhile is offered in the list.
        reloadChoices();
    });
}

void BannerEditorScreen::close() {
    // The answer to the opener is whether anything was saved, uploaded, removed, published or
    // withdrawn here, which tells it if its own list is out of date.
    closeWindowOf(this, QVariant(_changed));
}

// ---- building

void BannerEditorScreen::_build() {
    const bool loading = !_choices;
    // No value stands for loading, otherwise it is whether the page is read-only. Kept in
    // _builtReadOnly, it is compared on the next call to see if the frame still fits.
    const std::optional<bool> shape = loading ? std::nullopt : std::optional(readOnly());
    if (_scaffold && shape == _builtReadOnly && !loading) {
        _draw();
        return;
    }
    if (_scaffold && loading)
        return;
    // The captions live on across builds: typed text and focus stay.
    _captions->setParent(this);
    _captions->hide();
    delete _scaffold;
    _builtReadOnly = shape;
    // These buttons belonged to the scaffold just deleted. _applyActions() takes a null _preview
    // as having no actions to set.
    _preview = _save_ = _main = nullptr;
    _body = new QWidget;
    _bodyBox = new QVBoxLayout(_body);
    _bodyBox->setContentsMargins(0, 0, 0, 0);
    _bodyBox->setSpacing(0);
    std::vector<QWidget*> actions;
    if (!loading) {
        _preview = new TabroButton({.label = QString(), .kind = TabroButtonKind::secondary, .key = u"bannerPreview"_s});
        actions.push_back(_preview);
        // A read-only banner can be previewed but gets neither a save nor a publish button.
        if (!readOnly()) {
            _save_ = new TabroButton({.label = QString(), .kind = TabroButtonKind::secondary, .key = u"bannerSave"_s});
            _main = new TabroButton({.label = QString(), .key = u"bannerPublish"_s});
            actions.push_back(_save_);
            actions.push_back(_main);
        }
    }
    _scaffold = new BannerFormScaffold(
        {.appBar = nullptr, .listKey = u"bannerEditor"_s, .body = {_body}, .loading = loading, .actions = actions},
        this);
    _root->addWidget(_scaffold, 1);
    // A child added to a page already on screen stays hidden until it is shown.
    if (isVisible())
        _scaffold->show();
    _draw();
}

// Rebuilds the sections from _form, _banner and _choices. It runs after a change that alters which
// parts are shown or what they say; picks of branches and the busy state are instead set in place
// by _showPicked() and apply(). Does nothing before the choices have come.
void BannerEditorScreen::_draw() {
    if (!_bodyBox || !_choices)
        return;
    BoundTexts& texts = boundTexts(this);
    // A change redraws the sections; the page stays where the user was.
    QScrollBar* bar = _scaffold && _scaffold->list() ? _scaffold->list()->verticalScrollBar() : nullptr;
    // The position is kept by the first draw of an event loop turn only. A second draw in the same
    // turn would read a bar already moved by the first. The value is put back once the loop
    // returns, and with bar as the timer's context nothing runs if the bar is gone by then.
    if (bar && !_keptScroll) {
        _keptScroll = bar->value();
        QTimer::singleShot(0, bar, [this, bar] {
            bar->setValue(_keptScroll.value_or(bar->value()));
            _keptScroll.reset();
        });
    }
    // The captions are only taken out of the layout here and go back in below, so their text and
    // cursor survive.
    clearBox(_bodyBox, _captions);
    // The three lists point at tiles that have just been dropped; the parts made below fill them
    // again.
    _pictureTiles.clear();
    _cityTiles.clear();
    _branchTiles.clear();
    if (_banner) {
        auto* status = new QWidget(_body);
        auto* row = new QHBoxLayout(status);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addStretch(1);
        const auto [tone, label] = bannerStatus(*_banner, sitesOf(this));
        auto* badge = new StatusBadge(tone, label, {}, status);
        badge->setObjectName(u"bannerStatus"_s);
        // The banner is copied into the binding, so the words follow the language while the record
        // stays the one drawn here.
        texts.text(badge->label(), [banner = *_banner](const Strings& s) { return bannerStatus(banner, s.sites()).second; });
        row->addWidget(badge);
        if (published() && !readOnly()) {
            QLabel* note = texts.text(tabroMakeLabel(status, QString()), &SitesTexts::publishedNote);
            note->setObjectName(u"bannerPublishedNote"_s);
            // One line beside the badge: between the stretches a wrapping label takes its narrowest.
            note->setWordWrap(false);
            inkLabel(note, 14, 400, LabelInk::muted);
            row->addWidget(note);
        }
        row->addStretch(1);
        _bodyBox->addWidget(status);
        _bodyBox->addSpacing(12);
    }
    if (readOnly()) {
        // A read-only page always has a record, because readOnly() is false without one; _banner
        // can be read here.
        QLabel* text = texts.text(tabroMakeLabel(nullptr, QString()), _banner->target == u"NETWORK"_s
                                                                          ? &SitesTexts::networkBannerNote
                                                                          : &SitesTexts::foreignBranchesNote);
        inkLabel(text, 14, 400, LabelInk::text);
        auto* card = new TabroCard({.child = text}, _body);
        card->setObjectName(u"bannerReadOnlyNote"_s);
        _bodyBox->addWidget(card);
        _bodyBox->addSpacing(12);
    }
    using Words = QString (SitesTexts::*)() const;
    // Takes the words as pointers to members rather than as finished text, so the same section can
    // look them up again in another language. A null note means a section without one.
    const auto section = [this, &texts](Words title, Words note, QWidget* part) {
        const SitesTexts& t = sitesOf(this);
        auto* made = new BannerSection((t.*title)(), note ? std::optional((t.*note)()) : std::nullopt, part, _body);
        texts.bind(made, [made, title, note](const Strings& s) {
            const SitesTexts& t = s.sites();
            made->setTexts((t.*title)(), note ? std::optional((t.*note)()) : std::nullopt);
        });
        return made;
    };
    // The parts are made without a parent and handed to their section.
    _bodyBox->addWidget(section(&SitesTexts::linkTitle, &SitesTexts::linkNote, _linkPart(nullptr)));
    _bodyBox->addWidget(section(&SitesTexts::pictures, &SitesTexts::picturesNote, _picturesPart(nullptr)));
    _bodyBox->addWidget(section(&SitesTexts::whereTitle, nullptr, _placesPart(nullptr)));
    _bodyBox->addWidget(section(&SitesTexts::showPeriod, &SitesTexts::showPeriodNote, _periodPart(nullptr)));
    _bodyBox->addWidget(_captions);
    showAll(_bodyBox);
    // The fields outlive a draw, so their enabled state has to be set again each time the right to
    // edit may have changed.
    _altRu->setEnabled(!readOnly());
    _altKk->setEnabled(!readOnly());
    _applyActions();
}

// The tiles for the kind of link and, below them, the choice of its target. It reads _choices
// without a check, as _draw() calls it only once they are there.
QWidget* BannerEditorScreen::_linkPart(QWidget* parent) {
    const SitesTexts& t = sitesOf(this);
    const bool editable = !readOnly();
    auto* part = new QWidget(parent);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    std::vector<QWidget*> tiles;
    for (const QString& kind : {u"NONE"_s, u"PROMOTION"_s, u"CATEGORY"_s, u"PRODUCT"_s, u"PAGE"_s}) {
        // An empty function leaves the tile without an action on a read-only page.
        auto* tile = new TabroChoiceTile(t.linkKind(kind), _form.linkKind == kind,
                                         editable ? std::function<void()>([this, kind] { _setLinkKind(kind); })
                                                  : std::function<void()>());
        tile->setObjectName(u"bannerLink-"_s + kind);
        boundTexts(this).bind(tile, [tile, kind](const Strings& s) { tile->setTitle(s.sites().linkKind(kind)); });
        tile->setEnabled(editable);
        tiles.push_back(tile);
    }
    column->addWidget(new ChoiceGrid(std::move(tiles), part));
    const QString kind = _form.linkKind;
    if (kind != u"NONE"_s) {
        column->addSpacing(16);
        std::vector<std::pair<QString, QString>> shown = bannerLinkChoices(*_choices, kind);
        // A chosen target no longer offered keeps its name, or says it is gone.
        std::optional<std::pair<QString, std::optional<QString>>> gone;
        // Covers a saved target that is no longer on offer. linkName() can still give its name
        // from the record; if it cannot, the binding below supplies the words for a vanished
        // target in the current language.
        if (_form.linkId && std::none_of(shown.begin(), shown.end(), [&](const auto& p) { return p.first == *_form.linkId; }))
            gone.emplace(*_form.linkId, linkName());
        if (!shown.empty() || gone) {
            TabroSelectParams params{.value = _form.linkId ? std::optional<QVariant>(*_form.linkId) : std::nullopt};
            // Choosing a target redraws the page, since the notice about a link problem depends on
            // it.
            if (editable)
                params.onChanged = [this](const QVariant& id) {
                    _form.linkId = id.toString();
                    _draw();
                };
            auto* select = new TabroSelect(params);
            select->setObjectName(u"bannerTarget-"_s + kind);
            // The label and the options are filled in here and not in params, because both hold
            // words that change with the language. The vanished target is added last.
            boundTexts(this).bind(select, [this, select, params, shown, gone, kind](const Strings& s) {
                TabroSelectParams worded = params;
                worded.label = bannerInput(this, s.sites().targetLabel(kind)).label;
                for (const auto& [id, label] : shown)
                    worded.options.emplace_back(id, label);
                if (gone)
                    worded.options.emplace_back(gone->first, gone->second.value_or(s.sites().targetGone()));
                select->setParams(std::move(worded));
            });
            select->combo()->setMaxVisibleItems(10);
            column->addWidget(new BannerField(select, 560, part));
        } else {
            QLabel* empty = boundTexts(this).text(tabroMakeLabel(part, QString()),
                                                  [kind](const Strings& s) { return s.sites().noTargets(kind); });
            empty->setObjectName(u"bannerLinkEmpty"_s);
            inkLabel(empty, 14, 400, LabelInk::muted);
            column->addWidget(empty);
        }
        if (kind == u"PAGE"_s && editable) {
            column->addSpacing(8);
            auto* pages = new TabroButton({.label = t.infoPages(),
                                           .action = [this] { openInfoPages(); },
                                           .glyph = TabroIcon::named(u"description"),
                                           .kind = TabroButtonKind::text,
                                           .key = u"bannerOpenPages"_s},
                                          part);
            boundTexts(this).text(pages, &SitesTexts::infoPages);
            column->addWidget(pages, 0, Qt::AlignLeft);
        }
    }
    // The problem belongs to the saved link, so the notice goes as soon as the form points
    // elsewhere and returns when the user goes back to that link.
    if (_banner && _banner->linkKind.value_or(u"PROMOTION"_s) == _form.linkKind &&
        (_banner->linkId ? _banner->linkId : _banner->promotionId) == _form.linkId && _banner->linkProblem) {
        column->addSpacing(12);
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = t.guestDoesNotSee(),
                                        .text = *_banner->linkProblem,
                                        .icon = TabroIcon::named(u"warning"),
                                        .key = u"bannerLinkProblem"_s},
                                       part);
        boundTexts(this).bind(notice, [notice, problem = *_banner->linkProblem](const Strings& s) {
            notice->setTexts(s.sites().guestDoesNotSee(), problem);
        });
        column->addWidget(notice);
    }
    return part;
}

void BannerEditorScreen::_setLinkKind(const QString& kind) {
    // A tap on the kind already chosen must not clear the target picked under it.
    if (kind == _form.linkKind)
        return;
    _form.linkKind = kind;
    // A target fits one kind only, so it is dropped when the kind changes. For promotions the one
    // the screen was opened with comes back, if there was one.
    _form.linkId = kind == u"PROMOTION"_s ? _promotionId : std::nullopt;
    _draw();
}

// Makes one tile per slot, grouped by language, and notes each in _pictureTiles so that apply()
// can switch its buttons without a redraw.
QWidget* BannerEditorScreen::_picturesPart(QWidget* parent) {
    const SitesTexts& t = sitesOf(this);
    const bool editable = !readOnly();
    const bool idle = !busy();
    std::vector<BannerPictureTile*> russian;
    std::vector<BannerPictureTile*> kazakh;
    for (const BannerSlot& s : bannerSlots()) {
        const bool desktop = s.kind == u"DESKTOP"_s;
        std::optional<BannerShape> shape;
        // Shapes with a zero or negative side are passed over, as the ratio below divides by the
        // height. If several match the slot's kind, the last one counts.
        for (const BannerShape& one : _choices->shapes)
            if (one.kind == s.kind && one.ratioW > 0 && one.ratioH > 0)
                shape = one;
        const QString hint = shape ? shape->hint.value_or(QString()) : QString();
        const std::optional<BannerPicture> picture =
            _banner ? bannerPicture(*_banner, s.kind, s.lang) : std::optional<BannerPicture>();
        const std::optional<QString> shortLine = shape ? shape->shortLine : std::nullopt;
        const bool kazakhSlot = s.lang == u"kk"_s;
        // The tile's words in a language: its title, short line, hint and file line.
        const auto words = [desktop, shortLine, hint, kazakhSlot, picture](const SitesTexts& t) {
            std::optional<QString> fileLine;
            if (picture)
                fileLine = t.pictureSize(picture->sourceWidth.value_or(0), picture->sourceHeight.value_or(0));
            return std::tuple{desktop ? t.computer() : t.phoneAndApp(), shortLine.value_or(t.shapeShort(desktop)),
                              kazakhSlot ? t.kkPictureHint(hint) : hint, fileLine};
        };
        const auto [title, shortText, hintText, fileLine] = words(t);
        // Without a usable shape the picture area falls back to 3 to 1 for the computer and 4 to 3
        // for the phone and app.
        BannerPictureTileParams params{
            .slot = s.slot,
            .title = title,
            .shortLine = shortText,
            .hint = hintText,
            .aspect = shape ? shape->ratioW / shape->ratioH : (desktop ? 3.0 : 4.0 / 3.0),
            .address = bannerThumb(picture),
            .fileLine = fileLine,
            .readOnly = !editable,
        };
        // The Russian pictures of a published banner are replaced, never removed.
        const bool removable = editable && picture && (s.lang == u"kk"_s || !published());
        params.removable = removable;
        // While a change is running the tiles get no actions; apply() hands them back when it
        // ends.
        if (editable && idle)
            params.onUpload = [this, slot = s.slot] { upload(slot); };
        if (idle && removable)
            params.onRemove = [this, slot = s.slot] { remove(slot); };
        auto* tile = new BannerPictureTile(std::move(params));
        boundTexts(this).bind(tile, [tile, words](const Strings& strings) {
            const auto [title, shortText, hintText, fileLine] = words(strings.sites());
            tile->setTexts(title, shortText, hintText, fileLine);
        });
        // editable and removable are stored apart from the busy state, so apply() can combine them
        // with it later.
        _pictureTiles.push_back({.tile = tile, .slot = s.slot, .editable = editable, .removable = removable});
        (s.lang == u"ru"_s ? russian : kazakh).push_back(tile);
    }
    auto* grid = new BannerPictureGrid({{t.inRussianRequired(), russian}, {t.inKazakhOptional(), kazakh}}, parent);
    boundTexts(this).bind(grid, [grid](const Strings& s) {
        grid->setTitles({s.sites().inRussianRequired(), s.sites().inKazakhOptional()});
    });
    return grid;
}

QWidget* BannerEditorScreen::_placesPart(QWidget* parent) {
    const SitesTexts& t = sitesOf(this);
    const bool editable = !readOnly();
    auto* part = new QWidget(parent);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto options = bannerPlaceOptions(*_choices, t);
    // A saved target may be one this user cannot choose, such as the whole network for someone
    // with one city. No tile would then be marked, so the target is put into words above them.
    if (std::none_of(options.begin(), options.end(), [&](const auto& o) { return o.first == _form.target; })) {
        QLabel* places = boundTexts(this).text(
            tabroMakeLabel(part, QString()),
            [choices = *_choices, target = _form.target, picked = _form.picked](const Strings& s) {
                return bannerPlacesText(choices, target, picked, s.sites()).join(u", "_s);
            });
        places->setObjectName(u"bannerPlacesText"_s);
        inkLabel(places, 15, 500, LabelInk::text);
        column->addWidget(places);
        column->addSpacing(10);
    }
    std::vector<QWidget*> tiles;
    for (const auto& [code, label] : options) {
        auto* tile = new TabroChoiceTile(label, _form.target == code,
                                         editable ? std::function<void()>([this, code] {
                                             _form.target = code;
                                             _draw();
                                         })
                                                  : std::function<void()>());
        tile->setObjectName(u"bannerWhere-"_s + code);
        // The label is found again by its code, since the wording of an option depends on the
        // choices as well as on the language.
        boundTexts(this).bind(tile, [tile, choices = *_choices, code](const Strings& s) {
            for (const auto& [each, words] : bannerPlaceOptions(choices, s.sites()))
                if (each == code)
                    tile->setTitle(words);
        });
        tile->setEnabled(editable);
        tiles.push_back(tile);
    }
    column->addWidget(new ChoiceGrid(std::move(tiles), part));
    // Single branches are listed only for this target. Picks made earlier stay in _form.picked
    // while another target is chosen and show again on return.
    if (_form.target == u"PICK"_s) {
        for (const BannerCity& city : _choices->cities) {
            column->addSpacing(16);
            BannerCheckTileParams cityParams{
                .title = t.wholeCity(city.name), .value = cityPicked(city, _form.picked), .emphasis = true};
            // The handler holds its own copy of the city, so it does not depend on _choices, which
            // a reload replaces.
            if (editable)
                cityParams.onTap = [this, city] { _tapCity(city); };
            auto* cityTile = new BannerCheckTile(std::move(cityParams), part);
            cityTile->setObjectName(u"bannerCity-"_s + city.id);
            _cityTiles.emplace_back(city.id, cityTile);
            boundTexts(this).bind(cityTile, [cityTile, name = city.name](const Strings& s) {
                cityTile->setTitle(s.sites().wholeCity(name));
            });
            column->addWidget(cityTile);
            for (const BannerBranch& branch : city.restaurants) {
                column->addSpacing(8);
                BannerCheckTileParams params{
                    .title = branch.name, .subtitle = branch.address, .value = _form.picked.contains(branch.id)};
                if (editable)
                    params.onTap = [this, id = branch.id] {
                        // erase() returns how many ids it took out. Zero means the branch was not
                        // picked, so it is added: one tap toggles.
                        if (!_form.picked.erase(id))
                            _form.picked.insert(id);
                        // Only the check marks change, so the tiles are updated in place and the
                        // page is not drawn again.
                        _showPicked();
                    };
                auto* tile = new BannerCheckTile(std::move(params));
                tile->setObjectName(u"bannerBranch-"_s + branch.id);
                _branchTiles.emplace_back(branch.id, tile);
                auto* indent = new QHBoxLayout;
                indent->setContentsMargins(24, 0, 0, 0);
                indent->addWidget(tile);
                column->addLayout(indent);
            }
        }
    }
    return part;
}

// A full city is cleared, and any other is filled up: with two of three branches picked, the first
// tap picks the third and the next tap clears all three.
void BannerEditorScreen::_tapCity(const BannerCity& city) {
    const bool all = !city.restaurants.isEmpty() && std::all_of(city.restaurants.begin(), city.restaurants.end(),
                                                               [this](const BannerBranch& b) {
                                                                   return _form.picked.contains(b.id);
                                                               });
    for (const BannerBranch& b : city.restaurants)
        if (all)
            _form.picked.erase(b.id);
        else
            _form.picked.insert(b.id);
    _showPicked();
}

// Brings the tiles in line with _form.picked, branches first and then each city's combined mark,
// after a tap on either kind.
void BannerEditorScreen::_showPicked() {
    for (const auto& [id, tile] : _branchTiles)
        if (tile)
            tile->setValue(_form.picked.contains(id));
    for (const auto& [id, tile] : _cityTiles)
        for (const BannerCity& city : _choices->cities)
            if (tile && city.id == id)
                tile->setValue(cityPicked(city, _form.picked));
}

// Two buttons that show the days and open the picker. Each holds a copy of its day in the binding,
// which stays right because a new day leads to a new draw.
QWidget* BannerEditorScreen::_periodPart(QWidget* parent) {
    const SitesTexts& t = sitesOf(this);
    auto* part = new QWidget(parent);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const bool editable = !readOnly();
    auto* from = new TabroButton({.label = t.fromDay(dayText(_form.first)),
                                  .action = editable ? std::function<void()>([this] { pickFirstDay(); })
                                                     : std::function<void()>(),
                                  .glyph = TabroIcon::named(u"calendar_today"),
                                  .kind = TabroButtonKind::secondary,
                                  .key = u"bannerFrom"_s},
                                 part);
    auto* to = new TabroButton({.label = t.toDay(dayText(_form.last)),
                                .action = editable ? std::function<void()>([this] { pickLastDay(); })
                                                   : std::function<void()>(),
                                .glyph = TabroIcon::named(u"calendar_today"),
                                .kind = TabroButtonKind::secondary,
                                .key = u"bannerTo"_s},
                               part);
    BoundTexts& texts = boundTexts(this);
    texts.text(from, [day = _form.first](const Strings& s) { return s.sites().fromDay(dayText(day)); });
    texts.text(to, [day = _form.last](const Strings& s) { return s.sites().toDay(dayText(day)); });
    row->addWidget(from);
    row->addWidget(to);
    row->addStretch(1);
    return part;
}

// Made once by the constructor and moved from one build to the next. That is why its words are
// refreshed by its own language hook and not by the bindings the other sections use.
QWidget* BannerEditorScreen::_captionPart() {
    const SitesTexts& t = sitesOf(this);
    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto edit = [](const QString& key) {
        auto* line = new QLineEdit;
        line->setObjectName(key);
        line->setMaxLength(kCaptionMost);
        return line;
    };
    _altRu = edit(u"bannerAltRu"_s);
    _altKk = edit(u"bannerAltKk"_s);
    auto* body = new QWidget;
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(16);
    // The label and the help are passed as functions, so they can be asked again when the language
    // changes.
    fields->addWidget(bannerCountedField(
        this, _altRu, [this] { return sitesOf(this).altRu(); },
        [this] { return std::optional(sitesOf(this).required()); }, kCaptionMost, 560));
    fields->addWidget(bannerCountedField(
        this, _altKk, [this] { return sitesOf(this).altKk(); },
        [this] { return std::optional(sitesOf(this).altKkHelp()); }, kCaptionMost, 560));
    auto* section = new BannerSection(t.caption(), t.captionNote(), body, part);
    column->addWidget(section);
    // The fields live on across rebuilds: their words follow the language here.
    const auto retext = [this, section] {
        const SitesTexts& t = sitesOf(this);
        section->setTexts(t.caption(), t.captionNote());
        _altRu->setPlaceholderText(t.altRu());
        _altKk->setPlaceholderText(t.altKk());
    };
    // Run once by hand because the placeholders have no text yet; after that it runs on each
    // change of language.
    retext();
    retextOnLanguage(part, retext);
    return part;
}

// Sets label, action and icon of the buttons from the present state. It is called after a draw, on
// a change of the calls and on a change of language, so it must be fit to run at any time, also
// while loading, when there are no buttons.
void BannerEditorScreen::_applyActions() {
    if (!_preview)
        return;
    const SitesTexts& t = sitesOf(this);
    const bool icons = actionIcons();
    const bool idle = !busy();
    // The preview needs a saved record but no idle screen, so it stays usable during a change.
    _preview->setParams({.label = t.preview(),
                         .action = _banner ? std::function<void()>([this] { openPreview(); }) : std::function<void()>(),
                         .glyph = icons ? TabroIcon::named(u"visibility") : TabroIcon(),
                         .kind = TabroButtonKind::secondary,
                         .key = u"bannerPreview"_s});
    if (_save_)
        _save_->setParams({.label = published() ? TabroStrings::of(this).save() : t.saveDraft(),
                           .action = idle ? std::function<void()>([this] { save(); }) : std::function<void()>(),
                           .glyph = icons ? TabroIcon::named(u"save") : TabroIcon(),
                           .kind = TabroButtonKind::secondary,
                           .key = u"bannerSave"_s});
    // One button serves both ways: it withdraws a published banner and publishes any other.
    if (_main) {
        if (published()) {
            _main->setParams({.label = t.withdraw(),
                              .action = idle ? std::function<void()>([this] { withdraw(); }) : std::function<void()>(),
                              .glyph = icons ? TabroIcon::named(u"visibility_off") : TabroIcon(),
                              .kind = TabroButtonKind::danger,
                              .key = u"bannerWithdraw"_s});
        } else {
            _main->setParams({.label = t.publish(),
                              .action = idle ? std::function<void()>([this] { publish(); }) : std::function<void()>(),
                              .glyph = icons ? TabroIcon::named(u"upload") : TabroIcon(),
                              .kind = TabroButtonKind::main,
                              .key = u"bannerPublish"_s});
        }
        // The name follows the role as the key does, so the button is found under the action it
        // performs now.
        _main->setObjectName(published() ? u"bannerWithdraw"_s : u"bannerPublish"_s);
    }
}

void BannerEditorScreen::apply() {
    // State changes can arrive before the first build, when there are no tiles or buttons to set.
    if (!_scaffold)
        return;
    // Busy decides the actions and the picture buttons: set in place, the sections stay.
    const bool idle = !busy();
    // The stored flags and the busy state decide together: a tile that may be edited gets its
    // upload back only once the running change is over.
    for (const PictureTile& shown : _pictureTiles)
        if (shown.tile)
            shown.tile->setActions(
                shown.editable && idle ? std::function<void()>([this, slot = shown.slot] { upload(slot); })
                                       : std::function<void()>(),
                shown.removable && idle ? std::function<void()>([this, slot = shown.slot] { remove(slot); })
                                        : std::function<void()>());
    _applyActions();
}

void BannerEditorScreen::retranslate() {
    // The sections' words are bound where they are made; the actions' words follow the state.
    _applyActions();
}

// ---- the preview

BannerPreview::BannerPreview(Banner banner, QString altRu, QString altKk, QWidget* parent)
    : TabroControl(parent), _banner(std::move(banner)), _altRu(std::move(altRu)), _altKk(std::move(altKk)) {
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _draw();
}

void BannerPreview::setView(const QString& view) {
    _view = view;
    _draw();
}

// Only the wish for Kazakh is stored; address() and caption() decide separately whether there is a
// Kazakh version to show.
void BannerPreview::setKazakh(bool on) {
    _kazakh = on;
    _draw();
}

// The phone and the app share the mobile picture. In Kazakh the slot's own picture is used if
// there is one, else the Russian one of the same kind; with neither, bannerThumb() gets no
// picture.
std::optional<QString> BannerPreview::address() const {
    const QString kind = _view == u"desktop"_s ? u"DESKTOP"_s : u"MOBILE"_s;
    std::optional<BannerPicture> picture = _kazakh ? bannerPicture(_banner, kind, u"kk"_s) : std::nullopt;
    if (!picture)
        picture = bannerPicture(_banner, kind, u"ru"_s);
    return bannerThumb(picture, true);
}

QString BannerPreview::caption() const {
    // Falls back by itself, apart from the picture: a banner with a Kazakh picture but no Kazakh
    // caption shows the Russian words under it.
    return _kazakh && !_altKk.isEmpty() ? _altKk : _altRu;
}

void BannerPreview::_draw() {
    // May run from a tap on one of the chips being removed here; clearBox() deletes them later,
    // not under their own handler.
    clearBox(_column, nullptr);
    const SitesTexts& t = sitesOf(this);
    std::vector<TabroFilterChipParams> chips;
    for (const auto& [view, label] : {std::pair{u"desktop"_s, t.previewComputer()},
                                      std::pair{u"phone"_s, t.previewPhone()}, std::pair{u"app"_s, t.previewApp()}})
        chips.push_back({.label = label,
                         .selected = _view == view,
                         .onChanged = [this, view](bool) { setView(view); },
                         .key = u"bannerPreview-"_s + view});
    auto* where = new TabroChipRow(std::move(chips), 8, this);
    where->setObjectName(u"bannerPreviewWhere"_s);
    _column->addWidget(where);
    _column->addSpacing(8);
    auto* kk = new TabroSwitchRow({.title = t.inKazakh(), .value = _kazakh,
                                   .onChanged = [this](bool on) { setKazakh(on); }},
                                  this);
    kk->setObjectName(u"bannerPreviewKk"_s);
    _column->addWidget(kk);
    const QString kind = _view == u"desktop"_s ? u"DESKTOP"_s : u"MOBILE"_s;
    // Tells the user that the picture below is not the Kazakh one, as address() falls back to
    // Russian without a sign.
    if (_kazakh && !bannerPicture(_banner, kind, u"kk"_s)) {
        QLabel* none = tabroMakeLabel(this, t.noKkPicture());
        none->setObjectName(u"bannerPreviewNoKk"_s);
        inkLabel(none, 13, 400, LabelInk::muted);
        _column->addWidget(none);
    }
    _column->addSpacing(12);
    const bool desktop = _view == u"desktop"_s;
    auto* box = new BannerPictureFrame(nullptr, desktop ? 3.0 : 4.0 / 3.0, desktop ? 28 : 24);
    box->setObjectName(u"bannerPreviewPicture"_s);
    box->setPicture(address(), caption(), t.noPicture());
    box->setAccessibleName(caption());
    QWidget* frame = box;
    // Only the phone and the app get the device round the picture; the computer's picture stands
    // alone.
    if (!desktop) {
        auto* device = new DeviceFrame(box);
        device->setObjectName(u"bannerPreviewDevice"_s);
        frame = device;
    }
    // For the phone and the app this is the width of the whole device, rim included: 340 leaves
    // 316 for the picture and 300 leaves 276.
    frame->setFixedWidth(_view == u"desktop"_s ? 720 : _view == u"phone"_s ? 340 : 300);
    _column->addWidget(frame, 0, Qt::AlignHCenter);
    _column->addSpacing(12);
    QLabel* captionLine = tabroMakeLabel(this, t.captionIs(caption()));
    captionLine->setObjectName(u"bannerPreviewCaption"_s);
    inkLabel(captionLine, 13, 400, LabelInk::text);
    _column->addWidget(captionLine);
    showAll(_column);
}

// Opens the preview in a dialog on copies of the banner and captions, so later edits on the page
// do not reach a preview already open. The route is returned to the caller and may be null.
TabroRoute* showBannerPreview(QWidget* context, const Banner& banner, const QString& altRu, const QString& altKk) {
    TabroRoute* route = showTabroDialog(
        context,
        [banner, altRu, altKk](TabroRoute* route) -> QWidget* {
            QWidget* footer = bannerCloseFooter(route, u"bannerPreviewClose"_s);
            return new TabroDialogFrame({.title = sitesOf(route).preview(),
                                         .content = new BannerPreview(banner, altRu, altKk),
                                         .footer = footer,
                                         .onClose = [route] { route->dismiss(); }});
        },
        760);
    if (route)
        route->setObjectName(u"bannerPreviewDialog"_s);
    return route;
}

#include "moc_banner_editor_screen.cpp"
