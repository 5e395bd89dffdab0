/*
 * Turns integration codes, statuses, timestamps and raw errors into words for the user. A
 * process-wide registry remembers integration records by code for one controller and session;
 * partnerName looks there first, and eventHeadline builds on partnerName. The registry is filled
 * through take and empties itself when the session changes or the controller is destroyed.
 * ErrorDetails is the folding widget that shows an error's raw text, which errorInWords otherwise
 * replaces.
 */
#include "ui/integrations/integration_words.h"

#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "state/common/business_controller.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/chosen_branch_zone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Who the registry's records belong to: the network and the user, or none when signed out.
std::optional<QString> sessionOf(const BusinessController& c) {
    if (!c.signedIn())
        return std::nullopt;
    // The line break keeps the two ids apart: without it "a" with "bc" and "ab" with "c" would
    // give the same session.
    return c.companyId().value_or(QString()) + u'\n' + c.userId().value_or(QString());
}

// "mock" is a known provider but does not count as a named one, so partnerName goes on to the
// record's own name.
bool namedProvider(const QString& provider) {
    return provider != u"mock" && knownProviders().contains(provider);
}

// "my_shop" as "My Shop".
QString wordsOfCode(const QString& code) {
    QStringList words;
    // Empty pieces are skipped, so "__my__shop" still gives "My Shop", while a code of underscores
    // alone gives an empty string, which partnerName handles.
    for (const QString& piece : code.split(u'_', Qt::SkipEmptyParts))
        words.append(capitalized(piece));
    return words.join(u' ');
}

// The nearest int: 3000000000 becomes 2147483647. Unlike a plain cast it cannot wrap to another
// number.
int clampedInt(qint64 n) {
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Whole seconds of a count of milliseconds, half away from zero; none when it does not fit.
std::optional<int> secondsOf(const QString& milliseconds) {
    bool ok = false;
    const qint64 ms = milliseconds.toLongLong(&ok);
    // Digits too long for qint64 fail the conversion. The limit also leaves room for the rounding:
    // 2147483647000 ms still gives 2147483647.
    if (!ok || ms > qint64(std::numeric_limits<int>::max()) * 1000)
        return std::nullopt;
    // 1499 gives 1 and 1500 gives 2; anything below 500 gives 0.
    return int((ms + 500) / 1000);
}

} // namespace

// Returns a copy, so the caller's record outlives a later clear(). The code is matched exactly,
// case included.
std::optional<Integration> KnownIntegrations::find(const QString& code) const {
    const auto it = _records.constFind(code);
    if (it == _records.constEnd())
        return std::nullopt;
    return *it;
}

// Adds records to those already known: a repeated code replaces its record, and codes absent from
// the list stay. A different controller or session empties the registry first, so names of two
// sessions never mix.
void KnownIntegrations::take(BusinessController& controller, const QList<Integration>& records) {
    if (_controller != &controller || _session != sessionOf(controller)) {
        clear();
        _follow(controller);
    }
    for (const Integration& record : records)
        _records.insert(record.code, record);
}

// Both connections are dropped too, so a controller no longer followed cannot empty the registry
// later. The next take then starts following afresh.
void KnownIntegrations::clear() {
    _records.clear();
    _session.reset();
    _controller = nullptr;
    QObject::disconnect(_changed);
    QObject::disconnect(_destroyed);
}

void KnownIntegrations::_follow(BusinessController& controller) {
    _controller = &controller;
    _session = sessionOf(controller);
    // Sign-out, another user or another network: the names learned here are not theirs.
    _changed = QObject::connect(&controller, &BusinessController::changed, &controller, [this, c = &controller] {
        // The signal may come for other changes as well; names are dropped only when the session
        // really differs.
        if (sessionOf(*c) != _session)
            clear();
    });
    // Without this _controller would dangle, and a new controller at the same address could pass
    // for the old one in take.
    _destroyed = QObject::connect(&controller, &QObject::destroyed, [this] { clear(); });
}

KnownIntegrations& knownIntegrations() {
    static KnownIntegrations registry;
    return registry;
}

