#pragma once
// The payroll answers as the payroll page shows them: periods, a period's detail and lines, the
// breakdown of one line, the control check, and what the page reads of the pay rules (the period
// kind and the adjustment catalogue). Each is read once. Ids the page sends back are required (a
// FormatException names the place); every other member reads as far as it can, as the page always
// did: amounts and quantities stay exact text, a member of another type reads as none.

#include "state/common/record_info.h"
#include "state/staff/staff_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct PayrollPeriod {
    QString id;
    QString name;
    QString status;
    // As the server wrote them (ISO days); the title falls back to the name when either is not one.
    QString startDate;
    QString endDate;

    // A list entry is shown by its id: the reader fails without one. Only a created period's
    // answer may lack it (idRequired false).
    static PayrollPeriod fromJson(const QJsonObject& json, bool idRequired);
    bool operator==(const PayrollPeriod&) const = default;
    RECORD_FIELDS(PayrollPeriod)
};

struct PayrollWarning {
    QString code;
    QString message;
    // The length of details.shiftIds.
    int shiftIds = 0;

    // The warnings of a period's detail.
    static QList<PayrollWarning> listOf(const QJsonObject& detail);

    bool operator==(const PayrollWarning&) const = default;
    RECORD_FIELDS(PayrollWarning)
};

// The shifts the first "PROBLEM_SHIFTS" warning lists (1 when it lists none); 0 without one.
int problemShiftsIn(const QList<PayrollWarning>& warnings);

struct PayrollTotals {
    std::optional<QString> accrued;
    std::optional<QString> withheld;
    std::optional<QString> payable;
    std::optional<QString> fines;
    int employees = 0;

    // The "totals" of a period's detail.
    static PayrollTotals ofDetail(const QJsonObject& detail);

    bool operator==(const PayrollTotals&) const = default;
    RECORD_FIELDS(PayrollTotals)
};

// A period's detail as a page that only glances at it reads it: its totals and warnings; a
// line the whole detail could not read does not fail it.
struct PayrollGlance {
    PayrollTotals totals;
    QList<PayrollWarning> warnings;

    bool operator==(const PayrollGlance&) const = default;
    RECORD_FIELDS(PayrollGlance)
};

struct PayrollLaborCost {
    std::optional<QString> pct;
    std::optional<QString> targetMinPct;
    std::optional<QString> targetMaxPct;
    std::optional<QString> revenue;

    bool operator==(const PayrollLaborCost&) const = default;
    RECORD_FIELDS(PayrollLaborCost)
};

struct PayrollLine {
    QString id;
    QString employeeId;
    std::optional<QString> restaurantId;
    QString employeeName;
    QString restaurantName;
    QString positionName;
    // Whole numbers only; none for anything else.
    std::optional<qint64> shifts;
    int deliveries = 0;
    std::optional<QString> hours;
    std::optional<QString> baseAmount;
    std::optional<QString> deliveryAmount;
    std::optional<QString> bonusAmount;
    std::optional<QString> accrued;
    std::optional<QString> withheld;
    std::optional<QString> payable;

    bool operator==(const PayrollLine&) const = default;
    RECORD_FIELDS(PayrollLine)
};

struct PayrollDetail {
    PayrollPeriod period;
    QList<PayrollWarning> warnings;
    PayrollTotals totals;
    std::optional<PayrollLaborCost> labor;
    QList<PayrollLine> lines;

    int problemShifts() const { return problemShiftsIn(warnings); }
    std::optional<PayrollLine> line(const QString& id) const;

    bool operator==(const PayrollDetail&) const = default;
    RECORD_FIELDS(PayrollDetail)
};

// ---- One line's breakdown

struct PayrollOrder {
    QString deliveryId;
    QString status;
    std::optional<QString> zoneName;

    bool operator==(const PayrollOrder&) const = default;
    RECORD_FIELDS(PayrollOrder)
};

struct PayrollSource {
    QString sourceId;
    QString sourceType;
    std::optional<QString> label;
    std::optional<QString> businessDate;
    std::optional<QString> quantity;
    std::optional<QString> amount;

    bool operator==(const PayrollSource&) const = default;
    RECORD_FIELDS(PayrollSource)
};

struct PayrollWaiver {
    std::optional<QString> date;
    std::optional<QString> amount;
    QString reason;

    bool operator==(const PayrollWaiver&) const = default;
    RECORD_FIELDS(PayrollWaiver)
};

// A shift of a component's details: the pay of a base component, an early arrival or overtime.
struct PayrollShift {
    QString shiftId;
    std::optional<QString> date;
    QVariant minutes;
    QString planStart;
    QString planEnd;
    // How the shift was paid, read from the shift's own object for the staff pages' pay view.
    ShiftPay pay;

