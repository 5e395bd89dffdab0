#pragma once
// The add-on group card: names and the rule of how many add-ons a guest takes saved with the
// card; hiding and returning the group sent at once; its add-ons listed to open.

#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "ui/menu/menu_card_parts.h"

class QVBoxLayout;
class RemoveButton;
class TabroButton;
class TabroNotice;

class GroupCard : public MenuRecordCard<AddonGroup> {
    Q_OBJECT
public:
    GroupCard(BusinessController& controller, MenuData data, std::optional<AddonGroup> group,
              MenuCardCalls calls, const QString& cardKey, QWidget* parent = nullptr);

    struct Rule {
        int least = 0;
        std::optional<int> most{};
    };
    // The rule read from the two fields, or none when it is not valid.
    static std::optional<Rule> ruleOf(const QString& least, const QString& most);

protected:
    std::optional<AddonGroup> recordIn(const MenuData& data, const QString& id) const override;
    void fill() override;
    bool fieldsDiffer() const override;
    void redraw() override;
    void savePressed() override;
    void retranslate() override;
    void shownWanted(bool active) override;

private:
    // The card's group as a record; none on a new card.
    std::optional<AddonGroup> group() const;
    QString id() const;
    void rebuildAddons();
    QCoro::Task<void> saveGroup();

    MenuTextField* _name;
    MenuTextField* _nameKk;
    MenuTextField* _min;
    MenuTextField* _max;
    QWidget* _fields;
    QWidget* _addons;
    QVBoxLayout* _addonList;
    QWidget* _addonSection = nullptr;
    // What the add-on rows were made of: they are made again only when it changes.
    struct AddonRows {
        QList<Addon> addons;
        QString mark;
        bool operator==(const AddonRows&) const = default;
    };
    std::optional<AddonRows> _addonShape;
    std::optional<QString> _nameError{};
    std::optional<QString> _ruleError{};
};
