/*
 * Keeps the server's last answers, the settings and the check-in points, and draws the whole page
 * from them again whenever one is replaced. Every request runs as a coroutine under a key in
 * calls(), passes each wait through its ticket and ends at the first step that brings nothing, so
 * a failed or abandoned step leaves the stored answers as they were. Changing the mode or rotating
 * the code stores the settings that come back, while changes to points start a new load. The
 * panels copy what their callbacks need, since the stored answers can be replaced under them.
 */
#include "ui/staff/shift_qr_tab.h"

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/settings/devices_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/finance/finance_common.h"
#include "ui/staff/shift_qr_pairing.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Adding, renewing and disconnecting a point start a load while their own action is still running,
// so loads and actions have separate keys.
const QString kLoad = u"load"_s;
const QString kAction = u"action"_s;
constexpr int kPanelWidth = 720;

// Its text is read from the function again on each change of language.
QLabel* grey(std::function<QString()> text, double size, const QString& key = {}) {
    // The text is read once for the new label before the function is moved into the language
    // callback. The other order would call an emptied function. The two helpers below depend on
    // the same order.
    QLabel* label = inkedLabel(nullptr, text(), size, 400, LabelInk::muted, key);
    retextOnLanguage(label, [label, text = std::move(text)] { label->setText(text()); });
    return label;
}

// A panel whose title follows the language.
TabroPanel* panelOf(std::function<QString()> title, QWidget* child) {
    auto* panel = new TabroPanel({.title = title(), .child = child});
    retextOnLanguage(panel, [panel, title = std::move(title)] { panel->setTitle(title()); });
    return panel;
}

// A button whose label follows the language.
TabroButton* retexted(TabroButton* button, std::function<QString()> label) {
    retextOnLanguage(button, [button, label = std::move(label)] { button->setLabel(label()); });
    return button;
}

// A panel at most 720 wide at the start of its row, 16 above the next.
QWidget* placed(TabroPanel* panel, const QString& key) {
    // The name goes to the panel, not to the box around it that is returned. The panel has the
    // only stretch factor, so it takes the width up to its limit and the spacer gets the rest: a
    // row of 1000 gives 720 and 280, a row of 500 gives the panel all of it.
    panel->setObjectName(key);
    panel->setMaximumWidth(kPanelWidth);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 16);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(panel, 1);
    row->addStretch(0);
    column->addLayout(row);
    return box;
}

} // namespace

ShiftQrTab::ShiftQrTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"shiftQrTab"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // There are no settings yet, so this first build shows the waiting page; no request is sent
    // from the constructor.
    _rebuild();
}

void ShiftQrTab::firstShow() {
    _load();
}


void ShiftQrTab::restyle() {
    // Every part re-colours itself in place; the padding follows the theme's density.
    if (auto* scroll = qobject_cast<QScrollArea*>(_content); scroll && scroll->widget())
        scroll->widget()->layout()->setContentsMargins(pagePadding(this));
}

// Nothing stored is cleared at the start, so a reload keeps the old page in view until new answers
// come. The captures belong to the lambda object and not to the coroutine's own frame, so the
// lambda has to live until the last wait is over.
void ShiftQrTab::_load() {
    BusinessController* c = &controller();
    calls().run(kLoad, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto settingsCall = guard(this, [c] { return StaffApi(*c).shiftQrSettings(); });
        const std::optional<ShiftQrSettings> settings = co_await ticket.step(settingsCall);
        if (!settings)
            co_return;
        _settings = *settings;
        // Drawn before the points are asked for, so the mode can already be used while the points
        // panel still waits on a first load. If the points then fail, the new settings stay on the
        // page.
        _rebuild();
        Q_EMIT shown();
        // Without the right no device is asked for.
        if (!c->canManageDevices())
            co_return;
        auto pointsCall = guard(this, [c] { return StaffApi(*c).checkinPoints(); });
        const std::optional<QList<CheckinPoint>> points = co_await ticket.step(pointsCall);
        if (!points)
            co_return;
        // A user who may manage devices thus gets the shown signal twice in one full load, once
        // after the settings and once here. Whoever waits for the points must not stop at the
        // first.
        _points = *points;
        _rebuild();
        Q_EMIT shown();
    });
}

