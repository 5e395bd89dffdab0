/*
 * Shows how far the setup has come in two sections: the parts of the setup, worked out from the
 * record and the branch count, and the checks before a first order, read from the server. The
 * constructor draws the page without checks and reads them once; their arrival, like a change
 * passed to setRecord, goes through _rebuild. The first section's texts are functions that ask
 * _part, left() and _checks each time they run, while a row's mark is fixed when the row is made.
 */
#include "ui/entry/summary_step.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/entry/setup_parts.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// A filled check circle when done, an empty one when not.
class SummaryMark : public TabroControl {
public:
    SummaryMark(bool done, QWidget* parent) : TabroControl(parent), _done(done) { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The 22 pixel square shrinks to a 20 pixel circle, so the outer half of the 1.5 wide pen,
        // 0.75, still falls inside the widget.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (_done) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme().success.foreground);
            p.drawEllipse(box);
            TabroIcon::named(u"check").paint(p, box.adjusted(4, 4, -4, -4), Qt::white);
        } else {
            p.setPen(QPen(theme().neutrals.muted, 1.5));
            p.drawEllipse(box);
        }
    }

private:
    bool _done;
};

// The mark only paints its state, so the row also carries it as the property "done". t is read
// only during this call and is not kept by the bound texts.
QWidget* summaryRow(BoundTexts& texts, const QString& key, bool done, TextOf title, TextOf text,
                    const TabroTheme& t) {
    auto* row = new QWidget;
    row->setObjectName(key);
    row->setProperty("done", done);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(new SummaryMark(done, row), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleLabel = texts.text(tabroMakeLabel(row, QString()), std::move(title));
    titleLabel->setObjectName(QStringLiteral("title"));
    tabroStyleLabel(titleLabel, 14, 700, t.neutrals.text);
    auto* textLabel = texts.text(tabroMakeLabel(row, QString()), std::move(text));
    textLabel->setObjectName(QStringLiteral("text"));
    tabroStyleLabel(textLabel, 13, 400, t.neutrals.muted);
    column->addWidget(titleLabel);
    column->addWidget(textLabel);
    line->addLayout(column, 1);
    return row;
}

} // namespace

