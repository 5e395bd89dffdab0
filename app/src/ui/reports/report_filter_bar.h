#pragma once
// The bar at the top of a report page: the sales channel of the shared filter, the report's
// own controls, its spreadsheet button, and under them the period and basis of the figures.

#include "widgets/kit_control.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class QLabel;
class ReportBarButton;
class TabroSelectButton;

struct ReportFilterBarParams {
    BusinessController* controller = nullptr;
    bool channels = false;
    QList<QWidget*> extra{};
    std::function<void()> onExcel{}; // none: no spreadsheet button
    QWidget* trailing = nullptr;
    std::optional<QString> note{}; // none: orders handed out or delivered, by business day
};

class ReportFilterBar : public TabroControl {
    Q_OBJECT
public:
    explicit ReportFilterBar(ReportFilterBarParams params, QWidget* parent = nullptr);
    // The channel codes of the menu, after "all channels".
    static const QStringList& channelCodes();
    // Opens the channel menu under the select button.
    void pickChannel();
    // The note after the period again (a change of language).
    void setNote(std::optional<QString> note);

protected:
    // The channel and the period are worded from the filter.
    void retranslate() override { refresh(); }

private:
    void refresh();
    ReportFilterBarParams _params;
    TabroSelectButton* _channel = nullptr;
    QLabel* _period;
};