// The codes are in lower case and compared exactly, which is why partnerName lowers a bare code
// before looking it up here.
const QStringList& knownProviders() {
    static const QStringList providers{u"mock"_qs, u"wolt"_qs, u"glovo"_qs, u"chocofood"_qs, u"yandex_eda"_qs};
    return providers;
}

TabroStatus healthTone(const QString& state) {
    if (state == u"OK")
        return TabroStatus::success;
    if (state == u"DEGRADED")
        return TabroStatus::attention;
    if (state == u"DOWN")
        return TabroStatus::problem;
    // An unknown state gets a neutral tone rather than a false good or bad one.
    return TabroStatus::neutral;
}

// Tries in turn the record's named provider, the record's own name, the code as a provider, and
// the code's words. "GLOVO" without a record is found as glovo, and "my_shop" becomes "My Shop";
// an empty code or "_" ends as "some partner".
QString partnerName(const std::optional<QString>& code, const SitesTexts& texts) {
    const QString given = code.value_or(QString());
    if (const std::optional<Integration> record = knownIntegrations().find(given)) {
        if (namedProvider(record->provider))
            return texts.provider(record->provider);
        const QString name = record->name.trimmed();
        if (!name.isEmpty())
            return name;
    }
    const QString lower = given.toLower();
    if (namedProvider(lower))
        return texts.provider(lower);
    if (lower.isEmpty())
        return texts.somePartner();
    const QString words = wordsOfCode(lower);
    return words.isEmpty() ? texts.somePartner() : words;
}

// The first match wins, so the order matters: "no answer in 500 ms" must be caught as a late
// answer (1 second) before the status pattern can take 500 for a server error.
QString errorInWords(const QString& rawError, const QString& partner, const SitesTexts& texts) {
    static const QRegularExpression noAnswer(QStringLiteral("no answer in ([0-9]+)\\s*ms"));
    // The word boundaries keep longer numbers out: 1404 is not read as 404.
    static const QRegularExpression status(QStringLiteral("\\b([45][0-9][0-9])\\b"));
    const QString raw = rawError.toLower();
    if (const QRegularExpressionMatch m = noAnswer.match(raw); m.hasMatch())
        if (const std::optional<int> seconds = secondsOf(m.captured(1)))
            return texts.partnerNoAnswerIn(partner, *seconds);
    if (raw.contains(u"timeout") || raw.contains(u"timed out"))
        return texts.partnerLate(partner);
    // Compared with the lowered text, so ECONNRESET is found too.
    for (const char* word : {"no connection", "econnrefused", "enotfound", "econnreset", "socket"})
        if (raw.contains(QLatin1String(word)))
            return texts.partnerUnreachable(partner);
    const QRegularExpressionMatch code = status.match(raw);
    if (!code.hasMatch())
        return texts.partnerError(partner);
    const QString number = code.captured(1);
    if (number == u"401" || number == u"403")
        return texts.partnerKeyRefused(partner);
    if (number == u"404")
        return texts.partnerOrderNotFound(partner);
    // What is left is any 5xx, the partner's own failure, or another 4xx such as 422, a refusal.
    return number.startsWith(u'5') ? texts.partnerOwnError(partner) : texts.partnerRefused(partner);
}

QString eventHeadline(const IntegrationEvent& event, const SitesTexts& texts) {
    const QString partner = partnerName(event.integrationCode, texts);
    if (event.status == u"DEAD")
        return texts.eventDead(partner, clampedInt(event.attempts.value_or(0)));
    if (event.status == u"FAILED")
        return texts.eventFailed(partner);
    if (event.status == u"PENDING")
        return texts.eventPending(partner);
    if (event.status == u"SUCCEEDED")
        return texts.eventSent(partner);
    // A status without a sentence of its own, such as DISMISSED, is given as its word followed by
    // the partner.
    return texts.eventStatus(event.status) + QStringLiteral(" · ") + partner;
}