SummaryStep::SummaryStep(BusinessController& controller, Onboarding record, int branchCount, QWidget* parent)
    : AppScreen(controller, parent), _record(std::move(record)), _branchCount(branchCount) {
    setObjectName(QStringLiteral("summaryStep"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(setupColumn(this, &_column));
    // Runs before the read below, so the page shows its rows and a loading bar while waiting.
    _rebuild();
    QStringList ids;
    for (const Branch& branch : controller.branches())
        ids.append(branch.id);
    calls().run(QStringLiteral("checks"), [this, ids](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto checksCall = OnboardingApi(this->controller()).firstOrderChecks(ids, _record);
        FirstOrderChecks checks;
        try {
            checks = co_await ticket.step(checksCall);
        } catch (const TabroFlowEnded&) {
            // The flow is over: passed on, so that the catch-all below does not log it as a failed
            // read.
            throw;
        } catch (...) {
            // Only a hint: a failed read goes to the log, the summary shows without it.
            tabro_async_detail::logFailure(QStringLiteral("first order checks"), std::current_exception());
            co_return;
        }
        // Stored first, since _rebuild and left() read it.
        _checks = checks;
        _rebuild();
    });
}

void SummaryStep::setRecord(Onboarding record, int branchCount) {
    // The wizard hands its record on every change of its own state: the rows stay while it is the same.
    if (record == _record && branchCount == _branchCount)
        return;
    _record = std::move(record);
    _branchCount = branchCount;
    _rebuild();
}

// Works out the rows from the current record in the current language, so callers ask again rather
// than keep the result. There are seven parts, or eight with own delivery, which puts zones before
// staff.
std::vector<SummaryStep::Part> SummaryStep::_parts() const {
    const SettingsTexts& s = Strings::of(this).settings();
    const auto count = [this](const char* key) { return _record.count(QString::fromLatin1(key)); };
    std::vector<Part> parts{
        {u"network"_qs, s.summaryPart(u"network"_qs), !_record.name.isEmpty(),
         _record.name.isEmpty() ? s.writeName() : u'«' + _record.name + u'»'},
        {u"branches"_qs, s.summaryPart(u"branches"_qs), _branchCount > 0,
         _branchCount > 0 ? QString::number(_branchCount) : s.addABranch()},
        {u"template"_qs, s.summaryPart(u"template"_qs), _record.templateCode.has_value(),
         s.templateName(_record.templateCode.value_or(QString()))},
        {u"payments"_qs, s.summaryPart(u"payments"_qs), count("paymentTypes") > 0, QString::number(count("paymentTypes"))},
        {u"menu"_qs, s.summaryPart(u"menu"_qs), count("products") > 0,
         count("products") > 0 ? s.menuItemsCount(count("products")) : s.loadMenu()},
        {u"guests"_qs, s.summaryPart(u"guests"_qs), count("guests") > 0,
         count("guests") > 0 ? QString::number(count("guests")) : s.canLoadLater()}};
    if (_record.ownDelivery)
        parts.push_back({u"zones"_qs, s.summaryPart(u"zones"_qs), count("zones") > 0,
                         count("zones") > 0 ? QString::number(count("zones")) : s.drawZones()});
    parts.push_back({u"staff"_qs, s.summaryPart(u"staff"_qs), count("employees") > 0,
                     count("employees") > 0 ? QString::number(count("employees")) : s.inviteThem()});
    return parts;
}

// Builds the whole list again to find one row, which keeps a bound text up to date. A key that is
// not in the list gives an empty Part.
SummaryStep::Part SummaryStep::_part(const QString& key) const {
    for (Part& part : _parts())
        if (part.key == key)
            return std::move(part);
    return {};
}

int SummaryStep::left() const {
    int n = 0;
    for (const Part& part : _parts())
        n += part.done ? 0 : 1;
    // Until the checks are read only the parts count. A check without a result is not equal to
    // false, so it adds nothing: two open parts and checks of true, false and no result give 3.
    if (_checks)
        for (const auto& check : *_checks)
            n += check.second == false ? 1 : 0;
    return n;
}

void SummaryStep::_rebuild() {
    const TabroTheme& t = theme();
    BoundTexts& texts = boundTexts(this);
    // Deleting a section also takes it out of _column, so the inserts at 0 and 1 below find the
    // old places free.
    delete _ready;
    delete _before;
    // The rows' words are bound to what they show, so a new language keeps the rows.
    std::vector<QWidget*> rows;
    // The functions capture the key and not part, which belongs to a list that is gone after the
    // loop.
    for (const Part& part : _parts())
        rows.push_back(summaryRow(
            texts, QStringLiteral("summary-") + part.key, part.done,
            [this, key = part.key](const Strings&) { return _part(key).title; },
            [this, key = part.key](const Strings&) { return _part(key).text; }, t));
    // Nothing is called ready before the checks are read, even with every part done. This is
    // evaluated on each call, not once here.
    const auto allDone = [this] { return _checks && left() == 0; };
    _ready = boundSection(
        texts,
        [allDone](const Strings& s) { return allDone() ? s.settings().allReady() : s.settings().almostReady(); },
        [this, allDone](const Strings& s) {
            return allDone() ? s.settings().allReadyNote() : s.settings().stepsLeft(left());
        },
        rows);
    _ready->setObjectName(QStringLiteral("summaryReady"));
    _column->insertWidget(0, _ready);

    std::vector<QWidget*> checks;
    if (!_checks) {
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("checksLoading"));
        // Minimum and maximum both 0 make the bar show activity without a percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        checks.push_back(bar);
    } else {
        for (const auto& [key, result] : *_checks) {
            // Leaves out checks without a result, as left() does, so the rows not done here are
            // the ones it counts.
            if (!result)
                continue;
            checks.push_back(summaryRow(
                texts, QStringLiteral("firstOrder-") + key, *result,
                [key](const Strings& s) { return s.settings().firstOrderPart(key); },
                [key, done = *result](const Strings& s) {
                    return done ? s.settings().firstOrderDone(key) : s.settings().firstOrderTodo(key);
                },
                t));
        }
    }
    _before = boundSection(texts, &SettingsTexts::beforeFirstOrder, {}, checks);
    _before->setObjectName(QStringLiteral("beforeFirstOrder"));
    _column->insertWidget(1, _before);
}

#include "moc_summary_step.cpp"
