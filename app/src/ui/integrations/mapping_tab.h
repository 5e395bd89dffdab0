#pragma once
// The integrations section's menu mapping: the queue of aggregator positions the menu has no
// pair for yet, and every position of one chosen connection with its present pairing; each
// opens the dialog that pairs it with a menu size or an add-on, or marks it as not sold.

#include "state/settings/integrations_api.h"
#include "ui/integrations/card_list.h"
#include "ui/app_screen.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class IntegrationCardList;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class TabroButton;
class TabroRoute;
class TabroSelect;
class TabroTable;

class MappingTab : public AppScreen {
    Q_OBJECT
public:
    explicit MappingTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<QList<IntegrationMapping>>& exceptions() const { return _exceptions; }
    const std::optional<QList<Integration>>& integrations() const { return _integrations; }
    const std::optional<QString>& chosen() const { return _chosen; }
    const std::optional<QList<IntegrationMapping>>& mappings() const { return _mappings; }

    void _load();
    void _map(const IntegrationMapping& record);
    IntegrationCard _row(const IntegrationMapping& record, bool manage) const;
    void choose(const QString& integrationId);

protected:
    void apply() override;
    void retranslate() override;
    void firstShow() override;

private:
    void _showQueue();
    void _showMappings();

    std::optional<QList<IntegrationMapping>> _exceptions;
    std::optional<QList<Integration>> _integrations;
    std::optional<QString> _chosen;
    std::optional<QList<IntegrationMapping>> _mappings;

    QProgressBar* _progress;
    QLabel* _empty;
    IntegrationCardList* _cards;
    TabroSelect* _chooser;
    TabroTable* _table;
    QLabel* _noMappings;
};

// Pairs one position: closes with a map of exactly one entry ("productVariantId",
// "modifierId" or "ignore" = true), which the mapping call sends, or with nothing.
class MapDialog : public AppScreen {
    Q_OBJECT
public:
    MapDialog(BusinessController& controller, IntegrationMapping record, TabroRoute* route);
    static TabroRoute* show(QWidget* context, BusinessController& controller, const IntegrationMapping& record);

    bool product() const { return _record.isProduct(); }
    const std::optional<QList<std::pair<QString, QString>>>& options() const { return _options; }
    const std::optional<QString>& choice() const { return _choice; }

    // A menu size's label: category " · " size name, and its size label unless the name holds it.
    static QString sizeOption(const MenuSizeOption& size);

    void _load();

protected:
    void apply() override;
    void retranslate() override;
    void firstShow() override;

private:
    void _close(MappingTarget target);

    IntegrationMapping _record;
    QPointer<TabroRoute> _route;
    std::optional<QList<std::pair<QString, QString>>> _options;
    std::optional<QString> _choice;

    QProgressBar* _progress;
    QLabel* _label;
    TabroSelect* _target;
    TabroButton* _save;
};

// The dialog closes with the target it chose.
Q_DECLARE_METATYPE(MappingTarget)
