# Every target installs what is missing first, so a fresh Debian 12 machine needs nothing else.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)
# How many test programs run at once (scripts/test-under-load raises it).
TEST_JOBS ?= $(JOBS)
MINGW ?= x86_64-w64-mingw32-g++
WINDRES ?= x86_64-w64-mingw32-windres
DEVSERVER_PORT := 3000
DEVSERVER_ARGS ?=

FUZZ_SECONDS ?= 25

.PHONY: deps build run test shipped-walk bench fuzz devserver wincheck clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# A stand-in server started here is stopped when the program ends (and writes its state file
# then, when DEVSERVER_ARGS gives --state FILE); one already answering on the port is left running.
run: build
	@if ! (exec 3<>/dev/tcp/127.0.0.1/$(DEVSERVER_PORT)) 2>/dev/null; then \
		echo "Starting the local stand-in server on 127.0.0.1:$(DEVSERVER_PORT)"; \
		build/release/bin/tabro_devserver --port $(DEVSERVER_PORT) $(DEVSERVER_ARGS) >build/release/devserver.log 2>&1 & \
		started=$$!; \
		trap 'kill $$started 2>/dev/null; wait $$started' EXIT; \
		for i in $$(seq 50); do \
			(exec 3<>/dev/tcp/127.0.0.1/$(DEVSERVER_PORT)) 2>/dev/null && break; \
			kill -0 $$started 2>/dev/null || { cat build/release/devserver.log; exit 1; }; \
			sleep 0.1; \
		done; \
	fi; \
	OVELKA_DIRECTORY_URL=$${OVELKA_DIRECTORY_URL:-http://127.0.0.1:$(DEVSERVER_PORT)/api/v1} build/release/bin/ovelka_business $(ARGS)

devserver: build
	build/release/bin/tabro_devserver --port $(DEVSERVER_PORT) $(DEVSERVER_ARGS)

# The Windows-only host file must stay buildable by the Windows toolchain.
wincheck: deps
	@mkdir -p build/wincheck
	@$(MINGW) -std=c++20 -Wall -Wextra -Werror -municode -c host/win32_host.cpp -o build/wincheck/win32_host.o
	@$(WINDRES) -I host/windows host/windows/ovelka_business.rc -O coff -o build/wincheck/ovelka_business.res
	@echo "wincheck: host/win32_host.cpp and the resources build for Windows"

test: deps wincheck
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ctest --preset dev -j $(TEST_JOBS)
	@$(MAKE) --no-print-directory shipped-walk

# The whole-program walk built as the program ships (the release build: no run-time type
# descriptions, the kit and app libraries static), which the sanitizer build cannot show.
shipped-walk: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target test_shipped_walk
	@QT_QPA_PLATFORM=offscreen build/release/bin/test_shipped_walk

# Every fuzzing target, built with clang into build/fuzz and run for FUZZ_SECONDS each;
# fails when a target finds a crash or a broken invariant.
fuzz:
	@scripts/install-deps --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz-run build/fuzz/fuzz $(FUZZ_SECONDS) $(JOBS)

# Each benchmark appends its ratios to the plain Qt views to one file; the table of them all ends the run.
BENCH_SUMMARY := build/release/bench-ratios.tsv
bench: export TABRO_BENCH_SUMMARY = $(abspath $(BENCH_SUMMARY))
# The first-frame function list is written again first, so the benchmarks measure the library
# laid out from the code it runs now.
bench: build
	@scripts/first-frame-functions build/release
	@rm -f $(BENCH_SUMMARY)
	build/release/bin/tabro_bench
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_api
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_store
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_table
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_report_table
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_menu_list
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_doc_list
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_notifications
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_count_lines
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_balances
	build/release/bin/tabro_bench_xlsx
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_items_list
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_nomenclature
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_stock_reports
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_finance_pages
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_payment_types
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_roles
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_equipment
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_accounts
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_daily_expenses
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_map_view
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_zone_editor
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_transactions
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_till_shifts
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_pnl_drill
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_payroll
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_cashflow
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_till_windows
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_timesheet
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_orders_list
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_custody
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_staff_list
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_till_shift_table
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_account_register
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_statement
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_cash_journal
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_cash_book
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_crm_guests
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_crm_churn
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_promo_codes
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_promotions
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_campaigns
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_ratings
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_partner_sites
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_guest_import
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_drill_down
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_checklists
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_data_export
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_import_preview
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_purchase_need
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_goods_receipt
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_suppliers
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_integrations_events
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_integrations_lists
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_couriers
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_reconciliation
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_journal
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_team_mood
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_employee_debts
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_dispatch
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_till_approvals
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_work_calendar
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_segments
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_program
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_journal_feed
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_address_check
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_dispatch_metrics
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_branch_card
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_orders_refresh
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_pivot_values
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_receipt_paper
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_sales_breakdown
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_sales_report
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_problems
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_people_reports
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_journal_activity
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_pivot_report
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_risk_journal
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_cost_menu
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_forecast_purchases
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_courier_items
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_today
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_wallet
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_payment_orders
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_review_cases
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_supplier_ledger
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_supplier_pages
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_opening_debts
	QT_QPA_PLATFORM=offscreen build/release/bin/tabro_bench_chats
	@scripts/bench-summary $(BENCH_SUMMARY)

clean:
	rm -rf build
