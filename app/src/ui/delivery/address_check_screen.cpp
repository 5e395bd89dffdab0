/*
 * Shows the result of the address check as a share, a line of run facts, a row of kind chips and a
 * paged list of problem tiles. _load() asks the server: it first settles the map site, then stores
 * the answer in _data and its problems in _issues, and hands the index of the first new problem to
 * _show(). _show() rewrites the header and chips and sets or appends tiles, while apply() picks
 * one of four stacked pages and labels the button for more. Choosing a chip changes _kind and
 * starts the list again from offset 0.
 */
#include "state/delivery/delivery_zones_api.h"
#include "ui/delivery/address_check_screen.h"

#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "store/settings_store.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/wrap_layout.h"
#include "ui/delivery/geo_tiles.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
constexpr int kChipPadX = 12;
constexpr int kChipPadY = 6;

// sizeHint() and paintEvent() must use the same font, or a chip would be measured for other text
// than it draws. It is built on first use, not during static initialisation.
const QFont& chipFont() {
    static const QFont font = tabroFont(13, 500);
    return font;
}

// A choice of a problem kind: wraps up to three lines within the width it is given.
class KindChip : public QAbstractButton {
public:
    KindChip(const QString& text, const QString& key, bool chosen, QWidget* parent = nullptr)
        : QAbstractButton(parent) {
        setObjectName(key);
        setText(text);
        setAccessibleName(text);
        setCheckable(true);
        setChecked(chosen);
        setCursor(Qt::PointingHandCursor);
    }
    int widest = 400;
    QSize sizeHint() const override {
        const QFontMetrics metrics(chipFont());
        // With 400 allowed the text has 400 - 24 = 376 pixels. A text of 200 gives a chip 226
        // wide: the padding and 2 spare pixels, so rounding does not push it into wrapping. The
        // floor of 40 keeps the wrapping width positive when widest is tiny.
        const int room = std::max(40, widest - 2 * kChipPadX);
        const int one = metrics.horizontalAdvance(text());
        if (one <= room)
            return {one + 2 * kChipPadX + 2, metrics.height() + 2 * kChipPadY};
        // The wrapped height divided by one line's height gives the number of lines, cut to three;
        // the rectangle is 10000 tall so that its height does not limit the measuring. A text
        // needing five lines gets a chip three lines tall, and paintEvent() shortens the text to
        // suit.
        const int lines = std::min(
            3, int(metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text()).height() /
                   metrics.height()));
        return {widest, std::max(1, lines) * metrics.height() + 2 * kChipPadY};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = TabroTheme::of(this);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(isChecked() ? QPen(t.action(), 1.5) : QPen(t.neutrals.border, 1));
        QColor fill = isChecked() ? t.action() : t.neutrals.surface;
        if (isChecked())
            fill.setAlphaF(0.12f);
        p.setBrush(fill);
        p.drawRoundedRect(box, 8, 8);
        p.setFont(chipFont());
        p.setPen(t.neutrals.text);
        const QRect inner = rect().adjusted(kChipPadX, kChipPadY, -kChipPadX, -kChipPadY);
        const QFontMetrics metrics(chipFont());
        // One line when it fits (with a pixel or two of rounding to spare), else at most three,
        // the last one elided.
        if (metrics.horizontalAdvance(text()) <= inner.width() + 4) {
            p.drawText(rect().adjusted(kChipPadX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
            return;
        }
        QString shown = text();
        // Elision works on a single line, so the three lines are treated as one strip of three
        // widths. Four average characters are taken off for the room that wrapping at words leaves
        // unused at line ends: 376 wide with 7 pixel characters gives 1128 - 28 = 1100.
        if (metrics.boundingRect(inner.adjusted(0, 0, 0, 10000), Qt::TextWordWrap, shown).height() >
            inner.height())
            shown =
                metrics.elidedText(shown, Qt::ElideRight, inner.width() * 3 - metrics.averageCharWidth() * 4);
        p.drawText(inner, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

// Later code appends paths and queries straight to the site, so it must end in a slash. A blank
// setting falls back to the default, and one that has its slash already is only trimmed.
QString withSlash(QString site) {
    site = site.trimmed();
    if (site.isEmpty())
        site = kOsmSiteDefault;
    if (!site.endsWith(u'/'))
        site += u'/';
    return site;
}
} // namespace

AddressCheckScreen::AddressCheckScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"addressCheckScreen"_s);
    MessageArea::host(this);
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _back = geoBackButton(this, u"checkBack"_s);
    BoundTexts& texts = boundTexts(this);
    auto* bar = new TitledBar(t.addressCheck(), {}, _back, u"checkTitle"_s);
    texts.text(bar->title(), &DeliveryTexts::addressCheck);
    column->addWidget(bar);
    auto* body = new QWidget;
    // The order in which pages join this layout is their index in apply(): 0 spinner, 1 retry, 2
    // no run yet, 3 the content. A page added in between would shift the rest.
    _stack = new QStackedLayout(body);
    column->addWidget(body, 1);

    _spinner = new QWidget;
    (new QVBoxLayout(_spinner))->addWidget(new TabroSpinner(36), 0, Qt::AlignCenter);
    _stack->addWidget(_spinner);

    _retry = new QWidget;
    auto* again = new TabroButton(
        {.label = t.notLoaded(), .action = [this] { _load(); }, .kind = TabroButtonKind::text, .key = u"checkRetry"_s});
    texts.text(again, &DeliveryTexts::notLoaded);
    (new QVBoxLayout(_retry))->addWidget(again, 0, Qt::AlignCenter);
    _stack->addWidget(_retry);

    _noRun = new QWidget;
    _noRunText = tabroMakeLabel(_noRun, t.noCheckYet());
    _noRunText->setObjectName(u"noCheckYet"_s);
    texts.text(_noRunText, &DeliveryTexts::noCheckYet);
    _noRunText->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(_noRun))->addWidget(_noRunText, 0, Qt::AlignCenter);
    _stack->addWidget(_noRun);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"checkList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _content = new QWidget;
    auto* content = new QVBoxLayout(_content);
    content->setContentsMargins(0, 12, 0, 16);
    content->setSpacing(8);
    const auto padded = [content](QWidget* widget) {
        auto* box = new QWidget;
        auto* row = new QVBoxLayout(box);
        row->setContentsMargins(16, 0, 16, 0);
        row->addWidget(widget);
        content->addWidget(box);
    };
    _percent = tabroMakeLabel(_content, QString());
    _percent->setObjectName(u"checkPercent"_s);
    _percent->setTextFormat(Qt::PlainText);
    padded(_percent);
    _line = tabroMakeLabel(_content, QString());
    _line->setObjectName(u"checkLine"_s);
    _line->setTextFormat(Qt::PlainText);
    padded(_line);
    _chips = new QWidget;
    _chips->setObjectName(u"checkKinds"_s);
    new WrapLayout(_chips, 6);
    padded(_chips);
    _list = new GeoTileList;
    _list->setObjectName(u"checkIssues"_s);
    content->addWidget(_list);
    _more = new TabroButton({.action = [this] { _load(true); }, .kind = TabroButtonKind::text, .key = u"moreIssues"_s});
    content->addWidget(_more, 0, Qt::AlignHCenter);
    content->addStretch(1);
    scroll->setWidget(_content);
    _stack->addWidget(scroll);
    restyle();
    _load();
    apply();
}

