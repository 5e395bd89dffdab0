// The readers of the server's answers about staff, roles, pay rules, calendars, and the menu, dish and recipe
// records: any JSON either reads or fails with a read error that says what is wrong, nothing else; a record
// with a writer, written and read again, writes the same. The first byte picks the reader.
#include "record_reading.h"

#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/aggregator_records.h"
#include "state/menu/bundle_composition_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_availability_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_change_records.h"
#include "state/menu/menu_hint_records.h"
#include "state/menu/menu_schedule_records.h"
#include "state/menu/menu_scope_records.h"
#include "state/menu/menu_stock_item_records.h"
#include "state/menu/menu_stop_records.h"
#include "state/menu/recipe_approval_records.h"
#include "state/menu/recipe_compare_records.h"
#include "state/menu/recipe_records.h"
#include "state/staff/pay_rule_records.h"
#include "state/staff/role_assignment_records.h"
#include "state/staff/roles_api.h"
#include "state/staff/shift_qr_records.h"
#include "state/staff/staff_records.h"
#include "state/staff/team_mood_records.h"
#include "state/staff/work_calendar_records.h"

namespace {
// Pairs a printable name with a function for each reader under test; the fuzzing entry point below
// hands the whole table to the shared runner. The choice of reader falls on a place in this list,
// so moving or inserting an entry can send a saved input to a different reader than the one it was
// found with. One byte tells at most 256 entries apart, which bounds the table's useful length.
// The names are plain strings that the compiler does not compare with the function beside them, so
// a renamed method needs both halves changed.
const std::vector<RecordReader> readers = {
    {"AddonGroup::fromJson", readRecord<&AddonGroup::fromJson>},
    {"AddonGroupLink::fromJson", readRecord<&AddonGroupLink::fromJson>},
    {"AddonSizeRow::fromJson", readRecord<&AddonSizeRow::fromJson>},
    {"AddonStockRow::fromJson", readRecord<&AddonStockRow::fromJson>},
    {"Addon::fromJson", readRecord<&Addon::fromJson>},
    {"Addon::costOf", [](const ReaderInput& in) { (void)Addon::costOf(in.object(0)); }},
    {"NetworkAggregator::fromJson", readRecord<&NetworkAggregator::fromJson>},
    {"AggregatorVisibility::fromJson", readRecord<&AggregatorVisibility::fromJson>},
    {"CompositionOption::fromJson", readRecord<&CompositionOption::fromJson>},
    {"CompositionSlot::fromJson", readRecord<&CompositionSlot::fromJson>},
    {"SizeComposition::fromJson", readRecord<&SizeComposition::fromJson>},
    {"DishSize::fromJson", readRecord<&DishSize::fromJson>},
    {"DishSize::unitCostOf", [](const ReaderInput& in) { (void)DishSize::unitCostOf(in.object(0)); }},
    {"Dish::fromJson", readRecord<&Dish::fromJson>},
    {"Dish::idIn", [](const ReaderInput& in) { (void)Dish::idIn(in.object(0)); }},
    {"Dish::untranslatedIn", [](const ReaderInput& in) { (void)Dish::untranslatedIn(in.object(0)); }},
    {"DishPrice::fromJson", readRecord<&DishPrice::fromJson>},
    {"MenuCostChecks::fromJson", readRecord<&MenuCostChecks::fromJson>},
    {"SizePackagingLine::fromJson", readRecord<&SizePackagingLine::fromJson>},
    {"SizePackagingRecord::fromJson", readRecord<&SizePackagingRecord::fromJson>},
    {"MenuAvailability::fromJson", readRecord<&MenuAvailability::fromJson>},
    {"MenuAvailability::of",
     [](const ReaderInput& in) { (void)MenuAvailability::of(in.object(0), in.object(1)); }},
    {"MenuCategory::fromJson", readRecord<&MenuCategory::fromJson>},
    {"MenuChange::fromJson", readRecord<&MenuChange::fromJson>},
    {"MenuHintAnswer::fromJson", readRecord<&MenuHintAnswer::fromJson>},
    {"ScheduleInterval::fromJson", readRecord<&ScheduleInterval::fromJson>},
    {"MenuSchedule::fromJson", readRecord<&MenuSchedule::fromJson>},
    {"MenuScheduleAnswer::fromJson", readRecord<&MenuScheduleAnswer::fromJson>},
    {"OutOfScheduleSetting::fromJson", readRecord<&OutOfScheduleSetting::fromJson>},
    {"MenuChannelOff::fromJson", readRecord<&MenuChannelOff::fromJson>},
    {"MenuSummaryEntry::fromJson", readRecord<&MenuSummaryEntry::fromJson>},
    {"MenuOwnPrice::fromJson", readRecord<&MenuOwnPrice::fromJson>},
    {"MenuScopePrice::fromJson", readRecord<&MenuScopePrice::fromJson>},
    {"MenuStockItem::fromJson", readRecord<&MenuStockItem::fromJson>},
    {"MenuStop::fromJson", readRecord<&MenuStop::fromJson>},
    {"SizeAvailability::fromJson", readRecord<&SizeAvailability::fromJson>},
    {"RecipeApprovalReport::fromJson", readRecord<&RecipeApprovalReport::fromJson>},
    {"RecipeComparison::fromJson", readRecord<&RecipeComparison::fromJson>},
    {"Recipe::fromJson", readRecord<&Recipe::fromJson>},
    {"RecipeVersionLine::fromJson", readRecord<&RecipeVersionLine::fromJson>},
    {"RecipeVersion::fromJson", readRecord<&RecipeVersion::fromJson>},
    {"RecipeCost::fromJson", readRecord<&RecipeCost::fromJson>},
    {"RecipeRecalcPreview::fromJson", readRecord<&RecipeRecalcPreview::fromJson>},
    {"RecipeApproval::fromJson", readRecord<&RecipeApproval::fromJson>},
    {"RecipeReviewFlag::fromJson", readRecord<&RecipeReviewFlag::fromJson>},
    {"CompensationRule::fromJson", readRecord<&CompensationRule::fromJson>},
    {"ZoneBranch::fromJson", readRecord<&ZoneBranch::fromJson>},
    {"DayType::fromJson", readRecord<&DayType::fromJson>},
    {"AdjustmentType::fromJson", readRecord<&AdjustmentType::fromJson>},
    {"PayTimeRule::fromJson", readRecord<&PayTimeRule::fromJson>},
    {"PayrollSettings::fromJson", readRecord<&PayrollSettings::fromJson>},
    {"ShiftPlan::fromJson", readRecord<&ShiftPlan::fromJson>},
    {"BonusFormula::fromJson", readRecord<&BonusFormula::fromJson>},
    {"BonusRule::fromJson", readRecord<&BonusRule::fromJson>},
    {"RoleAssignment::fromJson", readRecord<&RoleAssignment::fromJson>},
    {"PermissionDenial::fromJson", readRecord<&PermissionDenial::fromJson>},
    {"RoleHolder::listOf", [](const ReaderInput& in) { (void)RoleHolder::listOf(in.object(0)); }},
    {"RoleRecord::fromJson", readRecord<&RoleRecord::fromJson>},
    {"PermissionEntry::listOf", [](const ReaderInput& in) { (void)PermissionEntry::listOf(in.objects()); }},
    {"RoleNavDefault::fromJson", readRecord<&RoleNavDefault::fromJson>},
    {"ShiftQrSettings::fromJson", readRecord<&ShiftQrSettings::fromJson>},
    {"CheckinPoint::fromJson", readRecord<&CheckinPoint::fromJson>},
    {"StaffEmployee::fromJson", readRecord<&StaffEmployee::fromJson>},
    {"Position::fromJson", readRecord<&Position::fromJson>},
    {"StaffUser::fromJson", readRecord<&StaffUser::fromJson>},
    {"IssuedPassword::fromJson", readRecord<&IssuedPassword::fromJson>},
    {"PolicyAcceptance::fromJson", readRecord<&PolicyAcceptance::fromJson>},
    {"EmployeeDataPolicy::fromJson", readRecord<&EmployeeDataPolicy::fromJson>},
    {"ShiftPay::fromJson", readRecord<&ShiftPay::fromJson>},
    {"TimesheetShift::fromJson", readRecord<&TimesheetShift::fromJson>},
    {"TimesheetRow::fromJson", readRecord<&TimesheetRow::fromJson>},
    {"TimesheetWeek::fromJson", readRecord<&TimesheetWeek::fromJson>},
    {"ShiftOptions::fromJson", readRecord<&ShiftOptions::fromJson>},
    {"TeamMoodSettings::fromJson", readRecord<&TeamMoodSettings::fromJson>},
    {"MoodFigures::fromJson", readRecord<&MoodFigures::fromJson>},
    {"MoodPoint::fromJson", readRecord<&MoodPoint::fromJson>},
    {"TeamMood::fromJson", readRecord<&TeamMood::fromJson>},
    {"CalendarMark::fromJson", readRecord<&CalendarMark::fromJson>},
    {"CalendarDay::fromJson", readRecord<&CalendarDay::fromJson>},
    {"CalendarEvent::fromJson", readRecord<&CalendarEvent::fromJson>},
    {"CalendarMonth::fromJson", readRecord<&CalendarMonth::fromJson>},
};
} // namespace

// C linkage keeps the function's name unmangled, which is how libFuzzer finds it at link time.
// Other fuzz programs here define the same function, so each needs a binary of its own, while the
// unnamed namespace keeps this table private to its source. libFuzzer calls this many times in one
// process, with bytes that belong to it and are valid only during the call; the size may be zero.
// The table is a namespace-scope constant, built once before the first call and the same for all
// of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Entries built on readRecord name a fromJson alone and leave the calling to that template.
    // The lambdas cover readers of another shape: most take one object, MenuAvailability::of takes
    // objects 0 and 1, and PermissionEntry::listOf takes the whole list from objects(). Each
    // lambda casts its result to void, so such an entry shows only how the call ends and compares
    // no value. They capture nothing, so no state passes through them from one input to the next.
    // The runner's result goes back to libFuzzer, where 0 means the input was handled normally.
    return fuzzRecordReaders(readers, data, size);
}