QString capitalized(const QString& text) {
    if (text.isEmpty())
        return text;
    // A character outside the basic plane is two code units.
    const qsizetype first = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    // Only the first character changes; the rest keeps its case, so "mySHOP" becomes "MySHOP".
    return text.left(first).toUpper() + text.mid(first);
}

// Trims a decimal and writes it with a comma: "12.50" gives "12,5", and "10.00" goes through "10."
// to "10". A missing value gives "0".
QString decimalTextOf(const std::optional<QString>& value) {
    static const QRegularExpression zeros(QStringLiteral("0+$"));
    static const QRegularExpression point(QStringLiteral("\\.$"));
    QString text = value.value_or(QStringLiteral("0"));
    // Zeros are cut only after a point; otherwise "100" would shrink to "1".
    if (text.contains(u'.')) {
        text.remove(zeros);
        text.remove(point);
    }
    return text.replace(u'.', u',');
}

QString integrations::dmyHm(const std::optional<QString>& timestamp, const SitesTexts& texts) {
    if (!timestamp)
        return texts.noneWord();
    // Thousands of cards show one or two each: the zone's offset is found once per stretch
    // between its transitions, and the text is made from the wall date and time, not through
    // the zone again. The clock follows the chosen branch.
    static std::optional<QString> zoneOfClock;
    static std::optional<BranchWallClock> wall;
    const auto& chosen = chosenBranchZone();
    const std::optional<QString> zone = chosen ? chosen() : std::nullopt;
    // The test of wall matters on the first call: with no zone chosen, zone already equals the
    // empty zoneOfClock, yet there is no clock.
    if (!wall || zone != zoneOfClock) {
        wall.emplace(BranchClock(zone));
        zoneOfClock = zone;
    }
    const std::optional<BranchWallClock::Wall> time = wall->of(*timestamp);
    // A timestamp that cannot be read is shown as it came.
    if (!time)
        return *timestamp;
    return time->date.toString(u"dd.MM.yyyy") + u' ' + time->time.toString(u"HH:mm");
}

// Builds a pressable title row above the raw text, which starts hidden. The title is bound to the
// texts, while the error is set once and never translated.
ErrorDetails::ErrorDetails(QString lastError, QWidget* parent) : TabroControl(parent), _lastError(std::move(lastError)) {
    setObjectName(QStringLiteral("errorDetails"));
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(4);
    _title = tabroMakeLabel(row, QString(), false);
    _title->setObjectName(QStringLiteral("errorDetailsTitle"));
    boundTexts(this).text(_title, [](const Strings& s) { return s.sites().detailsForSupport(); });
    _chevron = new QLabel(row);
    line->addWidget(_title);
    line->addWidget(_chevron);
    line->addStretch(1);
    auto* toggle = new TabroPressable(row, [this] { setOpen(!_open); }, 6);
    toggle->setObjectName(QStringLiteral("errorDetailsToggle"));
    // The raw text as it came: a server's markup must not render.
    _text = tabroMakeLabel(this, _lastError);
    _text->setObjectName(QStringLiteral("errorDetailsText"));
    _text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable, so that the error can be copied.
    _text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _text->setContentsMargins(0, 0, 0, 8);
    _text->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toggle, 0, Qt::AlignLeft);
    column->addWidget(_text);
    // Has to come last: restyle uses both labels and the chevron.
    restyle();
}

// The single place where the fold changes. It restyles as well, because the chevron's direction is
// chosen there.
void ErrorDetails::setOpen(bool open) {
    if (_open == open)
        return;
    _open = open;
    _text->setVisible(open);
    restyle();
}

void ErrorDetails::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 13, 400, t.neutrals.muted);
    tabroStyleLabel(_text, 13, 400, t.neutrals.text);
    const TabroIcon icon = (_open ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"));
    // The icon is drawn in a theme colour, so the pixmap is made again on each restyle, not only
    // when the fold changes.
    _chevron->setPixmap(icon.toIcon(t.neutrals.muted).pixmap(16, 16));
    TabroControl::restyle();
}

#include "moc_integration_words.cpp"
