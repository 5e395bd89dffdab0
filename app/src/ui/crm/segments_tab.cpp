/*
 * Draws three lists from two server reads, one giving the system and own segments and the other
 * the audiences. _load() stores each answer and calls _redraw(), which keeps the content hidden
 * until segments have been read once. Taps and buttons start flows in calls() under one of four
 * keys; making a segment or an audience runs _load() again once its page or dialog reports
 * success. The dated and counted lines are worded from the stored answers, so a change of language
 * needs no new request.
 */
#include "state/guests/crm_api.h"
#include "ui/crm/segments_tab.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/tab_frame.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/crm/audience_dialogs.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/customers_tab.h"
#include "ui/crm/segment_builder_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/painted_list.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys of the flows in calls(). _customers() and _build() share kOpen, as both open a full page;
// loading() asks about kLoad, so a new name for that key must reach both places.
const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;
const QString kAudience = u"audience"_s;
const QString kResult = u"result"_s;

QString dmy(const std::optional<QString>& iso, const CrmTexts& t) {
    return CrmLabels::dmy(iso, &t);
}

QWidget* divider(QWidget* parent) {
    return new TabroDivider(Qt::Horizontal, parent);
}

} // namespace

// Builds the fixed widgets once; later draws change texts, visibility and rows. _redraw() touches
// most of these members without a null check, so it may run only after they all exist.
SegmentsTab::SegmentsTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"segmentsTab"_s);
    _column = scrollingColumn(this, u"segmentsList"_s, QMargins(), 0);
    QWidget* body = _column->parentWidget();
    _pageLoading = new PageLoading(this, nullptr, body);
    _pageLoading->setObjectName(u"segmentsLoading"_s);
    _column->addWidget(_pageLoading);

    // Holds everything but the loading mark. It stays hidden until _redraw() finds segments, so
    // headings never stand over lists that were not read yet.
    _shown = new QWidget(body);
    _shown->setObjectName(u"segmentsShown"_s);
    _shown->hide();
    auto* shown = new QVBoxLayout(_shown);
    shown->setContentsMargins(16, 8, 16, 8);
    shown->setSpacing(8);
    auto* systemHead = new QHBoxLayout;
    BoundTexts& texts = boundTexts(this);
    const auto title = [this, &texts](TextOf text) {
        return followTheme(texts.text(tabroMakeLabel(_shown, QString(), false), std::move(text)), 16, 600, textInk);
    };
    QLabel* systemTitle = title(&CrmTexts::systemSegments);
    // The rows' names are the server's; the date and the audiences' lines are worded from what
    // was read, in the language of the moment.
    _asOf = texts.text(tabroMakeLabel(_shown, QString(), false), [this](const Strings& s) {
        // Empty before the first answer. A load is no change of language, so _redraw() sets the
        // same wording itself when new segments arrive.
        return _segments ? s.crm().dataAsOf(dmy(_segments->metricsAsOf, s.crm())) : QString();
    });
    followTheme(_asOf, 12, 400, mutedInk);
    _asOf->setObjectName(u"dataAsOf"_s);
    systemHead->addWidget(systemTitle);
    systemHead->addWidget(_asOf, 0, Qt::AlignBaseline);
    systemHead->addStretch(1);
    shown->addLayout(systemHead);
    _systemRows = new QVBoxLayout;
    _systemRows->setSpacing(0);
    shown->addLayout(_systemRows);
    shown->addWidget(divider(_shown));
    auto* mineHead = new QHBoxLayout;
    mineHead->addWidget(title(&CrmTexts::mySegments));
    mineHead->addStretch(1);
    // Without the right to manage, the button is not made and _newSegment stays null.
    if (c.canManageCrm()) {
        _newSegment = texts.text(new TabroButton({.label = {},
                                                  .action = [this] { _build(); },
                                                  .glyph = TabroIcon::named(u"add"),
                                                  .key = u"newSegment"_s},
                                                 _shown),
                                 &CrmTexts::newSegment);
        mineHead->addWidget(_newSegment);
    }
    shown->addLayout(mineHead);
    _ownRows = new QVBoxLayout;
    _ownRows->setSpacing(0);
    shown->addLayout(_ownRows);
    shown->addWidget(divider(_shown));
    shown->addWidget(title(&CrmTexts::audiences));
    _noAudiences = texts.text(tabroMakeLabel(_shown, QString()), &CrmTexts::noAudiences);
    followTheme(_noAudiences, 14, 400, mutedInk);
    _noAudiences->setObjectName(u"noAudiences"_s);
    shown->addWidget(_noAudiences);
    _audienceRows = new TabroRowList({}, _shown);
    _audienceRows->setObjectName(u"audienceRows"_s);
    // The binding words the rows for the current language. _redraw() calls the same function after
    // a load, so both paths give the same lines.
    texts.bind(_audienceRows, [this](const Strings& s) { _drawAudiences(s); });
    shown->addWidget(_audienceRows);
    _column->addWidget(_shown);
    _column->addStretch(1);

    // The desktop's pull to refresh: the refresh key anywhere in the tab.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    // A slot cannot await the task _load() returns, so it is spawned; _build() and _audience()
    // await it instead.
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"crm segments"_s); });
    // Nothing is read yet, so this first draw just hides the content and returns before it needs
    // any segments.
    _redraw();
    spawn(_load(), u"crm segments"_s);
}

