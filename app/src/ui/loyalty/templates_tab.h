#pragma once
// The loyalty section's message templates: the network's guest messages per channel (SMS,
// WhatsApp, a push in the guests' app), a new template, marking a hand-approved WhatsApp
// template approved, and switching a template off with a reason. Every change reloads the list.

#include "state/guests/campaign_records.h"
#include "ui/app_screen.h"
#include "ui/loyalty/loyalty_labels.h"
#include "ui/loyalty/loyalty_list_frame.h"
#include "widgets/cell_parts.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

// The WhatsApp chip of a template: its text and tone.
struct WaChip {
    QString text;
    TabroStatus tone = TabroStatus::neutral;
};
std::optional<WaChip> waChipOf(const MessageTemplate& record, const CrmTexts& texts);

// A template as the list paints it, its texts made once per load, language and width class.
struct TemplateRow {
    QString key; // "template-" and the id
    QString id;
    bool whatsApp = false;
    QString title;
    // A WhatsApp template's body with its parameters; else the plain text.
    std::optional<TemplateText> waBody;
    QString body;
    std::optional<TabroCellPart> chip;
    std::optional<TabroCellPart> switchOff;
    std::optional<TabroCellPart> approve;
    QString measure{};
};

class TemplateRows : public TabroKeyedRows<TemplateRow, std::vector<TemplateRow>> {
    Q_OBJECT
public:
    explicit TemplateRows(QWidget* parent = nullptr);
    // From 600 wide the switch-off button stands at the row's end, else in the row under the body.
    void setWide(bool wide);
    bool wide() const { return _wide; }

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Placed {
        QRect icon;
        QRect title;
        QRect body;
        std::vector<TabroPlacedPart> parts;
        int height = 0;
    };
    Placed _place(const TemplateRow& row, const QRect& box) const;
    bool _wide = true;
};

class TemplatesTab : public AppScreen {
    Q_OBJECT
public:
    explicit TemplatesTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _create();
    void _approve(const QString& id);
    void _deactivate(const QString& id);

    const std::optional<QList<MessageTemplate>>& templates() const { return _templates; }
    TemplateRows* rows() const { return _rows; }

Q_SIGNALS:
    // A list was stored and drawn.
    void loaded();
    // A create, approve or switch-off ended; ok when the server took it.
    void acted(bool ok);

protected:
    void retranslate() override;
    // Colours only: the rows are painted in the theme of the moment.
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _redraw();
    std::optional<MessageTemplate> _record(const QString& id) const;

    std::optional<QList<MessageTemplate>> _templates;
    ListFrame _frame;
    TemplateRows* _rows = nullptr;
};