void AddressCheckScreen::_load(bool more) {
    if (more && calls().busy(kLoad))
        return;
    const int offset = more ? int(_issues.size()) : 0;
    // The kind and offset are captured by value, so the request keeps the choice made at the call
    // even if _kind changes before the coroutine asks the server. With 50 problems shown, more
    // asks from offset 50 and the new tiles start at index 50.
    calls().run(kLoad, [this, more, offset, kind = _kind](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        try {
            // The site is read from the store once and then kept in _site for the life of the
            // screen. It comes before the check because _show() builds the links from it.
            if (_site.isEmpty()) {
                auto siteCall = c->store()->read(kOsmSiteKey);
                const std::optional<QString> site = co_await ticket.step(siteCall);
                _site = withSlash(site.value_or(kOsmSiteDefault));
            }
            auto checkCall = DeliveryZonesApi(*c).addressCheck(kind, offset);
            AddressCheck answer = co_await ticket.step(checkCall);
            // Taken before the append, so it is the index of the first new problem; after a fresh
            // load it is 0 and _show() replaces the tiles.
            const int from = more ? int(_issues.size()) : 0;
            if (!more)
                _issues.clear();
            _issues.append(std::move(answer.issues));
            // A moved-from list is left in an unspecified state, so it is emptied before _data
            // takes the answer; the problems then live in _issues alone.
            answer.issues.clear();
            _data = std::move(answer);
            _error = nullptr;
            _show(from);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // A later failure leaves what is shown as it is.
            _error = std::current_exception();
        }
        apply();
    });
}