// The mode is captured as a copy because the caller's string, a temporary in the segmented
// control's callback, is gone before the request ends.
void ShiftQrTab::_setMode(const QString& mode) {
    BusinessController* c = &controller();
    calls().run(kAction, [this, c, mode](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto modeCall = guard(this, [c, mode] { return StaffApi(*c).setShiftQrMode(mode); });
        const std::optional<ShiftQrSettings> settings = co_await ticket.step(modeCall);
        if (!settings)
            co_return;
        // The whole answer is stored, not just the chosen mode, so the version shown comes from
        // the same reply. The points are not touched.
        _settings = *settings;
        _rebuild();
        Q_EMIT shown();
    });
}

// Two waits in a fixed order: the reason, then the request that carries it. Without a reason the
// function ends before anything is sent, and the current code stays.
void ShiftQrTab::_rotate() {
    BusinessController* c = &controller();
    calls().run(kAction, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StaffTexts& t = Strings::of(this).staff();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.rotateTitle(), .hint = t.reason(), .note = t.rotateNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        auto rotateCall = guard(this, [c, reason = *reason] { return StaffApi(*c).rotateShiftQr(reason); });
        const std::optional<ShiftQrSettings> settings = co_await ticket.step(rotateCall);
        if (!settings)
            co_return;
        _settings = *settings;
        // Rebuilding is what brings the new version number to the page, because its label holds a
        // copied number.
        _rebuild();
        Q_EMIT shown();
    });
}

// The reason dialog serves here to ask for the point's name. After the request the pairing code is
// shown, and the list is loaded again only when that dialog is over.
void ShiftQrTab::_addPoint() {
    BusinessController* c = &controller();
    calls().run(kAction, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StaffTexts& t = Strings::of(this).staff();
        auto nameCall = askReason(this, ReasonAsk{.title = t.addCheckinPoint(), .hint = t.checkinPointName()});
        const std::optional<QString> name = co_await ticket.step(nameCall);
        if (!name)
            co_return;
        // Spaces around the name are cut before sending: "  Front door " goes out as "Front door".
        auto addCall = guard(this, [c, name = name->trimmed()] { return StaffApi(*c).addCheckinPoint(name); });
        const std::optional<PairingCode> pairing = co_await ticket.step(addCall);
        if (!pairing)
            co_return;
        auto codeCall = showPairingCode(this, *pairing);
        co_await ticket.step(codeCall);
        // The reply holds only the pairing data, so the new row has to come from a load. Doing
        // this after the dialog also lets the row show a pairing made while the code was on
        // screen.
        _load();
    });
}

// Ends like adding a point, but for one that exists. A check-in point is a device to the server,
// so its id goes to the devices API, as it does when disconnecting.
void ShiftQrTab::_newCode(const QString& pointId) {
    BusinessController* c = &controller();
    calls().run(kAction, [this, c, pointId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto newCodeCall = guard(this, [c, pointId] { return DevicesApi(*c).newPairingCode(pointId); });
        const std::optional<PairingCode> pairing = co_await ticket.step(newCodeCall);
        if (!pairing)
            co_return;
        auto codeCall = showPairingCode(this, *pairing);
        co_await ticket.step(codeCall);
        _load();
    });
}