    bool operator==(const PayrollShift&) const = default;
    RECORD_FIELDS(PayrollShift)
};

struct PayrollReturn {
    QString deductionId;
    QString withheldIn;
    std::optional<QString> cancelledOn;
    QString reason;

    bool operator==(const PayrollReturn&) const = default;
    RECORD_FIELDS(PayrollReturn)
};

struct PayrollTillSession {
    QString tillSessionId;
    std::optional<QString> date;
    std::optional<QString> amount;

    bool operator==(const PayrollTillSession&) const = default;
    RECORD_FIELDS(PayrollTillSession)
};

struct PayrollBonusCondition {
    QString metric;
    std::optional<QString> actual;
    bool met = false;

    bool operator==(const PayrollBonusCondition&) const = default;
    RECORD_FIELDS(PayrollBonusCondition)
};

struct PayrollBonusEvaluation {
    bool met = false;
    QList<PayrollBonusCondition> conditions;

    bool operator==(const PayrollBonusEvaluation&) const = default;
    RECORD_FIELDS(PayrollBonusEvaluation)
};

struct PayrollDayMark {
    QString dayType;
    std::optional<QString> date;
    std::optional<QString> multiplier;

    bool operator==(const PayrollDayMark&) const = default;
    RECORD_FIELDS(PayrollDayMark)
};

struct PayrollComponent {
    QString kind;
    QString seq;
    std::optional<QString> quantity;
    // The quantity rounded to a whole count; 0 when it is not a number.
    int count = 0;
    std::optional<QString> rate;
    std::optional<QString> amount;
    bool rateSource = false;
    // Present when details.zone is an object.
    std::optional<QString> zoneName;
    // Present when details.rule is an object.
    std::optional<QString> ruleName;
    bool daily = false;
    std::optional<PayrollBonusEvaluation> evaluation;
    std::optional<PayrollDayMark> mark;
    QList<PayrollWaiver> waived;
    // In the server's order; a later entry of one delivery id replaces an earlier one where looked up.
    QList<PayrollOrder> orders;
    QList<PayrollSource> sources;
    bool hasShifts = false;
    QList<PayrollShift> shifts;
    QList<PayrollShift> earlyArrivals;
    QList<PayrollReturn> returns;
    QList<PayrollTillSession> sessions;

    bool operator==(const PayrollComponent&) const = default;
    RECORD_FIELDS(PayrollComponent)
};

struct PayrollLineAdjustment {
    QString kind;
    QString typeName;
    QString reason;
    QString createdByName;
    std::optional<QString> amount;

    bool operator==(const PayrollLineAdjustment&) const = default;
    RECORD_FIELDS(PayrollLineAdjustment)
};

struct PayrollLineDetail {
    QList<PayrollComponent> components;
    QList<PayrollLineAdjustment> adjustments;
    std::optional<QString> accrued;
    std::optional<QString> withheld;
    std::optional<QString> payable;

    bool operator==(const PayrollLineDetail&) const = default;
    RECORD_FIELDS(PayrollLineDetail)
};

// ---- The control check

struct PayrollProblemShift {
    QString employeeName;
    QString restaurantName;
    std::optional<QString> businessDate;
    QString status;
    std::optional<QString> problem;

    bool operator==(const PayrollProblemShift&) const = default;
    RECORD_FIELDS(PayrollProblemShift)
};

struct PayrollMissingRule {
    QString employeeName;
    QString positionName;
    QString restaurantName;
    std::optional<QString> shifts;
    std::optional<QString> deliveries;

    bool operator==(const PayrollMissingRule&) const = default;
    RECORD_FIELDS(PayrollMissingRule)
};

struct PayrollMissingKpi {
    QString restaurantName;
    QString label;
    QStringList bonusRules;

    bool operator==(const PayrollMissingKpi&) const = default;
    RECORD_FIELDS(PayrollMissingKpi)
};

struct PayrollChange {
    QString employeeName;
    QString message;
    std::optional<QString> at;

    bool operator==(const PayrollChange&) const = default;
    RECORD_FIELDS(PayrollChange)
};

struct PayrollControl {
    QList<PayrollProblemShift> problemShifts;
    QList<PayrollMissingRule> missingRules;
    QList<PayrollMissingKpi> missingKpi;
    QList<PayrollChange> changesAfterClose;

    bool ready() const {
        return problemShifts.isEmpty() && missingRules.isEmpty() && missingKpi.isEmpty() &&
               changesAfterClose.isEmpty();
    }
    bool operator==(const PayrollControl&) const = default;
    RECORD_FIELDS(PayrollControl)
};