void AddressCheckScreen::_choose(std::optional<QString> kind) {
    _kind = std::move(kind);
    // The header is redrawn at once so the chosen chip lights up before the answer comes; the list
    // below keeps the earlier kind's problems until _load() has its answer.
    _showHeader();
    _load();
}

QString AddressCheckScreen::_link(const AddressCheckIssue& issue, const QString& site) {
    if (!issue.osmUrl.isEmpty())
        return issue.osmUrl;
    const QString& lat = issue.lat;
    const QString& lng = issue.lng;
    if (lat.isEmpty() || lng.isEmpty())
        return {};
    // The coordinates go in twice, as the marker and as the centre of the map at zoom 19. They
    // stay the strings that came with the problem, so no digits are lost to number formatting.
    return site + u"?mlat="_s + lat + u"&mlon="_s + lng + u"#map=19/"_s + lat + u'/' + lng;
}

GeoTile AddressCheckScreen::_issueTile(const AddressCheckIssue& issue, const QString& site,
                                       const DeliveryTexts& t,
                                       std::function<void(const QString& link)> copy) {
    const QString& kind = issue.kind;
    const QString link = _link(issue, site);
    QStringList lines{t.checkKind(kind)};
    if (!issue.query.isEmpty())
        lines << t.query(issue.query);
    if (!issue.distanceM.isEmpty())
        lines << t.meters(issue.distanceM);
    lines << issue.fix;
    if (!link.isEmpty())
        lines << link;
    if (kind.startsWith(u"POINT_"_s)) {
        // Found elements are space-separated words, a type letter followed by the id: "w12 r7"
        // gives a way with id 12 and a relation with id 7, each on a line of its own. A letter
        // other than w and r is taken as a node. Empty parts are skipped, so at(0) has a character
        // to read.
        for (const QString& element : issue.found.split(u' ', Qt::SkipEmptyParts)) {
            const QChar letter = element.at(0);
            const QString type = letter == u'w' ? u"way"_s : letter == u'r' ? u"relation"_s : u"node"_s;
            lines << site + type + u'/' + element.mid(1);
        }
    }
    // The key is only a prefix here; _show() adds the problem's index in _issues, which keeps keys
    // distinct across pages.
    GeoTile tile{.key = u"issue-"_s, .title = issue.address, .subtitle = lines.join(u'\n')};
    if (!link.isEmpty()) {
        tile.icon = TabroIcon::named(u"link");
        tile.tooltip = t.copyOsmLink();
        tile.onAction = [copy, link] { copy(link); };
    }
    return tile;
}

void AddressCheckScreen::_copy(const QString& link) {
    TabroClipboard::write(link);
    showInfo(this, Strings::of(this).delivery().linkCopied());
}