bool SegmentsTab::loading() const {
    return calls().busy(kLoad);
}

// Reads the segments, then the audiences, one after the other. The task ends after both, which
// lets a caller await it and then rely on the lists being as fresh as the server's answers
// allowed.
QCoro::Task<void> SegmentsTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto segmentsCall = guard(this, [c] { return GuestCareApi(*c).segments(); });
        const std::optional<CrmSegments> segments = co_await ticket.step(segmentsCall);
        // Each part keeps what was shown when its own call failed.
        if (segments) {
            // The segments are drawn before the audiences are asked for, so the page does not wait
            // for the second call.
            _segments = *segments;
            endLoading(_pageLoading);
            _redraw();
        }
        auto audiencesCall = guard(this, [c] { return GuestCareApi(*c).audiences(); });
        const std::optional<QList<CrmAudience>> audiences = co_await ticket.step(audiencesCall);
        if (audiences)
            _audiences = *audiences;
        // This runs even when a call brought nothing, so loaded() tells that the load ended, not
        // that it succeeded.
        _redraw();
        Q_EMIT loaded();
    });
}

// A system segment comes with its code in segment, an own one with its id in segmentId; the rows
// leave the other one empty. The name serves as the page's title.
void SegmentsTab::_customers(const QString& name, std::optional<QString> segment,
                             std::optional<QString> segmentId) {
    BusinessController* c = &controller();
    // The list waits for the page to close and loads nothing after it.
    calls().run(kOpen, [this, c, name, segment, segmentId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(
            this, u"segmentGuests"_s, [c, name, segment, segmentId](QWidget* holder) -> QWidget* {
                auto* page = new QWidget(holder);
                page->setObjectName(u"segmentGuests"_s);
                auto* column = new QVBoxLayout(page);
                column->setContentsMargins(0, 0, 0, 0);
                column->addWidget(new TitledBar(name, {}, nullptr, u"segmentGuestsTitle"_s));
                column->addWidget(new CustomersTab(*c, segment, segmentId), 1);
                return page;
            });
        co_await ticket.step(pageCall);
    });
}

void SegmentsTab::_build() {
    BusinessController* c = &controller();
    calls().run(kOpen, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"segmentBuilder"_s, [c](QWidget* holder) -> QWidget* {
            return new SegmentBuilderScreen(*c, holder);
        });
        const std::optional<QVariant> result = co_await ticket.step(pageCall);
        // No result and false both mean that nothing was saved, so the lists are left as they are
        // without a request.
        if (!result || !result->toBool())
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// The source is copied into the flow because the flow goes on after this function has returned,
// while the dialog is open and through the reload.
void SegmentsTab::_audience(const AudienceSource& source) {
    BusinessController* c = &controller();
    calls().run(kAudience, [this, c, source](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = AudienceDialog::show(this, *c, source);
        const std::optional<CrmAudience> made = co_await ticket.step(dialogCall);
        if (!made)
            co_return;
        // The lists first, so the new audience stands in them when its result shows.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
        // The result gets a flow of its own under kResult, so the kAudience flow ends here and
        // does not last as long as the result dialog.
        _showResult(made->id);
    });
}

void SegmentsTab::_showResult(const QString& id) {
    BusinessController* c = &controller();
    calls().run(kResult, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto resultCall = guard(this, [c, id] { return CrmApi(*c).audience(id); });
        const std::optional<AudienceResult> result = co_await ticket.step(resultCall);
        if (!result)
            co_return;
        // Sent before the dialog is awaited: the step below returns when the dialog's task has
        // ended, which would be too late to report an opening.
        Q_EMIT resultShown(id);
        auto dialogCall = showAudienceResult(this, *result);
        co_await ticket.step(dialogCall);
    });
}

