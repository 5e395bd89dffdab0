// The readers of the server's answers about reports, settings, the control journal and the common records:
// any JSON either reads or fails with a read error that says what is wrong, nothing else; a
// record with a writer, written and read again, writes the same. The first byte picks the reader.
#include "record_reading.h"

#include "state/common/branch_records.h"
#include "state/common/city_records.h"
#include "state/common/decision_records.h"
#include "state/common/notification_records.h"
#include "state/common/notification_settings_records.h"
#include "state/common/page_ref.h"
#include "state/common/pinned_window_records.h"
#include "state/common/search_records.h"
#include "state/common/system_alert_records.h"
#include "state/common/view_settings.h"
#include "state/control/control_records.h"
#include "state/control/dashboard_records.h"
// Its JournalWords equality is deleted (RoleRecord has none), which clang reports.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdefaulted-function-deleted"
#include "state/control/journal_records.h"
#pragma clang diagnostic pop
#include "state/control/problem_records.h"
#include "state/control/risk_records.h"
#include "state/reports/analytics_settings_records.h"
#include "state/reports/cancellation_records.h"
#include "state/reports/cashier_records.h"
#include "state/reports/cost_report_records.h"
#include "state/reports/forecast_records.h"
#include "state/reports/hint_records.h"
#include "state/reports/menu_report_records.h"
#include "state/reports/no_revenue_records.h"
#include "state/reports/pivot_records.h"
#include "state/reports/pivot_setup.h"
#include "state/reports/repeat_guest_records.h"
#include "state/reports/report_orders_records.h"
#include "state/reports/sales_records.h"
#include "state/reports/sales_report_records.h"
#include "state/settings/branch_list_records.h"
#include "state/settings/branch_settings_records.h"
#include "state/settings/company_settings_records.h"
#include "state/settings/device_records.h"
#include "state/settings/hours_records.h"
#include "state/settings/kitchen_records.h"
#include "state/settings/payment_connection_records.h"
#include "state/settings/receipt_template_records.h"