void AddressCheckScreen::_showHeader() {
    if (!_data)
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    const AddressCheckRun run = _data->run.value_or(AddressCheckRun());
    _percent->setText(t.foundShare(run.found, run.houses, run.percent));
    QStringList parts{t.osmData(run.build), t.tolerance(run.toleranceM),
                      t.threshold(run.minPercent, run.passed)};
    const QList<AddressCheckEarlier>& previous = _data->previous;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, previous.size()); ++i)
        parts << t.earlier(previous[i].build, previous[i].percent);
    _line->setText(parts.join(u" · "_s));
    QLayout* chips = _chips->layout();
    tabroEmptyLayout(chips);
    const int widest = _chipRoom();
    const auto add = [this, chips, widest](const QString& text, const QString& key, bool chosen,
                                           std::optional<QString> kind) {
        auto* chip = new KindChip(text, key, chosen, _chips);
        chip->widest = widest;
        connect(chip, &QAbstractButton::clicked, this, [this, kind] { _choose(kind); });
        chips->addWidget(chip);
    };
    add(t.checkAll(), u"kind-all"_s, !_kind, std::nullopt);
    // Qt's JSON object keeps its keys sorted, not as the server wrote them: the known kinds
    // come in the order of their list, any others after them.
    static const QStringList known{u"NOT_FOUND"_s,        u"FOUND_ELSEWHERE"_s, u"AMBIGUOUS"_s,
                                   u"STREET_SPELLING"_s,  u"STREET_UNKNOWN"_s,  u"NO_STREET"_s,
                                   u"HOUSE_UNREADABLE"_s, u"DUPLICATE"_s,       u"NAMESAKES"_s,
                                   u"KNOWN_ADDRESS"_s,    u"BASE_NOT_IN_OSM"_s, u"BASE_FAR_FROM_OSM"_s,
                                   u"POINT_PICKED"_s,     u"POINT_UNCERTAIN"_s};
    // Two passes over the counts: AMBIGUOUS, NEW_KIND and NOT_FOUND come out as NOT_FOUND,
    // AMBIGUOUS, NEW_KIND. A kind outside the list still gets its chip, after the known ones.
    QList<AddressCheckCount> kinds;
    for (const QString& kind : known)
        for (const AddressCheckCount& count : run.counts)
            if (count.kind == kind)
                kinds << count;
    for (const AddressCheckCount& count : run.counts)
        if (!known.contains(count.kind))
            kinds << count;
    for (const AddressCheckCount& count : std::as_const(kinds))
        add(t.labelValue(t.checkKind(count.kind), count.count), u"kind-"_s + count.kind, _kind == count.kind,
            count.kind);
}

void AddressCheckScreen::_show(int from) {
    _showHeader();
    const DeliveryTexts& t = Strings::of(this).delivery();
    const auto copy = [this](const QString& link) { _copy(link); };
    std::vector<GeoTile> tiles;
    tiles.reserve(size_t(_issues.size() - from));
    for (qsizetype i = from; i < _issues.size(); ++i) {
        GeoTile tile = _issueTile(_issues[i], _site, t, copy);
        tile.key += QString::number(i);
        tiles.push_back(std::move(tile));
    }
    if (from == 0)
        _list->setTiles(std::move(tiles));
    else
        _list->appendTiles(std::move(tiles));
}

void AddressCheckScreen::apply() {
    if (!_stack)
        return;
    const bool noRun = _data && !_data->run;
    // Once there is an answer, a later error does not change the page; _error matters here only
    // while _data is empty.
    _stack->setCurrentIndex(!_data ? (_error ? 1 : 0) : (noRun ? 2 : 3));
    if (!_data)
        return;
    const int total = clampedInt(_data->total);
    const int shown = int(_issues.size());
    _more->setLabel(Strings::of(this).delivery().moreIssues(shown, total));
    _more->setVisible(shown < total);
    const TabroTheme& theme = TabroTheme::of(this);
    tabroStyleLabel(_percent, 18, 600, theme.neutrals.text);
    tabroStyleLabel(_line, 12, 400, theme.neutrals.muted);
    tabroStyleLabel(_noRunText, 14, 400, theme.neutrals.muted);
}

void AddressCheckScreen::retranslate() {
    // The rows are worded from the answer.
    if (_data)
        _show(0);
    apply();
}

// The room a chip may take: the page's own width, never the window's, less the chips' margins
// and a scroll bar, so that a long kind wraps inside the page beside the navigation.
int AddressCheckScreen::_chipRoom() const {
    // A page 600 wide allows chips of 520; below 160 the floor of 80 holds.
    return std::max(80, width() - 80);
}

void AddressCheckScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    const int widest = _chipRoom();
    // KindChip declares no Q_OBJECT, so it cannot be searched for by its own type. The cast holds
    // because _showHeader() puts nothing but KindChips directly into _chips. Chips whose limit is
    // unchanged are skipped, sparing a new layout.
    for (QAbstractButton* button :
         _chips->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* chip = static_cast<KindChip*>(button); chip->widest != widest) {
            chip->widest = widest;
            chip->updateGeometry();
        }
}

void AddressCheckScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    followGeoBack(this, _back);
}

#include "moc_address_check_screen.cpp"