void ShiftQrTab::_disconnect(const CheckinPoint& point) {
    BusinessController* c = &controller();
    // The id and name are copied before the first wait: the point passed in belongs to the
    // button's callback, and a rebuild during the wait can destroy that button.
    const QString pointId = point.id;
    const QString name = point.name;
    calls().run(kAction, [this, c, pointId, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StaffTexts& t = Strings::of(this).staff();
        auto reasonCall = askReason(
            this, ReasonAsk{.title = t.disconnectPointTitle(name), .hint = t.reason(), .note = t.disconnectPointNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        auto offCall = guard(this, [c, pointId, reason = *reason] {
            return DevicesApi(*c).deactivateDevice(pointId, reason);
        });
        // This step gives a plain bool instead of an optional, as there is no answer to store;
        // false ends the action with no message and no reload from here.
        const bool done = co_await ticket.step(offCall);
        if (!done)
            co_return;
        // The texts are looked up again rather than taken from the reference above, since the
        // language can change during the waits.
        showInfo(this, Strings::of(this).staff().pointDisconnected());
        _load();
    });
}

// Looked up on each call and not kept, because the language callbacks count on getting the texts
// of the current language.
const StaffTexts& ShiftQrTab::_t() const {
    return Strings::of(this).staff();
}

// ---- The page --------------------------------------------------------------------------------

void ShiftQrTab::_rebuild() {
    // The old page leaves the layout before the new one is added, so the two never share it. It is
    // dropped later rather than deleted on the spot, as actions start from controls inside it. The
    // pointer is a QPointer and reads as null if the page is already gone.
    if (_content) {
        _root->removeWidget(_content);
        tabroDropLater(_content);
    }
    QWidget* content = nullptr;
    if (!_settings) {
        // Until the settings come the whole page waits, and a failed load retries here.
        content = new PageLoading(this);
    } else {
        // Each rebuild makes a new scroll area, so the page starts again from the top after every
        // change.
        auto* scroll = new QScrollArea;
        scroll->setObjectName(u"shiftQr"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(_panels());
        content = scroll;
    }
    // The theme change handler tells the two kinds of page apart by casting this pointer: only the
    // scroll area has padding to renew, and the waiting page is passed over.
    _content = content;
    _root->addWidget(content);
}

// Must run only once the settings are there, because the mode panel reads them without a check.
QWidget* ShiftQrTab::_panels() {
    auto* panels = new QWidget;
    auto* column = new QVBoxLayout(panels);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(0);

    // Line height 1.4 for the longer note.
    QLabel* where = grey(
        [this]() -> QString {
            // The note is plain text set inside markup, so it is escaped first: "A & B" becomes "A
            // &amp; B". The wrapper is added after that and stays markup.
            return u"<div style=\"line-height:140%\">"_s + _t().whereCodeNote().toHtmlEscaped() + u"</div>"_s;
        },
        14, u"whereCodeNote"_s);
    where->setTextFormat(Qt::RichText);
    column->addWidget(placed(panelOf([this] { return _t().whereCode(); }, where), u"whereCode"_s));
    // The same right decides in the load whether points are requested. Without this matching test,
    // a user lacking the right would see a points panel that waits for an answer nobody asked for.
    if (controller().canManageDevices())
        column->addWidget(
            placed(panelOf([this] { return _t().checkinPoints(); }, _pointsPanel()), u"checkinPoints"_s));
    column->addWidget(placed(panelOf([this] { return _t().howShiftMarked(); }, _modePanel()), u"shiftMarked"_s));
    column->addStretch(1);
    return panels;
}

QWidget* ShiftQrTab::_pointsPanel() {
    const StaffTexts& t = Strings::of(this).staff();
    // An absent list and an empty one differ: absent means no answer yet and shows the waiting
    // part, empty means the branch has no points and shows the note. The add button appears in
    // both loaded cases, but not while waiting.
    if (!_points) {
        auto* loading = new PageLoading(this);
        loading->setObjectName(u"pointsLoading"_s);
        loading->setMinimumHeight(120);
        return loading;
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (_points->isEmpty())
        column->addWidget(grey([this] { return _t().noCheckinPoints(); }, 14, u"noCheckinPoints"_s));
    for (const CheckinPoint& point : *_points)
        column->addWidget(_pointRow(point));
    auto* add = retexted(new TabroButton({.label = t.addCheckinPoint(),
                                          .action = [this] { _addPoint(); },
                                          .glyph = TabroIcon::named(u"add"),
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"addCheckinPoint"_s}),
                         [this] { return _t().addCheckinPoint(); });
    column->addWidget(add, 0, Qt::AlignLeft);
    return box;
}

QWidget* ShiftQrTab::_pointRow(const CheckinPoint& point) {
    const Strings& s = Strings::of(this);
    const StaffTexts& t = s.staff();
    // These are copied because the callbacks below run long after this record may have been
    // replaced by a load. The id also makes the object names unique from row to row.
    const QString id = point.id;
    const bool paired = point.paired;

    auto* row = new QWidget;
    row->setObjectName(u"point-"_s + id);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    auto* icon = new QLabel;
    // A pixmap has its colour drawn in, so it is made again from the icon for each theme.
    followTheme(icon, [icon](const TabroTheme& theme) {
        icon->setPixmap(TabroIcon::named(u"qr_code_2").toIcon(theme.neutrals.icon).pixmap(24, 24));
    });
    line->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    line->addLayout(texts, 1);
    texts->addWidget(inkedLabel(nullptr, point.name, 15, 600, LabelInk::text, u"pointName-"_s + id));
    const QString lastSeen = point.lastSeenAt;
    // Run again on each language change, so it joins the parts afresh from the copied values. An
    // empty last-seen time leaves out the dot and the second part, giving just the paired or
    // waiting text.
    const auto status = [this, paired, lastSeen] {
        QString status = paired ? _t().pointPaired() : _t().pointWaiting();
        if (!lastSeen.isEmpty())
            status += u" · "_s + _t().pointLastSeen(dmyHm(lastSeen));
        return status;
    };
    texts->addWidget(grey(status, 13, u"pointStatus-"_s + id));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(8);
    // Only a point still waiting to be paired offers a new code; a paired one can only be turned
    // off here.
    if (!paired)
        buttons->addWidget(retexted(new TabroButton({.label = t.newPointCode(),
                                                     .action = [this, id] { _newCode(id); },
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = u"pointCode-"_s + id}),
                                    [this] { return _t().newPointCode(); }));
    buttons->addWidget(retexted(new TabroButton({.label = s.common().turnOff(),
                                                 .action = [this, point] { _disconnect(point); },
                                                 .kind = TabroButtonKind::secondary,
                                                 .compact = true,
                                                 .key = u"pointOff-"_s + id}),
                                [this] { return Strings::of(this).common().turnOff(); }));
    buttons->addStretch(1);
    texts->addLayout(buttons);
    return row;
}

QWidget* ShiftQrTab::_modePanel() {
    const StaffTexts& t = Strings::of(this).staff();
    const ShiftQrSettings& settings = *_settings;
    const QString mode = settings.mode;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // A mode other than these two selects no segment, as an invalid QVariant is passed, rather
    // than presenting one of them as chosen.
    auto* choice = new TabroSegmented({.segments = {{.value = u"DYNAMIC"_s, .label = t.qrDynamic(), .key = u"qrMode-DYNAMIC"_s},
                                                    {.value = u"STATIC"_s, .label = t.qrStatic(), .key = u"qrMode-STATIC"_s}},
                                       .selected = mode == u"DYNAMIC" || mode == u"STATIC" ? QVariant(mode) : QVariant(),
                                       .onChanged = [this](const QVariant& value) { _setMode(value.toString()); },
                                       .wrap = true});
    choice->setObjectName(u"qrMode"_s);
    retextOnLanguage(choice, [this, choice] {
        // Works on a copy of the current parameters, so the selection and the callback survive a
        // language change. The labels go by position, so index 0 must stay DYNAMIC and index 1
        // STATIC.
        TabroSegmented::Params params = choice->params();
        params.segments[0].label = _t().qrDynamic();
        params.segments[1].label = _t().qrStatic();
        choice->setParams(std::move(params));
    });
    column->addWidget(choice);
    column->addWidget(
        grey([this, mode] { return mode == u"DYNAMIC" ? _t().qrDynamicNote() : _t().qrStaticNote(); }, 14,
             u"qrModeNote"_s));
    // Copied out because the label's function outlives the local reference, which points into
    // settings that the next answer overwrites.
    const int version = settings.version;
    column->addWidget(grey([this, version] { return _t().qrVersion(version); }, 13, u"qrVersion"_s));
    auto* rotate = retexted(new TabroButton({.label = t.rotateQr(),
                                             .action = [this] { _rotate(); },
                                             .glyph = TabroIcon::named(u"refresh"),
                                             .kind = TabroButtonKind::secondary,
                                             .key = u"rotateQr"_s}),
                            [this] { return _t().rotateQr(); });
    column->addWidget(rotate, 0, Qt::AlignLeft);
    return box;
}

#include "moc_shift_qr_tab.cpp"