namespace {
// Lists 132 parsers for common, control, report and settings data, 128 of them wrapped by
// readRecord. The other four are lambdas that drop their result: PivotSetup::of,
// SalesFigures::ofLines, SalesBranchRow::listOf and SalesDayRow::newestFirst. ofLines is given
// in.value(0) where the other three take in.object(0), so its argument is not narrowed to an
// object first. SalesBranchRow and SalesDayRow each have two entries, since reading one row and
// building a list from an answer are separate paths. With 256 values in the picking byte, 124 more
// entries fit before some become unreachable.
const std::vector<RecordReader> readers = {
    {"Branch::fromJson", readRecord<&Branch::fromJson>},
    {"City::fromJson", readRecord<&City::fromJson>},
    {"Decisions::fromJson", readRecord<&Decisions::fromJson>},
    {"Notification::fromJson", readRecord<&Notification::fromJson>},
    {"NotificationInbox::fromJson", readRecord<&NotificationInbox::fromJson>},
    {"NotificationSettings::fromJson", readRecord<&NotificationSettings::fromJson>},
    {"PageRef::fromJson", readRecord<&PageRef::fromJson>},
    {"PinnedWindowBox::fromJson", readRecord<&PinnedWindowBox::fromJson>},
    {"PinnedWindow::fromJson", readRecord<&PinnedWindow::fromJson>},
    {"SearchDocument::fromJson", readRecord<&SearchDocument::fromJson>},
    {"SearchSupplier::fromJson", readRecord<&SearchSupplier::fromJson>},
    {"SearchItem::fromJson", readRecord<&SearchItem::fromJson>},
    {"SystemAlert::fromJson", readRecord<&SystemAlert::fromJson>},
    {"ViewPlace::fromJson", readRecord<&ViewPlace::fromJson>},
    {"ViewPeriod::fromJson", readRecord<&ViewPeriod::fromJson>},
    {"NavView::fromJson", readRecord<&NavView::fromJson>},
    {"CatalogueSection::fromJson", readRecord<&CatalogueSection::fromJson>},
    {"KpiEntry::fromJson", readRecord<&KpiEntry::fromJson>},
    {"PauseOption::fromJson", readRecord<&PauseOption::fromJson>},
    {"OnlinePauseState::fromJson", readRecord<&OnlinePauseState::fromJson>},
    {"LiveBranch::fromJson", readRecord<&LiveBranch::fromJson>},
    {"ProblemSummary::fromJson", readRecord<&ProblemSummary::fromJson>},
    {"ProblemCounts::fromJson", readRecord<&ProblemCounts::fromJson>},
    {"ProblemList::fromJson", readRecord<&ProblemList::fromJson>},
    {"ProblemSweep::fromJson", readRecord<&ProblemSweep::fromJson>},
    {"ControlSettings::fromJson", readRecord<&ControlSettings::fromJson>},
    {"DashboardKpi::fromJson", readRecord<&DashboardKpi::fromJson>},
    {"ControlDashboard::fromJson", readRecord<&ControlDashboard::fromJson>},
    {"RevenueRow::fromJson", readRecord<&RevenueRow::fromJson>},
    {"DrillPage::fromJson", readRecord<&DrillPage::fromJson>},
    {"JournalCode::fromJson", readRecord<&JournalCode::fromJson>},
    {"JournalActor::fromJson", readRecord<&JournalActor::fromJson>},
    {"JournalEntry::fromJson", readRecord<&JournalEntry::fromJson>},
    {"JournalEntryPage::fromJson", readRecord<&JournalEntryPage::fromJson>},
    {"JournalWords::fromJson", readRecord<&JournalWords::fromJson>},
    {"JournalViewFilters::fromJson", readRecord<&JournalViewFilters::fromJson>},
    {"JournalView::fromJson", readRecord<&JournalView::fromJson>},
    {"JournalCount::fromJson", readRecord<&JournalCount::fromJson>},
    {"JournalActivity::fromJson", readRecord<&JournalActivity::fromJson>},
    {"JournalIntegrity::fromJson", readRecord<&JournalIntegrity::fromJson>},
    {"JournalImportanceItem::fromJson", readRecord<&JournalImportanceItem::fromJson>},
    {"ProblemScreenLink::fromJson", readRecord<&ProblemScreenLink::fromJson>},
    {"Problem::fromJson", readRecord<&Problem::fromJson>},
    {"ProblemOption::fromJson", readRecord<&ProblemOption::fromJson>},
    {"ProblemAssignee::fromJson", readRecord<&ProblemAssignee::fromJson>},
    {"RiskEvent::fromJson", readRecord<&RiskEvent::fromJson>},
    {"RiskEvents::fromJson", readRecord<&RiskEvents::fromJson>},
    {"RiskKindCount::fromJson", readRecord<&RiskKindCount::fromJson>},
    {"ExceptionLine::fromJson", readRecord<&ExceptionLine::fromJson>},
    {"ExceptionsAnswer::fromJson", readRecord<&ExceptionsAnswer::fromJson>},
    {"AnalyticsSettings::fromJson", readRecord<&AnalyticsSettings::fromJson>},
    {"CancelReason::fromJson", readRecord<&CancelReason::fromJson>},
    {"CancelReport::fromJson", readRecord<&CancelReport::fromJson>},
    {"CancelledOrder::fromJson", readRecord<&CancelledOrder::fromJson>},
    {"CashierShift::fromJson", readRecord<&CashierShift::fromJson>},
    {"CashierLine::fromJson", readRecord<&CashierLine::fromJson>},
    {"CashiersAnswer::fromJson", readRecord<&CashiersAnswer::fromJson>},
    {"CostFigures::fromJson", readRecord<&CostFigures::fromJson>},
    {"CostProductCause::fromJson", readRecord<&CostProductCause::fromJson>},
    {"CostRecipeVersion::fromJson", readRecord<&CostRecipeVersion::fromJson>},
    {"CostRecipeCause::fromJson", readRecord<&CostRecipeCause::fromJson>},
    {"CostDay::fromJson", readRecord<&CostDay::fromJson>},
    {"CostCategory::fromJson", readRecord<&CostCategory::fromJson>},
    {"CostItem::fromJson", readRecord<&CostItem::fromJson>},
    {"CostReportAnswer::fromJson", readRecord<&CostReportAnswer::fromJson>},
    {"ForecastHour::fromJson", readRecord<&ForecastHour::fromJson>},
    {"ForecastDay::fromJson", readRecord<&ForecastDay::fromJson>},
    {"ForecastAccuracyDay::fromJson", readRecord<&ForecastAccuracyDay::fromJson>},
    {"SalesForecast::fromJson", readRecord<&SalesForecast::fromJson>},
    {"ForecastPlanLine::fromJson", readRecord<&ForecastPlanLine::fromJson>},
    {"ForecastStaffDay::fromJson", readRecord<&ForecastStaffDay::fromJson>},
    {"ForecastPlan::fromJson", readRecord<&ForecastPlan::fromJson>},
    {"Hint::fromJson", readRecord<&Hint::fromJson>},
    {"MenuAbcGroups::fromJson", readRecord<&MenuAbcGroups::fromJson>},
    {"MenuAbcRow::fromJson", readRecord<&MenuAbcRow::fromJson>},
    {"MenuAbcReport::fromJson", readRecord<&MenuAbcReport::fromJson>},
    {"UnsoldDish::fromJson", readRecord<&UnsoldDish::fromJson>},
    {"StopListEntry::fromJson", readRecord<&StopListEntry::fromJson>},
    {"UnsoldReport::fromJson", readRecord<&UnsoldReport::fromJson>},
    {"MenuReportAnswer::fromJson", readRecord<&MenuReportAnswer::fromJson>},
    {"NoRevenueGroup::fromJson", readRecord<&NoRevenueGroup::fromJson>},
    {"NoRevenueOrder::fromJson", readRecord<&NoRevenueOrder::fromJson>},
    {"NoRevenueAnswer::fromJson", readRecord<&NoRevenueAnswer::fromJson>},
    {"PivotLine::fromJson", readRecord<&PivotLine::fromJson>},
    {"PivotAnswer::fromJson", readRecord<&PivotAnswer::fromJson>},
    {"PivotView::fromJson", readRecord<&PivotView::fromJson>},
    {"PivotFilterValue::fromJson", readRecord<&PivotFilterValue::fromJson>},
    {"PivotSetup::of", [](const ReaderInput& in) { (void)PivotSetup::of(in.object(0)); }},
    {"RepeatGuestOrder::fromJson", readRecord<&RepeatGuestOrder::fromJson>},
    {"RepeatGuest::fromJson", readRecord<&RepeatGuest::fromJson>},
    {"RepeatGuestsPage::fromJson", readRecord<&RepeatGuestsPage::fromJson>},
    {"AnalyticsOrder::fromJson", readRecord<&AnalyticsOrder::fromJson>},
    {"AnalyticsOrdersPage::fromJson", readRecord<&AnalyticsOrdersPage::fromJson>},
    {"PurchaseLine::fromJson", readRecord<&PurchaseLine::fromJson>},
    {"SalesRow::fromJson", readRecord<&SalesRow::fromJson>},
    {"SalesAnswer::fromJson", readRecord<&SalesAnswer::fromJson>},
    {"SalesFilterEntry::fromJson", readRecord<&SalesFilterEntry::fromJson>},
    {"SalesLine::fromJson", readRecord<&SalesLine::fromJson>},
    {"SalesLinePage::fromJson", readRecord<&SalesLinePage::fromJson>},
    {"SalesFigures::ofLines", [](const ReaderInput& in) { (void)SalesFigures::ofLines(in.value(0)); }},
    {"SalesTotal::fromJson", readRecord<&SalesTotal::fromJson>},
    {"SalesBranchRow::fromJson", readRecord<&SalesBranchRow::fromJson>},
    {"SalesBranchRow::listOf", [](const ReaderInput& in) { (void)SalesBranchRow::listOf(in.object(0)); }},
    {"SalesDayRow::fromJson", readRecord<&SalesDayRow::fromJson>},
    {"SalesDayRow::newestFirst", [](const ReaderInput& in) { (void)SalesDayRow::newestFirst(in.object(0)); }},
    {"SalesDayOrders::fromJson", readRecord<&SalesDayOrders::fromJson>},
    {"BranchListEntry::fromJson", readRecord<&BranchListEntry::fromJson>},
    {"BranchSettings::fromJson", readRecord<&BranchSettings::fromJson>},
    {"ErtSettings::fromJson", readRecord<&ErtSettings::fromJson>},
    {"ErtNorm::fromJson", readRecord<&ErtNorm::fromJson>},
    {"CompanySettings::fromJson", readRecord<&CompanySettings::fromJson>},
    {"Device::fromJson", readRecord<&Device::fromJson>},
    {"FoundPrinter::fromJson", readRecord<&FoundPrinter::fromJson>},
    {"PairingCode::fromJson", readRecord<&PairingCode::fromJson>},
    {"BranchSetupCode::fromJson", readRecord<&BranchSetupCode::fromJson>},
    {"PrinterJob::fromJson", readRecord<&PrinterJob::fromJson>},
    {"BranchHours::fromJson", readRecord<&BranchHours::fromJson>},
    {"KitchenStation::fromJson", readRecord<&KitchenStation::fromJson>},
    {"Printer::fromJson", readRecord<&Printer::fromJson>},
    {"KitchenPhoneEmployee::fromJson", readRecord<&KitchenPhoneEmployee::fromJson>},
    {"KdsVoiceEvent::fromJson", readRecord<&KdsVoiceEvent::fromJson>},
    {"KdsVoice::fromJson", readRecord<&KdsVoice::fromJson>},
    {"PaymentConnection::fromJson", readRecord<&PaymentConnection::fromJson>},
    {"BranchPaymentConnection::fromJson", readRecord<&BranchPaymentConnection::fromJson>},
    {"PaymentConnections::fromJson", readRecord<&PaymentConnections::fromJson>},
    {"ReceiptItemDetail::fromJson", readRecord<&ReceiptItemDetail::fromJson>},
    {"ReceiptBlock::fromJson", readRecord<&ReceiptBlock::fromJson>},
    {"ReceiptTemplate::fromJson", readRecord<&ReceiptTemplate::fromJson>},
    {"ReceiptTemplateAnswer::fromJson", readRecord<&ReceiptTemplateAnswer::fromJson>},
    {"ReceiptPrintLine::fromJson", readRecord<&ReceiptPrintLine::fromJson>},
    {"ReceiptPreview::fromJson", readRecord<&ReceiptPreview::fromJson>},
    {"ReceiptDevice::fromJson", readRecord<&ReceiptDevice::fromJson>},
};
} // namespace

// This is the entry point libFuzzer links to, so its name, parameters and C linkage have to stay
// exactly as they are. It sits outside the unnamed namespace because it must be visible to the
// linker, while the table stays private to this source and cannot collide with a readers table
// elsewhere. The fuzzer chooses the bytes freely: the input may be empty, may hold invalid UTF-8
// and may contain null bytes in the middle, so it can never be treated as a C string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Everything specific to this harness is in the table, and the call only joins it to the
    // input, so a new record is covered by adding an entry above and including its header. The
    // position of an entry matters for saved inputs, because their first byte was chosen against
    // the table as it stood, and a changed table can give that byte another meaning. The return
    // value goes straight to libFuzzer, where 0 means a normal run and -1 asks it not to add the
    // input to the corpus. Exceptions are not caught here either.
    return fuzzRecordReaders(readers, data, size);
}
