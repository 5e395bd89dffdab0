#include "ui/staff/shift_pay_view.h"

#include "i18n/pay_time.h"
#include "i18n/strings.h"
#include "ui/staff/staff_time.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

int minutes(const QJsonObject& pay, const QString& name) {
    return wholeMinutes(pay.value(name));
}

// ". " and the approval text when the approval is an object; nothing otherwise.
QString approvalOf(const PayTimeTexts& texts, const QJsonValue& value) {
    if (!value.isObject())
        return QString();
    const QJsonObject approval = value.toObject();
    QString who = approval.value(u"createdByName"_s).toString();
    if (!approval.value(u"createdByName"_s).isString())
        who = approval.value(u"by"_s).toString();
    return u". "_s + texts.approvedBy(who, wholeMinutes(approval.value(u"minutes"_s)),
                                      approval.value(u"reason"_s).toString());
}

QString overtimeOf(const QJsonObject& pay) {
    const QJsonValue state = pay.value(u"overtime"_s);
    return state.isString() ? state.toString() : u"NONE"_s;
}

} // namespace

QStringList shiftPayLines(const PayTimeTexts& texts, const QJsonObject& pay) {
    QStringList lines;
    const QJsonValue plan = pay.value(u"plan"_s);
    if (plan.isObject())
        lines << texts.plan(plan[u"start"_s].toString(), plan[u"end"_s].toString());
    else
        lines << texts.noPlan();
    lines << texts.fact(minutes(pay, u"factMinutes"_s));
    lines << texts.paid(minutes(pay, u"paidMinutes"_s));
    if (const int m = minutes(pay, u"earlyArrivalMinutes"_s); m > 0)
        lines << texts.earlyArrived(m);
    if (const int m = minutes(pay, u"lateMinutes"_s); m > 0)
        lines << texts.cameLate(m);
    if (const int m = minutes(pay, u"leftEarlyMinutes"_s); m > 0)
        lines << texts.leftEarly(m);
    const int lateStay = minutes(pay, u"lateStayMinutes"_s);
    if (lateStay > 0)
        lines << texts.leftLate(lateStay);
    const QString overtime = overtimeOf(pay);
    if (overtime != u"NONE") {
        // Waiting or refused overtime is the late stay itself; paid overtime is what was paid.
        const bool ofLateStay = overtime == u"AWAITING" || overtime == u"NOT_PAID";
        const int m = ofLateStay ? lateStay : minutes(pay, u"overtimeMinutes"_s);
        lines << texts.overtimeStatus(overtime, m) + approvalOf(texts, pay.value(u"overtimeApproval"_s));
    }
    const QJsonValue unplanned = pay.value(u"unplanned"_s);
    if (!unplanned.isUndefined() && !unplanned.isNull())
        lines << texts.unplannedStatus(unplanned.toString()) + approvalOf(texts, pay.value(u"unplannedApproval"_s));
    return lines;
}

ShiftPayView::ShiftPayView(QJsonObject pay, QWidget* parent) : TabroControl(parent), _pay(std::move(pay)) {
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(2);
    _build();
}

bool ShiftPayView::waitingLine(const PayTimeTexts& texts, const QJsonObject& pay, const QString& line) {
    const bool awaiting = overtimeOf(pay) == u"AWAITING" || pay.value(u"unplanned"_s) == u"AWAITING"_s;
    return awaiting && line.contains(texts.awaiting());
}

void ShiftPayView::_build() {
    while (QLayoutItem* item = _column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const PayTimeTexts& texts = Strings::of(this).payTime();
    const TabroTheme& t = theme();
    const QStringList lines = shiftPayLines(texts, _pay);
    const auto add = [&](const QString& text, bool waiting, const QString& key) {
        QLabel* label = tabroMakeLabel(this, text);
        tabroStyleLabel(label, 13, waiting ? 600 : 400, waiting ? t.problem.foreground : t.neutrals.muted);
        label->setObjectName(key);
        _column->addWidget(label);
    };
    add(lines.mid(0, 3).join(u" · "_s), false, u"payLine-0"_s);
    for (qsizetype i = 3; i < lines.size(); ++i)
        add(lines[i], waitingLine(texts, _pay, lines[i]), u"payLine-"_s + QString::number(i - 2));
}

void ShiftPayView::retranslate() {
    _build();
}

void ShiftPayView::restyle() {
    _build();
}

QList<QWidget*> shiftPayActions(QWidget* context, BusinessController& controller, const QString& shiftId,
                                const QJsonObject& pay, std::function<void()> done) {
    Q_UNUSED(context);
    Q_UNUSED(controller);
    Q_UNUSED(shiftId);
    Q_UNUSED(pay);
    Q_UNUSED(done);
    return {};
}