void SegmentsTab::_redraw() {
    _noAudiences->setContentsMargins(0, 8, 0, 8);
    _shown->setVisible(_segments.has_value());
    if (!_segments)
        return;
    const Strings& strings = Strings::of(this);
    _asOf->setText(strings.crm().dataAsOf(dmy(_segments->metricsAsOf, strings.crm())));
    _drawSegments();
    _drawAudiences(strings);
}

// Makes the rows of both segment lists anew from _segments, which must hold a value; _redraw()
// checks that first.
void SegmentsTab::_drawSegments() {
    BoundTexts& texts = boundTexts(this);
    const bool manage = controller().canManageCrm();
    // A load can redraw twice, after the segments and again at its end. Without emptying the
    // layouts each draw would add the same rows below the old ones.
    tabroEmptyLayout(_systemRows);
    tabroEmptyLayout(_ownRows);
    // Makes one row. The title may carry the size, while the name stays plain for the page that a
    // tap opens. Each handler keeps its own copy of the source, since the loops below pass
    // temporaries.
    const auto row = [this, &texts, manage](QVBoxLayout* into, const QString& key, const QString& name,
                                        const QString& title, std::optional<QString> subtitle,
                                        AudienceSource source) {
        QToolButton* audience = nullptr;
        if (manage) {
            audience = new QToolButton;
            audience->setObjectName(u"audience-"_s + key);
            audience->setAutoRaise(true);
            audience->setCursor(Qt::PointingHandCursor);
            texts.tip(audience, &CrmTexts::audience);
            followTheme(audience, [audience](const TabroTheme& th) {
                audience->setIcon(TabroIcon::named(u"campaign").toIcon(th.action()));
            });
            connect(audience, &QToolButton::clicked, this, [this, source] { _audience(source); });
        }
        auto* r = new TabroListRow(
            {.title = title,
             .subtitle = std::move(subtitle),
             .trailing = audience,
             .onTap = [this, name, source] { _customers(name, source.systemSegment, source.segmentId); }});
        r->setObjectName(key);
        into->addWidget(r);
    };
    for (const SystemSegment& s : _segments->system)
        row(_systemRows, u"system-"_s + s.code, s.name, s.name + u" · "_s + s.size.value_or(QString()),
            s.rule.value_or(QString()), AudienceSource{.name = s.name, .systemSegment = s.code});
    // The size is added when there is one: "Regulars" with size "120" reads "Regulars · 120",
    // without a size just "Regulars". Own segments have no subtitle, system ones show their rule
    // there.
    for (const OwnSegment& s : _segments->items)
        row(_ownRows, u"segment-"_s + s.id, s.name, s.size ? s.name + u" · "_s + *s.size : s.name, std::nullopt,
            AudienceSource{.name = s.name, .segmentId = s.id});
}

void SegmentsTab::_drawAudiences(const Strings& strings) {
    const CrmTexts& t = strings.crm();
    _noAudiences->setVisible(_audiences.isEmpty());
    _audienceRows->setVisible(!_audiences.isEmpty());
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(_audiences.size()));
    for (const CrmAudience& a : std::as_const(_audiences)) {
        // The handler takes a copy of the id, because a refers into _audiences and the next load
        // replaces that list.
        const QString id = a.id;
        QString line = t.audienceLine(dmy(a.createdAt, t), a.treatmentCount.value_or(QString()),
                                      a.controlCount.value_or(QString()));
        if (a.channel)
            line += u" · "_s + t.contactChannel(*a.channel);
        rows.push_back({.key = u"audience-"_s + id,
                        .title = a.name,
                        .subtitle = line,
                        .onTap = [this, id] { _showResult(id); }});
    }
    // The whole set is replaced, so audiences that are gone from the last answer leave no row
    // behind.
    _audienceRows->setRows(std::move(rows));
}

#include "moc_segments_tab.cpp"
