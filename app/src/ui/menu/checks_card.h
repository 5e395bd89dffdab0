#pragma once
// The chef's checks of one place (recipe review flags no dish card shows), with a button that
// marks a flag resolved; or, without flags, the history of flags resolved before.

#include "state/menu/recipe_records.h"
#include "ui/app_screen.h"
#include "ui/menu/menu_pick.h"

#include <QList>

class MenuTexts;

#include <optional>

class CardHeader;
class QVBoxLayout;

class ChecksCard : public AppScreen {
    Q_OBJECT
public:
    // Flags none: the history.
    ChecksCard(BusinessController& controller, QString title, std::optional<QList<RecipeReviewFlag>> flags,
               MenuCardCalls calls, const QString& cardKey, QWidget* parent = nullptr);

    // The heading of a flag: the place's name in the history, then the whole card or the line
    // with its product in « ».
    static QString flagHeading(const RecipeReviewFlag& flag, bool history, const MenuTexts& texts);

protected:
    void apply() override;

private:
    void load();
    QCoro::Task<void> resolve(RecipeReviewFlag flag);
    QWidget* flagBlock(const RecipeReviewFlag& flag, bool history);

    QString _title;
    std::optional<QList<RecipeReviewFlag>> _flags;
    MenuCardCalls _calls;
    std::optional<QList<RecipeReviewFlag>> _history{};
    CardHeader* _header;
    QVBoxLayout* _list;
    QWidget* _loadingBar;
    QWidget* _content = nullptr;
    QString _shown;
};
